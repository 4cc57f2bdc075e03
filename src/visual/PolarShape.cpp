/*
 * Prepares a station's cross section for a heeled view: it works out each outline point's distance
 * from the origin, then swings the point and its mirror twin about the origin by the heel angle.
 * rawXY_CalcDistZeroZero has to run before rawXY_to_rawTiltXY, which takes its radii from column
 * 3. Two static helpers adjust angles in radians near the ends of their range.
 */
#include "visual/PolarShape.h"

#include "core/FailureReporter.h"
#include "core/math/ArcPoints.h"

#include <cmath>
#include <exception>

namespace {

// The heel and the projection convert whole degrees with this factor, not
// with the exact pi / 180.
constexpr double degreeFactor = 0.017453293;
constexpr double tinyCoordinate = 0.000001;

}  // namespace

PolarShape::PolarShape()
    : cDeckRight(0, 0, 0)
    , cDeckLeft(0, 0, 0)
    , cDeckFillLeft(245, 245, 245)
    , cSideRight(0, 0, 0)
    , cSideLeft(0, 0, 0)
    , cSideFillLeft(245, 245, 245)
    , cHullRight(0, 0, 0)
    , cHullLeft(0, 0, 0)
    , cHullFillLeft(245, 245, 245)
    , cSeamLine(0, 0, 0)
    , cWaterline(0, 0, 0)
    , cSeamJunction(0, 0, 0)
    , cDeckFillRight(245, 245, 245)
    , cHullFillRight(245, 245, 245)
    , cSideFillRight(245, 245, 245)
{
}

void PolarShape::rawXY_to_rawTiltXY(int tiltDegrees)
{
    if (tiltDegrees == 0 || tiltDegrees == rawTiltDeg)
        return;
    try {
        const double t = tiltDegrees * degreeFactor;
        const int n = rawXY.numElement();
        // myRedim takes the last index: 30 outline points need 60 places, so 59.
        if (rawTiltXY.numElement() != 2 * n)
            rawTiltXY.myRedim(2 * n - 1);
        auto heel = [&](int target, double x, double y, double d) {
            double X = 0.0;
            double Y = 0.0;
            // A point on the pivot has no direction to turn from, so it stays at 0, 0.
            if (!(std::abs(x) < tinyCoordinate && std::abs(y) < tinyCoordinate))
                MathMethods::OnCircleTwoPoint_PassRad(x, y, d, t, X, Y);
            rawTiltXY.set(target, static_cast<float>(X), static_cast<float>(Y));
        };
        for (int i = 0; i < n; ++i)
            heel(i, rawXY.get1(i), rawXY.get2(i), rawXY.get3(i));
        // The mirror is taken before the turn: negating x after heeling would lean the right half
        // the opposite way.
        for (int i = 0; i < n; ++i)
            heel(n + i, -static_cast<double>(rawXY.get1(i)), rawXY.get2(i), rawXY.get3(i));
        // Set last, so that a failure part-way leaves the old angle and the next call computes
        // again.
        rawTiltDeg = tiltDegrees;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(QStringLiteral("PolarShape"),
                                                             QStringLiteral("rawXY_to_rawTiltXY")));
    }
}

void PolarShape::rawXY_CalcDistZeroZero()
{
    try {
        const int last = rawXY.uBound();
        for (int i = 0; i <= last; ++i) {
            const double x = rawXY.get1(i);
            const double y = rawXY.get2(i);
            rawXY.set3(i, static_cast<float>(std::sqrt(x * x + y * y)));
        }
        KnowDistZeroZero = true;
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::containerText(QStringLiteral("PolarShape"),
                                                             QStringLiteral("rawXY_CalcDistZeroZero")));
    }
}

double PolarShape::longitAngInRange(double a)
{
    constexpr double fullTurn = 6.283185307;
    if (std::abs(fullTurn - a) < tinyCoordinate)
        return 6.283184307;
    if (std::abs(a) < tinyCoordinate)
        return 0.0;
    if (a < 0.0)
        return a + fullTurn;
    // One turn is taken off at most: 7.0 becomes 0.716814693, but 13.0 only 6.716814693.
    if (a > fullTurn)
        return a - fullTurn;
    return a;
}

// No wrapping here: near pi gives pi less a millionth, near 0 gives exactly 0, and anything else,
// such as -0.5, comes back unchanged.
double PolarShape::colatAngInRange(double a)
{
    constexpr double halfTurn = 3.141592653589793;
    if (std::abs(halfTurn - a) < tinyCoordinate)
        return 3.141591653589793;
    if (std::abs(a) < tinyCoordinate)
        return 0.0;
    return a;
}
