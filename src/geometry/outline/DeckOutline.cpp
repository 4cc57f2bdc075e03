// The semi-ellipse and Bezier decks: one construction each, read by the
// height and half-breadth functions and by both point-list forms.
#include "core/math/Angles.h"
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/DesignStoreIndex.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "core/math/BezierMath.h"
#include "core/math/PowerCubic.h"
#include "geometry/outline/OutlineGeometry.h"
#include "geometry/outline/OutlineReport.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace {

const double kNoPoint = -99999;
using Angles::kHalfPi;

// The Bezier deck: from the seam point, leaving it vertically, to the
// centreline point, arriving level.
struct BezierDeck : PowerCubic {
    BezierDeck(double W, double Hs, double Hd, double k)
        : PowerCubic(W, Hs, W, Hs + k * (Hd - Hs), k * W, Hd, 0, Hd)
    {
    }

    // The other coordinate where the one along `axis` meets `target`, searched
    // as the deck functions search; kNoPoint, told under the caller's name,
    // when the search does not settle.
    double otherAt(Axis axis, double target, bool rising, const QString& caller) const
    {
        double t = 0;
        if (!parameterAt(axis, target, rising, 0.01, 20, t)) {
            OutlineReport::failure(QStringLiteral("Could not get out of loop: ") + caller);
            return kNoPoint;
        }
        return axis == Axis::X ? y(t) : x(t);
    }
};

// The half-breadth at height y wherever the deck's shape does not matter:
// above or below the deck no point, at the seam the seam's half-breadth, at
// the top 0. Nothing in between.
std::optional<double> halfBreadthAtDeckEnds(double y, double seamHt, double deckHt, double seamHalfWth)
{
    if (y < seamHt || y > deckHt)
        return kNoPoint;
    if (y == seamHt)
        return seamHalfWth;
    if (y == deckHt)
        return 0.0;
    return std::nullopt;
}

}  // namespace

double CrossSection::rEllipseDeckY_X(double x) const
{
    try {
        if (x < 0 || x > rSeamHalfWth)
            return kNoPoint;
        if (std::fabs(x) < 0.0000000001)
            return rDeckHt;
        if (x == rSeamHalfWth)
            return rSeamHt;
        return rSeamHt + (rDeckHt - rSeamHt) * std::sin(std::acos(std::clamp(x / rSeamHalfWth, -1.0, 1.0)));
    } catch (const std::exception&) {
        FailureReporter::reportModule("CrossSection", "rEllipseDeckY_X");
        return 0;
    }
}

double CrossSection::rEllipseDeckX_Y(double y) const
{
    try {
        if (const auto settled = halfBreadthAtDeckEnds(y, rSeamHt, rDeckHt, rSeamHalfWth))
            return *settled;
        return rSeamHalfWth * std::cos(std::asin(std::clamp((y - rSeamHt) / (rDeckHt - rSeamHt), -1.0, 1.0)));
    } catch (const std::exception&) {
        FailureReporter::reportModule("CrossSection", "rEllipseDeckX_Y");
        return 0;
    }
}

double CrossSection::rBezierDeckY_X(double x) const
{
    const double W = rSeamHalfWth;
    if (x == W)
        return rSeamHt;
    if (std::fabs(x) < 0.0000000001)
        return rDeckHt;
    if (x < 0 || x > W)
        return kNoPoint;
    const BezierDeck c(W, rSeamHt, rDeckHt, storeValue(DesignStore::iDeckCP) / 10.0);
    // The deck runs inwards from the seam: x falls as t grows.
    return c.otherAt(PowerCubic::Axis::X, x, false, QStringLiteral("rBezierDeckY_X"));
}

double CrossSection::rBezierDeckX_Y(double y) const
{
    if (const auto settled = halfBreadthAtDeckEnds(y, rSeamHt, rDeckHt, rSeamHalfWth))
        return *settled;
    const BezierDeck c(rSeamHalfWth, rSeamHt, rDeckHt, storeValue(DesignStore::iDeckCP) / 10.0);
    return c.otherAt(PowerCubic::Axis::Y, y, true, QStringLiteral("rBezierDeckX_Y"));
}

void CrossSection::ProvideDeckArrayEllipse(cnIsotropic& canvas) const
{
    Dou2Array& list = canvas.D2A;
    if (atTip()) {
        list.myRedim(-1);
        return;
    }
    const double r = rDeckHt - rSeamHt;
    const double step = kHalfPi / 20;
    list.myRedim(20);
    for (int i = 0; i <= 20; ++i) {
        const double theta = step * i;
        list.set1(i, rSeamHalfWth * std::cos(theta));
        list.set2(i, rSeamHt + r * std::sin(theta));
    }
}

void CrossSection::rtrnDeckArrayEllipse(Dou2Array& list) const
{
    try {
        if (atTip()) {
            OutlineGeometry::reportCallAtTip("rtrnDeckArrayEllipse");
            return;
        }
        const int n = list.uBound();
        const double r = rDeckHt - rSeamHt;
        const double step = kHalfPi / n;
        double theta = 0;
        for (int i = 0; i < n; ++i) {
            list.set(i, rSeamHalfWth * std::cos(theta), rSeamHt + r * std::sin(theta));
            theta += step;
        }
        list.set(n, 0, rDeckHt);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnDeckArrayEllipse"));
    }
}

void CrossSection::ProvideDeckArrayBezier(cnIsotropic& canvas) const
{
    Dou2Array& list = canvas.D2A;
    // The same tip rule as every other outline: a tip section has no deck.
    if (atTip()) {
        list.myRedim(-1);
        return;
    }
    const BezierDeck c(rSeamHalfWth, rSeamHt, rDeckHt, storeValue(DesignStore::iDeckCP) / 10.0);
    list.myRedim(20);
    for (int i = 0; i <= 20; ++i) {
        const double t = i / 20.0;
        list.set1(i, c.x(t));
        list.set2(i, c.y(t));
    }
}

void CrossSection::rtrnDeckArrayBezier(Dou2Array& list) const
{
    try {
        if (atTip()) {
            OutlineGeometry::reportCallAtTip("rtrnDeckArrayBezier");
            return;
        }
        const BezierDeck c(rSeamHalfWth, rSeamHt, rDeckHt, storeValue(DesignStore::iDeckCP) / 10.0);
        const int n = list.uBound();
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / n;
            list.set(i, c.x(t), c.y(t));
        }
        list.set(n, 0, rDeckHt);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnDeckArrayBezier"));
    }
}
