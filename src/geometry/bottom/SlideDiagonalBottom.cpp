/*
 * Finds a slide point by bisection on area, then fits the arc from it in closed form. The entry
 * function reduces the target to one side's area beyond the keel flat and picks the leg by the
 * intersection kind. Both solvers read the limit angles and the iso point from the section, so
 * these must be set before the call, and they write the arc, water angle and girth back into it.
 */
#include "geometry/bottom/SlideDiagonalBottom.h"

#include "core/math/CircleGeometry.h"
#include "geometry/CrossSection.h"
#include "geometry/bottom/BottomCommon.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace BottomSolvers {

namespace {

// Kind 3: the slide point S runs along the keel leg, p its horizontal
// distance from the keel corner; the arc runs from S to the waterline point,
// leaving S along the keel line.
void slideOnKeelLeg(CrossSection& xs, double w, double h, double tol)
{
    const double d = xs.rDraft;
    const double k = xs.rMinHalfKeel;
    const double aK = kHalfPi - xs.rMaxKeelAng;
    double low = 0;
    double high = xs.X_sp;
    double p = 0;
    double g = 0;
    double yS = 0;
    bool settled = false;
    // The bisection relies on the area growing with p. If 20 halvings miss the tolerance, the last
    // p still shapes the outline and the section is marked below.
    for (int n = 1; n <= 20; ++n) {
        p = (low + high) * 0.5;
        g = p * (xs.Y_sp + d) / xs.X_sp;
        yS = -d + g;
        const double F = MathMethods::rAreaSlideQ(h, d, 3, p, yS, xs.rMaxWatAng, xs.rMaxKeelAng);
        if (w < F)
            high = p;
        else
            low = p;
        if (std::fabs(F - w) < tol) {
            settled = true;
            break;
        }
    }
    const double m = std::fabs(yS);
    const double l = h - p;
    const double c = std::sqrt(l * l + m * m);
    // The angle between chord and tangent is half the arc's sweep. With the keel line at 10
    // degrees and the chord at 30, a is 20: the arc runs from 280 to 320 degrees and meets the
    // waterline at 50.
    const double a = std::atan(m / l) - aK;
    const double r = c / (2 * std::sin(a));
    const ArcCentre centre = centreHighY(k + p, yS, xs.rWatHalfWth, 0, r);
    xs.xCenter = centre.x;
    xs.yCenter = centre.y;
    xs.rRadius = r;
    xs.angStart = aK + kThreeHalfPi;
    xs.angEnd = xs.angStart + 2 * a;
    xs.rActualWatAng = std::atan(m / l) + a;
    xs.rWetSurOneSec = 2 * (k + std::sqrt(p * p + g * g) + 2 * a * xs.rRadius);
    if (!settled)
        markUnsettled(xs, QStringLiteral("Not converging properly Bot09 TYPE 3  "));
    if (!centre.fitted)
        markUnsettled(xs, QStringLiteral("bug in Bot09: circle intersections not two: Type 3"));
}

// Kind 4: the slide point S runs along the water leg, q its depth; the arc
// runs from the keel corner to S, arriving along the water line.
void slideOnWaterLeg(CrossSection& xs, double w, double h, double tol)
{
    const double d = xs.rDraft;
    const double k = xs.rMinHalfKeel;
    const double aW = kHalfPi - xs.rMaxWatAng;
    const double isoDepth = std::fabs(xs.Y_sp);
    double low = 0;
    double high = isoDepth;
    double q = 0;
    double e = 0;
    double o = 0;
    bool settled = false;
    for (int n = 1; n <= 20; ++n) {
        q = (low + high) * 0.5;
        // Scaling by the iso point keeps S on the leg: at half the iso depth it is also halfway in
        // from the waterline point.
        e = q * (h - xs.X_sp) / isoDepth;
        o = h - e;
        const double F = MathMethods::rAreaSlideQ(h, d, 4, o, -q, xs.rMaxWatAng, xs.rMaxKeelAng);
        if (w < F)
            high = q;
        else
            low = q;
        if (std::fabs(F - w) < tol) {
            settled = true;
            break;
        }
    }
    const double u = d - q;
    const double c = std::sqrt(u * u + o * o);
    // Both angles are measured from the vertical here. A water limit of 60 degrees gives aW 30;
    // with the chord at 45, a is 15 and the arc runs from 300 to 330 degrees.
    const double a = std::atan(o / u) - aW;
    const double r = c / (2 * std::sin(a));
    const ArcCentre centre = centreHighY(k + o, -q, k, -d, r);
    xs.xCenter = centre.x;
    xs.yCenter = centre.y;
    xs.rRadius = r;
    xs.angEnd = kTwoPi - (kHalfPiNearest - xs.rMaxWatAng);
    xs.angStart = xs.angEnd - 2 * a;
    xs.rActualWatAng = xs.rMaxWatAng;
    xs.rWetSurOneSec = 2 * (k + std::sqrt(e * e + q * q) + 2 * a * xs.rRadius);
    if (!settled)
        markUnsettled(xs, QStringLiteral("Not converging properly Bot9 Type 4  "));
    if (!centre.fitted)
        markUnsettled(xs, QStringLiteral("bug in Bot09: Type 4 two circles do not intersect POINT "));
}

}  // namespace

void Bot09SlideDiagonalMore(CrossSection& xs)
{
    const double w = xs.rArea / 2 - xs.rDraft * xs.rMinHalfKeel;
    const double h = xs.rWatHalfWth - xs.rMinHalfKeel;
    // The floor takes over once w drops below 1, so a tiny target area does not demand an
    // unreachable match.
    const double tol = std::max(0.0001 * w, 0.0001);
    if (xs.iTypeIntersection == 3)
        slideOnKeelLeg(xs, w, h, tol);
    else
        slideOnWaterLeg(xs, w, h, tol);
}

}  // namespace BottomSolvers
