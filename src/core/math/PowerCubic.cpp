#include "core/math/PowerCubic.h"

#include <cmath>

PowerCubic::PowerCubic(double e1x, double e1y, double c1x, double c1y, double c2x, double c2y, double e2x,
                       double e2y)
{
    MathMethods::bezier(Ax, Bx, Cx, Dx, e1x, e2x, c1x, c2x);
    MathMethods::bezier(Ay, By, Cy, Dy, e1y, e2y, c1y, c2y);
}

bool PowerCubic::parameterAt(Axis axis, double target, bool rising, double tolerance, int maxSteps, double& t) const
{
    double lo = 0, hi = 1, v = 0;
    int count = 0;
    do {
        ++count;
        t = (hi + lo) / 2;
        v = axis == Axis::X ? x(t) : y(t);
        if (rising ? v < target : v > target)
            lo = t;
        else
            hi = t;
    } while (!(std::fabs(v - target) < tolerance || count > maxSteps));
    return count <= maxSteps;
}
