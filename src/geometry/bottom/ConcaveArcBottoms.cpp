#include "geometry/bottom/ConcaveArcBottoms.h"

#include "core/math/CircleGeometry.h"
#include "geometry/CrossSection.h"
#include "geometry/bottom/BottomCommon.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace BottomSolvers {

namespace {

// Bisects the slide length s in [lower, upper] until area(s) comes within
// tol of w; area grows with s. Returns the last s; iterations is the step that
// settled, or 21 when none did.
template <typename Area>
double bisectSlide(double lower, double upper, double w, double tol, Area area, int& iterations)
{
    double s = lower;
    iterations = 1;
    for (; iterations <= 20; ++iterations) {
        s = (lower + upper) / 2;
        const double a = area(s);
        if (a > w)
            upper = s;
        else
            lower = s;
        if (std::fabs(a - w) < tol)
            break;
    }
    return s;
}

}  // namespace

void Bot03SlideDiagonalLess(CrossSection& xs)
{
    const double d = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = xs.rMinHalfKeel;
    const double w = xs.rArea / 2 - d * k;
    const double h = W - k;
    const double tol = std::max(0.0001 * w, 0.0001);
    int iterations = 0;

    if (!(h < d)) {
        // The chord runs from the keel corner to (k + s, 0); the arc touches
        // the waterline there.
        const double s = bisectSlide(d, h, w, tol,
                                     [&](double x) { return MathMethods::rAreaRemainingSlideChord(h, d, x, 0); },
                                     iterations);
        const double c = std::sqrt(d * d + s * s);
        const double a = std::atan(d / s);
        const double R = c / (2 * std::sin(a));
        const ArcCentre centre = centreLowY(k, -d, k + s, 0, R);
        xs.rRadius = R;
        xs.xCenter = centre.x;
        xs.yCenter = centre.y;
        xs.angStart = kHalfPi;
        xs.angEnd = kHalfPi + 2 * a;
        xs.rWetSurOneSec = 2 * ((h - s) + k + 2 * a * R);
        xs.rActualWatAng = 0;
        if (iterations >= 20)
            markUnsettled(xs, QStringLiteral("Problem Bot 3: type 3"));
        return;
    }

    // The chord runs from (k, -s) on the keel side, where the arc touches it,
    // to the waterline point.
    const double s = bisectSlide(h, d, w, tol,
                                 [&](double x) { return MathMethods::rAreaRemainingSlideChord(h, d, 0, x); },
                                 iterations);
    const double c = std::sqrt(h * h + s * s);
    const double a = std::atan(h / s);
    const double R = c / (2 * std::sin(a));
    const ArcCentre centre = centreLowY(W, 0, k, -s, R);
    xs.rRadius = R;
    xs.xCenter = centre.x;
    xs.yCenter = centre.y;
    xs.angStart = kPi - 2 * a;
    xs.angEnd = kPi;
    xs.rWetSurOneSec = 2 * ((d - s) + k + 2 * a * R);
    xs.rActualWatAng = kHalfPi - 2 * a;
    if (iterations >= 20)
        markUnsettled(xs, QStringLiteral("Problem Bottom 3: type 4"));
}

void Bot05DiagonalLess(CrossSection& xs)
{
    const double d = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = xs.rMinHalfKeel;
    const double w = xs.rArea / 2 - d * k;
    const double h = W - k;
    const double c = std::sqrt(d * d + h * h);
    // The part of the triangle under the diagonal that the arc cuts away.
    const double S = h * d / 2 - w;
    const double a = MathMethods::rChordAngle_1Chord2ChordArea(c, S);
    const double R = MathMethods::rRadius_1Chord2ChordAngle(c, a);
    const ArcCentre centre = centreLowY(k, -d, W, 0, R);
    xs.xCenter = centre.x;
    xs.yCenter = centre.y;
    xs.rRadius = R;
    xs.rActualWatAng = std::atan(d / h) - a;
    xs.angStart = xs.rActualWatAng + kHalfPi;
    xs.angEnd = xs.angStart + 2 * a;
    xs.rWetSurOneSec = 2 * (2 * a * xs.rRadius + k);
    if (!centre.fitted)
        markUnsettled(xs, QStringLiteral("bug in Bot05DiagonalLess"));
}

}  // namespace BottomSolvers
