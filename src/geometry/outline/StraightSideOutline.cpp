// The straight side's height and half-breadth functions and both point-list
// forms, read from its construction: a held section's, built once.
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
#include "geometry/outline/HeldOutline.h"
#include "geometry/outline/OutlineGeometry.h"
#include "geometry/outline/StraightSide.h"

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


// Turns a NaN or an infinity from y_x or x_y, such as a quotient by a zero run, into the no-point
// value, so callers have one value to test for.
double orNoPoint(double v)
{
    return std::isfinite(v) ? v : kNoPoint;
}

// Used by the height lookup alone; the half-breadth lookup returns the same value without a beep.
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
    // The size given is an upper bound, so nA - 1 means nA rows. Sorting a separate array keeps
    // the caller's other rows out of the sort, which a reverse bend needs because it is sampled
    // from T1 back to P0.
    Dou2Array arc(nA - 1);
    MathMethods::pointOnArcTwoArray(from, to, cx, cy, r, arc);
    arc.sort();
    for (int i = 0; i < nA; ++i)
        list.set(first + i, arc.get1(i), arc.get2(i));
}

}  // namespace

double CrossSection::rStraightSideY_X(double x) const
{
    // With the keel above the water the flat keel answers first, even at the two ends: rDraft =
    // -30 gives height 30 for x below rMinHalfKeel + 0.01.
    if (rDraft < 0 && x < rMinHalfKeel + kTol)
        return -rDraft;
    // At either end of the hull the side is a single point on the centre plane at the stored seam
    // height, so no construction is requested there.
    if (iPoint == 0)
        return std::fabs(x) < kTol ? storeValue(DesignStore::iSeamHtBow) : outside();
    if (iPoint == storeValue(DesignStore::iLength))
        return std::fabs(x) < kTol ? storeValue(DesignStore::iSeamHtStern) : outside();
    return HeldOutline::withStraightSide(*this, [x](const StraightSide& c) {
        // The end points are matched before the range test, so with B = 120 an x of 120.005 still
        // returns H instead of beeping. It also leaves y_x only values strictly inside the side.
        if (std::fabs(x - c.x0) < kTol)
            return c.y0;
        if (std::fabs(x - c.B) < kTol)
            return c.H;
        if (x > c.B || x < c.x0)
            return outside();
        return orNoPoint(c.y_x(x));
    });
}

double CrossSection::rStraightSideX_Y(double y) const
{
    if (iPoint == 0)
        return std::fabs(y - storeValue(DesignStore::iSeamHtBow)) < kTol ? 0 : kNoPoint;
    if (iPoint == storeValue(DesignStore::iLength))
        return std::fabs(y - storeValue(DesignStore::iSeamHtStern)) < kTol ? 0 : kNoPoint;
    return HeldOutline::withStraightSide(*this, [y](const StraightSide& c) {
        // Same order as in the height lookup: the ends within 0.01 first, then the range, then the
        // curve.
        if (std::fabs(y - c.y0) < kTol)
            return c.x0;
        if (std::fabs(y - c.H) < kTol)
            return c.B;
        if (y < c.y0 || y > c.H)
            return kNoPoint;
        return orNoPoint(c.x_y(y));
    });
}

void CrossSection::ProvideSideArrayStraight(cnIsotropic& canvas) const
{
    Dou2Array& list = canvas.D2A;
    if (atTip()) {
        // An upper bound of -1 leaves the list with no rows, so nothing of an earlier section
        // remains.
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
    // The seam arc goes last. A same-turn bend already runs from P0 to T1, so that list is in
    // order without a sort.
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
        // Unlike the canvas form, a call at the tip is reported and the caller's list keeps its
        // contents.
        if (atTip()) {
            OutlineGeometry::reportCallAtTip("rtrnSideArrayStraight");
            return;
        }
        const StraightSide c(*this);
        // The caller's list sets the number of points. One with fewer than four rows is returned
        // unchanged.
        const int N = list.uBound() + 1;
        // Each arc needs two points and the flank one more row.
        if (N < 4)
            return;
        // A tenth of the rows goes to each arc, but at least two: N = 50 gives 5, N = 12 gives 2.
        const int nA = std::max(2, N / 10);
        QList<double> xs, ys;
        if (c.kind == StraightSide::Kind::Flank) {
            // For N = 50 the flank fills rows 0 to 45 and the arc rows 45 to 49. Row 45 is T2 in
            // both, so the second write repeats the same point.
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
        // For N = 50 the bend holds rows 0 to 4, this loop fills 5 to 44 and the seam arc takes 45
        // to 49. With N = 4 it writes nothing, as the two arcs fill the list.
        for (int i = 1; i <= N - 2 * nA; ++i)
            list.set(nA + i - 1, xs[i], ys[i]);
        writeSortedArc(list, N - nA, nA, c.seamFrom, kTwoPi, c.cx, c.H, c.R);
    } catch (const std::exception&) {
        // The exception stops here, and rows written before it stay in the list.
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnSideArrayStraight"));
    }
}
