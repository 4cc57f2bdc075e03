#include "geometry/bottom/ConvexArcBottoms.h"

#include "core/math/CircleGeometry.h"
#include "geometry/CrossSection.h"
#include "geometry/bottom/BottomCommon.h"

#include <QString>

#include <cmath>

namespace BottomSolvers {

namespace {

// The arc of half-angle a on the diagonal, centre inside the hull, meeting
// the waterline at the water angle already written.
void arcOnDiagonal(CrossSection& xs, double a, const QString& failure)
{
    const double d = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = xs.rMinHalfKeel;
    const double h = W - k;
    const double c = std::sqrt(d * d + h * h);
    xs.angEnd = kTwoPi - (kHalfPi - xs.rActualWatAng);
    xs.angStart = xs.angEnd - 2 * a;
    const double R = MathMethods::rRadius_1Chord2ChordAngle(c, a);
    const ArcCentre centre = centreHighY(k, -d, W, 0, R);
    xs.xCenter = centre.x;
    xs.yCenter = centre.y;
    xs.rRadius = R;
    xs.rWetSurOneSec = 2 * (2 * a * xs.rRadius + k);
    if (!centre.fitted)
        markUnsettled(xs, failure);
}

}  // namespace

void Bot07DiagonalMore(CrossSection& xs)
{
    const double d = xs.rDraft;
    const double k = xs.rMinHalfKeel;
    const double h = xs.rWatHalfWth - k;
    const double w = xs.rArea / 2 - d * k;
    const double c = std::sqrt(d * d + h * h);
    // The area the arc adds outside the diagonal.
    const double S = w - h * d / 2;
    const double a = MathMethods::rChordAngle_1Chord2ChordArea(c, S);
    xs.rActualWatAng = std::atan(d / h) + a;
    arcOnDiagonal(xs, a, QStringLiteral("bug in Bot07DiagonalMore"));
}

void Bot08DiagonalMost(CrossSection& xs)
{
    const double d = xs.rDraft;
    const double h = xs.rWatHalfWth - xs.rMinHalfKeel;
    double a = 0;
    if (xs.iTypeIntersection == 3) {
        // The keel limit binds: the hull leaves the keel corner at exactly
        // rMaxKeelAng from the vertical.
        a = xs.rMaxKeelAng - std::atan(h / d);
        xs.rActualWatAng = std::atan(d / h) + a;
    } else {
        a = xs.rMaxWatAng - std::atan(d / h);
        xs.rActualWatAng = xs.rMaxWatAng;
    }
    arcOnDiagonal(xs, a, QStringLiteral("bug in Bot08DiagonalMore"));
}

}  // namespace BottomSolvers
