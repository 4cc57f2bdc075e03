#include "visual/ViewDrag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ViewDrag {

int dragAngle(int pixels)
{
    const int d = std::min(std::abs(pixels), 400);
    return static_cast<int>(std::floor(std::asin(d / 400.0) * 57.29577951));
}

Angles dragged(int rightLeft, int upDown, int dx, int dy)
{
    int j = dragAngle(dx);
    if (dx < 0)
        j = -j;
    int k = dragAngle(dy);
    if (dy > 0)
        k = -k;
    // With the eye in the stern half, up and down swap on the screen.
    if (rightLeft > 90 || rightLeft < -90)
        k = -k;
    int n = rightLeft + j;
    if (n > 180)
        n -= 360;
    if (n < -180)
        n += 360;
    return {j, k, n, upDown + k};
}

}  // namespace ViewDrag
