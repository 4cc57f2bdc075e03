#include "geometry/outline/TwoCurveSide.h"

#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/Dou2Array.h"
#include "core/math/Angles.h"
#include "core/math/BezierMath.h"
#include "geometry/CrossSection.h"
#include "geometry/outline/HeldOutline.h"
#include "geometry/outline/OutlineGeometry.h"
#include "geometry/outline/OutlineReport.h"

#include <QString>

#include <cmath>

namespace {

const double kTol = 0.01;
const int kMaxSteps = 20;
const double kMinRun = 0.000001;
using Angles::kPi;
const double kNoPoint = -99999;

// Parameter of row i among `rows` rows spread over one piece. A piece with a
// single row takes its far end for the upper piece and its start for the
// lower one, so a very short list still runs from the waterline to the seam
// instead of holding 0/0.
double rowParameter(int i, int rows, bool upperPiece)
{
    if (rows < 2)
        return upperPiece ? 1.0 : 0.0;
    return static_cast<double>(i) / (rows - 1);
}

// The other coordinate where the one given (y when byHeight, else x) meets
// the target: the third point's own at it, else read on the piece it falls
// on; where the search runs past its limit, the failure is reported under
// the method's name with the piece's words, and the answer is no point.
double otherAt(const TwoCurveSide& side, bool byHeight, double target, const char* method, const char* upperWords)
{
    const double third = byHeight ? side.ym : side.xm;
    if (std::fabs(target - third) < kTol)
        return byHeight ? side.xm : side.ym;
    const bool lower = target < third;
    double t = 0;
    if (side.find(lower, byHeight, target, t)) {
        const TwoCurveSide::Piece& piece = lower ? side.lower : side.upper;
        return byHeight ? piece.x(t) : piece.y(t);
    }
    OutlineReport::failure("Could not get out of loop: " + QString::fromLatin1(method) +
                           (lower ? " water to third point" : upperWords));
    return kNoPoint;
}

}  // namespace

double TwoCurveSide::sponsonFactor(const CrossSection& s)
{
    const double r = s.rSeamHt / (s.rSeamHalfWth * 2);
    double q = 0;
    // A ratio that is no number (a seam of no breadth and no height) takes the
    // flat end of the ramp.
    if (!(r > 0.1))
        q = 0;
    else if (r > 0.8)
        q = 1;
    else
        q = (std::sin(((r - 0.1) / 0.7000000000000001) * kPi - Angles::kHalfPiNearest) + 1) / 2;
    return q * 0.49999999999999994 + 0.2;
}

TwoCurveSide::TwoCurveSide(const CrossSection& s, double tangentFactor)
    : tangentFactor(tangentFactor)
{
    const double a = s.rActualWatAng;
    if (s.rDraft > 0) {
        xa = s.rWatHalfWth;
        ya = 0;
        dx = s.rSeamHalfWth - s.rWatHalfWth;
        dy = s.rSeamHt;
    } else {
        xa = s.rMinHalfKeel;
        ya = -s.rDraft;
        dx = s.rSeamHalfWth - s.rMinHalfKeel;
        dy = s.rSeamHt + s.rDraft;
    }
    if (dx < kMinRun)
        dx = kMinRun;
    const double half = 0.5 * dx;
    xm = xa + half;
    ym = ya + 0.6 * dy;
    const double theta = std::atan(tangentFactor * (0.4 * dy) / half);
    k = std::tan(theta) * half;
    const double phi = std::atan((0.6 * dy - k) / half);
    // The ray along the water angle meets the guide line only while the
    // triangle's third angle is positive; a water angle that leaves it behind
    // (a + phi >= pi, or a steep unsolved angle) gets no handle, so the lower
    // piece stays finite instead of flying off to infinity.
    const double opposite = std::sin((kPi - a) - phi);
    handle = opposite > 1e-9 ? 0.7 * ((half * std::sin(phi)) / opposite) : 0.0;

    lower = PowerCubic(s.rWatHalfWth, ya, s.rWatHalfWth + handle * std::cos(a), ya + handle * std::sin(a),
                xm - 0.8 * half, ym - 0.8 * k, xm, ym);
    upper = PowerCubic(xm, ym, xm + 0.4 * half, ym + 0.4 * k, s.rSeamHalfWth, s.rSeamHt - 0.8 * (0.4 * dy - k),
                s.rSeamHalfWth, s.rSeamHt);
}

bool TwoCurveSide::find(bool lowerPiece, bool byHeight, double target, double& t) const
{
    std::optional<PowerCubic::Walk>& walk = walks[(lowerPiece ? 0 : 2) + (byHeight ? 1 : 0)];
    if (!walk)
        walk.emplace(lowerPiece ? lower : upper, byHeight ? PowerCubic::Axis::Y : PowerCubic::Axis::X, true, kTol,
                     kMaxSteps);
    return walk->parameterAt(target, t);
}

void TwoCurveSide::fillCanvas(Dou2Array& list) const
{
    list.myRedim(19);
    for (int i = 0; i <= 9; ++i) {
        const double t = i / 9.0;
        list.set1(i, lower.x(t));
        list.set2(i, lower.y(t));
    }
    for (int i = 0; i <= 9; ++i) {
        const double t = i / 9.0;
        list.set1(10 + i, upper.x(t));
        list.set2(10 + i, upper.y(t));
    }
}

void TwoCurveSide::fillList(Dou2Array& list) const
{
    const int n = list.uBound() + 1;
    const int m1 = n / 2;
    const int m2 = n - m1;
    for (int i = 0; i < m1; ++i) {
        const double t = rowParameter(i, m1, false);
        list.set(i, lower.x(t), lower.y(t));
    }
    for (int i = 0; i < m2; ++i) {
        const double t = rowParameter(i, m2, true);
        list.set(m1 + i, upper.x(t), upper.y(t));
    }
}

double TwoCurveSide::halfBreadthAt(const CrossSection& s, double tangentFactor, double y, const char* method)
{
    double x0 = 0, y0 = 0;
    OutlineGeometry::sideStart(s, x0, y0);
    if (s.iPoint == 0)
        return std::fabs(y - s.storeValue(DesignStore::iSeamHtBow)) < kTol ? 0 : kNoPoint;
    if (s.iPoint == s.storeValue(DesignStore::iLength))
        return std::fabs(y - s.storeValue(DesignStore::iSeamHtStern)) < kTol ? 0 : kNoPoint;
    if (std::fabs(y - y0) < kTol)
        return x0;
    if (std::fabs(y - s.rSeamHt) < kTol)
        return s.rSeamHalfWth;
    if (y < y0 || y > s.rSeamHt)
        return kNoPoint;
    return HeldOutline::withTwoCurveSide(s, tangentFactor, [y, method](const TwoCurveSide& side) {
        return otherAt(side, true, y, method, " third point to seam");
    });
}

double TwoCurveSide::heightAt(const CrossSection& s, double tangentFactor, double x, const char* method,
                              bool beepOnMiss)
{
    const auto miss = [beepOnMiss] {
        if (beepOnMiss)
            DialogService::instance().beep();
        return kNoPoint;
    };
    double x0 = 0, y0 = 0;
    OutlineGeometry::sideStart(s, x0, y0);
    if (s.iPoint == 0)
        return std::fabs(x) < kTol ? s.storeValue(DesignStore::iSeamHtBow) : miss();
    if (s.iPoint == s.storeValue(DesignStore::iLength))
        return std::fabs(x) < kTol ? s.storeValue(DesignStore::iSeamHtStern) : miss();
    if (std::fabs(x - x0) < kTol)
        return y0;
    if (std::fabs(x - s.rSeamHalfWth) < kTol)
        return s.rSeamHt;
    if (x > s.rSeamHalfWth || x < x0)
        return miss();
    return HeldOutline::withTwoCurveSide(s, tangentFactor, [x, method](const TwoCurveSide& side) {
        return otherAt(side, false, x, method, " thirdpoint to seam");
    });
}
