/*
 * Works with the acute angle between the pointer's direction and the horizontal, then restores the
 * signs and the angle's zero point per quadrant and handle.
 */
#include "visual/AxisHandle.h"

#include <cmath>
#include <cstdlib>

namespace AxisHandle {

Placed dragged(int code, int dx, int dy, int r)
{
    // dx 0 would divide by zero; each case deals with it before c, s or d is used.
    const double t = dx != 0 ? std::atan(std::abs(dy) / static_cast<double>(std::abs(dx))) : 0.0;
    const int d = static_cast<int>(std::lround(t * 57.29577951));
    const int c = static_cast<int>(std::lround(r * std::cos(t)));
    const int s = static_cast<int>(std::lround(r * std::sin(t)));
    switch (code) {
    case 1:
        if (dx == 0)
            return dy >= 0 ? Placed{0, r, 0} : Placed{0, -r, 180};
        // For dx 30, dy 30 and r 50, d is 45 and the handle lands at (35, 35) with angle 45.
        if (dx > 0)
            return dy >= 0 ? Placed{c, s, 90 - d} : Placed{c, -s, 90 + d};
        return dy < 0 ? Placed{-c, -s, -90 - d} : Placed{-c, s, -90 + d};
    case 2:
        if (dx <= 0)
            return dy >= 0 ? Placed{0, r, -90} : Placed{0, -r, 90};
        return dy < 0 ? Placed{c, -s, d} : Placed{c, s, -d};
    default:
        if (dx == 0)
            return {0, -r, 0};
        // Level with or below the origin, the handle stops at the end of its upper half circle on
        // the pointer's side.
        if (dy >= 0)
            return dx > 0 ? Placed{r, 0, -90} : Placed{-r, 0, 90};
        return dx > 0 ? Placed{c, -s, d - 90} : Placed{-c, -s, 90 - d};
    }
}

}  // namespace AxisHandle
