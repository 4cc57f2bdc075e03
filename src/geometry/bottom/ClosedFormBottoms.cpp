#include "geometry/bottom/ClosedFormBottoms.h"

#include "core/math/CircleGeometry.h"
#include "core/math/NumericPrimitives.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/CrossSection.h"
#include "geometry/bottom/BottomCommon.h"

#include <cmath>

namespace BottomSolvers {

namespace {

// A concave quarter circle of radius c in the quadrant's inner upper corner,
// tangent to the waterline and to the keel side.
void cornerCircle(CrossSection& xs, double c)
{
    const double d = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = xs.rMinHalfKeel;
    xs.xCenter = c + k;
    xs.yCenter = -c;
    xs.rRadius = c;
    xs.angStart = kHalfPi;
    xs.angEnd = kPi;
    xs.rActualWatAng = 0;
    // Keel flat, keel side below the arc, the arc, the waterline beyond it.
    xs.rWetSurOneSec = 2 * ((d + W) - 2 * c + kHalfPi * c);
}

}  // namespace

void Bot01LessSquare(CrossSection& xs)
{
    const double w = xs.rArea / 2 - xs.rDraft * xs.rMinHalfKeel;
    cornerCircle(xs, MathMethods::rSide_1AreaBetweenChordSquare(w));
}

void Bot02SquareDiagonal(CrossSection& xs)
{
    const double h = xs.rWatHalfWth - xs.rMinHalfKeel;
    cornerCircle(xs, MathMethods::rSmallerOfTwo(h, xs.rDraft));
}

void Bot04DiagonalLeast(CrossSection& xs)
{
    const double d = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = xs.rMinHalfKeel;
    const double h = W - k;
    const double chord = std::sqrt(d * d + h * h);
    double a = 0;
    double R = 0;
    if (h >= d) {
        // Tangent to the waterline at the waterline point, ending at the keel
        // corner.
        a = std::atan(d / h);
        R = chord / (2 * std::sin(a));
        xs.xCenter = W;
        xs.yCenter = -R;
        xs.angStart = kHalfPi;
        xs.angEnd = kHalfPi + 2 * a;
        xs.rActualWatAng = 0;
    } else {
        // Tangent to the keel side at the keel corner.
        a = std::atan(h / d);
        R = chord / (2 * std::sin(a));
        xs.xCenter = k + R;
        xs.yCenter = -d;
        xs.angStart = kPi - 2 * a;
        xs.angEnd = kPi;
        xs.rActualWatAng = kHalfPi - 2 * a;
    }
    xs.rRadius = R;
    xs.rWetSurOneSec = 2 * (R * 2 * a + k);
}

void Bot06ExactDiagonal(CrossSection& xs)
{
    const double d = xs.rDraft;
    const double h = xs.rWatHalfWth - xs.rMinHalfKeel;
    xs.rRadius = -1;
    xs.xFirst = xs.rWatHalfWth;
    xs.yFirst = 0;
    xs.rActualWatAng = std::atan(d / h);
    xs.rWetSurOneSec = 2 * (MathMethods::rHypo(d, h) + xs.rMinHalfKeel);
}

void Bot12Maximum(CrossSection& xs)
{
    xs.rWetSurOneSec = 2 * ((xs.rQuadNearCorner + xs.rQuadFarCorner) + xs.rMinHalfKeel);
    // The leg to the waterline point lies on the water-angle line.
    xs.rActualWatAng = xs.rMaxWatAng;
    xs.rRadius = -1;
    xs.xFirst = xs.X_ip + xs.rMinHalfKeel;
    xs.yFirst = xs.Y_ip;
}

}  // namespace BottomSolvers
