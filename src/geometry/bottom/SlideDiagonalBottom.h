#pragma once

class CrossSection;

namespace BottomSolvers {

// Type 9: a straight piece along the longer limit leg joined to a convex arc
// at a slide point, which moves between the diagonal arc (at the leg's outer
// end) and the iso arc (at the iso point) until the area matches.
void Bot09SlideDiagonalMore(CrossSection& xs);

}  // namespace BottomSolvers
