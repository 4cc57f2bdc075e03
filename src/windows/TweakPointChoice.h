#pragma once

#include <functional>

// Choosing a tweak point of either tweak window: the arrows' walk over the
// free interior points, the pick nearest in station, and the nudge step.
// Points are 0 to count - 1 in station order; the interior points are 1 to
// count - 2, and a point is free unless fixed says so.
class TweakPointChoice {
public:
    // The next free interior point after index (toward the stern when up,
    // else toward the bow), wrapping from the last interior point to the
    // first and back. With no free interior point the index is kept.
    static int nextFree(int index, int count, bool up, const std::function<bool(int)>& fixed);

    // The free interior point nearest to the station (the lower index on a
    // tie), or -1 when there is none; its distance in station goes to
    // distance.
    static int nearestFree(double station, int count, const std::function<int(int)>& stationOf,
                           const std::function<bool(int)>& fixed, double& distance);

    // The nudge of a location or height arrow, mm: 20 with Shift and
    // Control, 10 with Shift alone, else 1; negative for the down arrow.
    static int nudgeStep(bool shift, bool control, bool up);
};
