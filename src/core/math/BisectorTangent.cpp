/*
 * Locates the bisector's foot on the neighbours' chord, then turns the foot-to-anchor slope into
 * its negative reciprocal.
 */
#include "core/math/BisectorTangent.h"

#include "core/math/PlaneGeometry.h"

#include <cmath>

namespace MathMethods {

double rBisectorTangentSlope(double xm, double ym, double xk, double yk, double xp, double yp)
{
    const double dL = rHypo(xk - xm, yk - ym);
    const double dR = rHypo(xk - xp, yk - yp);
    const double r = dL / dR;
    const double mx = (r * xp + xm) / (r + 1);
    const double my = (r * yp + ym) / (r + 1);
    // Handled first because this difference is a divisor below.
    if (std::abs(xk - mx) < 0.001)
        return 0.0;
    return -1 / ((yk - my) / (xk - mx));
}

}  // namespace MathMethods
