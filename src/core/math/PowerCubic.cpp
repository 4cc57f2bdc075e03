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
    // The coordinate's coefficients and the parameter tried are locals, so
    // the halvings keep them in registers rather than reading them back
    // after every write through t.
    const bool alongX = axis == Axis::X;
    const double A = alongX ? Ax : Ay;
    const double B = alongX ? Bx : By;
    const double C = alongX ? Cx : Cy;
    const double D = alongX ? Dx : Dy;
    double lo = 0, hi = 1, tried = 0, v = 0;
    int count = 0;
    do {
        ++count;
        tried = (hi + lo) / 2;
        v = MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, tried);
        if (rising ? v < target : v > target)
            lo = tried;
        else
            hi = tried;
    } while (!(std::fabs(v - target) < tolerance || count > maxSteps));
    t = tried;
    return count <= maxSteps;
}
