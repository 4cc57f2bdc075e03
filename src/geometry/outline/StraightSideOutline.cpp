// The straight side: a flank with a fairing arc into the seam and, where the
// hull meets the waterline at another angle, a bend arc at the start. One
// construction per call, read by the height and half-breadth functions and
// by both point-list forms.
#include "core/math/Angles.h"
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "core/math/ArcPoints.h"
#include "core/math/CircleGeometry.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/outline/OutlineGeometry.h"

#include <QList>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const double kNoPoint = -99999;
const double kTol = 0.01;
using Angles::kHalfPi;
using Angles::kPi;
using Angles::kTwoPi;

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// From the lower end point P0 (the waterline point, or the keel's outer
// corner where the keel stands above the water) to the seam point S = (B, H).
// The flank angle a is the direction from P0 that touches the seam arc of the
// full fairing radius. When the hull's water angle w matches it the side is
// that flank and the seam arc; otherwise a bend arc at P0 turns w into the
// flank's direction: flatter (reverse curve, its centre below P0) when the
// flank is flatter than the hull, steeper (same-turn curve, its centre above
// P0) when it is steeper.
struct StraightSide {
    enum class Kind { Flank, Reverse, SameTurn };

    Kind kind = Kind::Flank;
    double x0 = 0, y0 = 0, B = 0, H = 0, w = 0;
    // Seam arc: radius R about (cx, H), from angle seamFrom at T2 up to 2π at
    // the seam point.
    double R = 0, cx = 0, seamFrom = kTwoPi;
    // Bend arc: radius r about (c1x, c1y), sampled from bendFrom to bendTo.
    double r = 0, c1x = 0, c1y = 0, bendFrom = 0, bendTo = 0;
    // Tangent points on the bend arc (P0 for the single flank) and the seam arc.
    double t1x = 0, t1y = 0, t2x = 0, t2y = 0;

    explicit StraightSide(const CrossSection& s)
    {
        OutlineGeometry::sideStart(s, x0, y0);
        B = s.rSeamHalfWth;
        H = s.rSeamHt;
        w = s.rActualWatAng;
        const double F = s.storeValue(DesignStore::iFairStraightSide);
        const double a = MathMethods::rPerfectAngle(F, H - y0, B - x0);
        R = r = F;
        // Keep the two circles of a reverse curve apart.
        if (a < w) {
            const double m = ((H - y0) - kTol) / 2;
            if (m < r)
                R = r = m;
        }
        cx = B - R;
        t1x = x0;
        t1y = y0;
        if (std::fabs(w - a) < kTol) {
            kind = Kind::Flank;
            const double b = kHalfPi - a;
            t2x = B - R + R * std::cos(b);
            t2y = H - R * std::sin(b);
            seamFrom = kTwoPi - (kHalfPi - a);
        } else if (a < w) {
            kind = Kind::Reverse;
            c1x = x0 + r * std::sin(w);
            c1y = y0 - r * std::cos(w);
            if (std::fabs(cx - c1x) < kTol / 10)
                c1x += kTol;
            const double h = MathMethods::rDistance2Points(c1x, c1y, cx, H) / 2;
            const double e = std::atan(std::sqrt(h * h - r * r) / r);
            const double g = cx < c1x ? std::atan((H - c1y) / (c1x - cx)) - e
                                      : (kPi - std::atan((H - c1y) / (cx - c1x))) - e;
            t2x = cx + R * std::cos(g);
            t2y = H - R * std::sin(g);
            t1x = c1x - r * std::cos(g);
            t1y = c1y + r * std::sin(g);
            bendFrom = kPi - g;
            bendTo = kHalfPi + w;
            seamFrom = kTwoPi - g;
        } else {
            kind = Kind::SameTurn;
            c1x = x0 - r * std::sin(w);
            c1y = y0 + r * std::cos(w);
            // A bend circle widened by a tenth must not reach past the seam.
            if (B < c1x + 1.1 * r) {
                r = (B - x0) / (1.1 - std::sin(w));
                c1x = x0 - r * std::sin(w);
                c1y = y0 + r * std::cos(w);
            }
            const double g = std::atan((B - c1x - r) / (H - c1y));
            t2x = cx + R * std::cos(g);
            t2y = H - R * std::sin(g);
            t1x = c1x + r * std::cos(g);
            t1y = c1y - r * std::sin(g);
            bendFrom = kPi + kHalfPi + w;
            bendTo = kTwoPi - g;
            seamFrom = kTwoPi - g;
        }
        // A side too low or too narrow for its arcs (radius below zero, bend
        // centre at or above the seam, no common tangent) is the plain chord
        // from P0 to the seam point.
        const bool degenerate = R < 0 || r < 0 || (kind == Kind::SameTurn && c1y >= H)
                                || !finite({R, r, c1x, c1y, t1x, t1y, t2x, t2y, seamFrom, bendFrom, bendTo});
        if (degenerate) {
            kind = Kind::Flank;
            R = r = 0;
            cx = B;
            t1x = x0;
            t1y = y0;
            t2x = B;
            t2y = H;
            seamFrom = kTwoPi;
        }
    }

    // Height at a half-breadth strictly inside the side.
    double y_x(double x) const
    {
        if (x > t2x)
            return H - OutlineGeometry::otherLeg(R, x - cx);
        if (kind == Kind::Reverse && x < t1x)
            return c1y + OutlineGeometry::otherLeg(r, c1x - x);
        if (kind == Kind::SameTurn && x < t1x)
            return c1y - OutlineGeometry::otherLeg(r, c1x - x);
        return t1y + (x - t1x) / (t2x - t1x) * (t2y - t1y);
    }

    // Half-breadth at a height strictly inside the side.
    double x_y(double y) const
    {
        if (y > t2y)
            return cx + OutlineGeometry::otherLeg(R, H - y);
        if (kind == Kind::Reverse && y < t1y)
            return c1x - OutlineGeometry::otherLeg(r, y - c1y);
        if (kind == Kind::SameTurn && y < t1y)
            return c1x + OutlineGeometry::otherLeg(r, c1y - y);
        return t1x + (y - t1y) / (t2y - t1y) * (t2x - t1x);
    }
};

double orNoPoint(double v)
{
    return std::isfinite(v) ? v : kNoPoint;
}

double outside()
{
    DialogService::instance().beep();
    return kNoPoint;
}

void appendArc(QList<QPointF>& points, int n, double from, double to, double cx, double cy, double r)
{
    QList<double> xs, ys;
    MathMethods::PointOnArc(n, from, to, cx, cy, r, xs, ys);
    for (qsizetype i = 0; i < xs.size(); ++i)
        points.append(QPointF(xs[i], ys[i]));
}

// nA points of an arc, ascending in half-breadth, into rows first onwards.
void writeSortedArc(Dou2Array& list, int first, int nA, double from, double to, double cx, double cy, double r)
{
    Dou2Array arc(nA - 1);
    MathMethods::pointOnArcTwoArray(from, to, cx, cy, r, arc);
    arc.sort();
    for (int i = 0; i < nA; ++i)
        list.set(first + i, arc.get1(i), arc.get2(i));
}

}  // namespace

double CrossSection::rStraightSideY_X(double x) const
{
    if (rDraft < 0 && x < rMinHalfKeel + kTol)
        return -rDraft;
    if (iPoint == 0)
        return std::fabs(x) < kTol ? storeValue(DesignStore::iSeamHtBow) : outside();
    if (iPoint == storeValue(DesignStore::iLength))
        return std::fabs(x) < kTol ? storeValue(DesignStore::iSeamHtStern) : outside();
    const StraightSide c(*this);
    if (std::fabs(x - c.x0) < kTol)
        return c.y0;
    if (std::fabs(x - c.B) < kTol)
        return c.H;
    if (x > c.B || x < c.x0)
        return outside();
    return orNoPoint(c.y_x(x));
}

double CrossSection::rStraightSideX_Y(double y) const
{
    if (iPoint == 0)
        return std::fabs(y - storeValue(DesignStore::iSeamHtBow)) < kTol ? 0 : kNoPoint;
    if (iPoint == storeValue(DesignStore::iLength))
        return std::fabs(y - storeValue(DesignStore::iSeamHtStern)) < kTol ? 0 : kNoPoint;
    const StraightSide c(*this);
    if (std::fabs(y - c.y0) < kTol)
        return c.x0;
    if (std::fabs(y - c.H) < kTol)
        return c.B;
    if (y < c.y0 || y > c.H)
        return kNoPoint;
    return orNoPoint(c.x_y(y));
}

void CrossSection::ProvideSideArrayStraight(cnIsotropic& canvas) const
{
    Dou2Array& list = canvas.D2A;
    if (atTip()) {
        list.myRedim(-1);
        return;
    }
    const StraightSide c(*this);
    // Points on the arcs only: the drawing's joins make the flank.
    QList<QPointF> points;
    if (c.kind == StraightSide::Kind::Flank)
        points.append(QPointF(c.x0, c.y0));
    else
        appendArc(points, 10, c.bendFrom, c.bendTo, c.c1x, c.c1y, c.r);
    appendArc(points, 10, c.seamFrom, kTwoPi, c.cx, c.H, c.R);
    list.myRedim(static_cast<int>(points.size()) - 1);
    for (int i = 0; i < points.size(); ++i) {
        list.set1(i, points[i].x());
        list.set2(i, points[i].y());
    }
    // The reverse curve's bend arc is sampled from its tangent point down to
    // P0; in order of half-breadth the list runs from P0 to the seam.
    if (c.kind == StraightSide::Kind::Reverse)
        list.sort();
}

void CrossSection::rtrnSideArrayStraight(Dou2Array& list) const
{
    try {
        if (atTip()) {
            OutlineGeometry::reportCallAtTip("rtrnSideArrayStraight");
            return;
        }
        const StraightSide c(*this);
        const int N = list.uBound() + 1;
        // Each arc needs two points and the flank one more row.
        if (N < 4)
            return;
        const int nA = std::max(2, N / 10);
        QList<double> xs, ys;
        if (c.kind == StraightSide::Kind::Flank) {
            MathMethods::pointOnStraight(N - nA + 1, c.x0, c.y0, c.t2x, c.t2y, xs, ys);
            for (int i = 0; i <= N - nA; ++i)
                list.set(i, xs[i], ys[i]);
            MathMethods::PointOnArc(nA, c.seamFrom, kTwoPi, c.cx, c.H, c.R, xs, ys);
            for (int i = 0; i < nA; ++i)
                list.set(N - nA + i, xs[i], ys[i]);
            return;
        }
        writeSortedArc(list, 0, nA, c.bendFrom, c.bendTo, c.c1x, c.c1y, c.r);
        // The flank's inner points; its ends are the arcs' tangent points.
        MathMethods::pointOnStraight(N - 2 * nA + 2, c.t1x, c.t1y, c.t2x, c.t2y, xs, ys);
        for (int i = 1; i <= N - 2 * nA; ++i)
            list.set(nA + i - 1, xs[i], ys[i]);
        writeSortedArc(list, N - nA, nA, c.seamFrom, kTwoPi, c.cx, c.H, c.R);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnSideArrayStraight"));
    }
}
