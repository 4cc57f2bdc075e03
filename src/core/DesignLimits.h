#pragma once

// The sizes, mm, of every design the program makes and keeps.
namespace DesignLimits {
// The range of the greatest seam width, and of the greatest waterline width
// as the plan view takes it.
constexpr int leastWidth = 100;
constexpr int greatestWidth = 9900;
// The least greatest waterline width a design keeps: the waterline rule may
// narrow the waterline below the least the plan view's field takes, never to
// nothing.
constexpr int leastWaterline = 2;

// The range of the rocker depth (the keel's greatest draft) and of the seam
// heights at the bow, the low point and the stern.
constexpr int shallowestRocker = 10;
constexpr int deepestRocker = 500;
constexpr int lowestSeam = 10;
constexpr int highestSeam = 600;

// The heights, mm above the waterline (below it negative), between which the
// keel and the seam of such a design lie: no rocker is deeper than the
// deepest, and no seam stands higher than the highest. A section outside them
// describes no hull the program makes, and walking its outline in 5 mm steps
// could run without end.
constexpr bool admitted(double height)
{
    return height >= -deepestRocker && height <= highestSeam;
}
}  // namespace DesignLimits
