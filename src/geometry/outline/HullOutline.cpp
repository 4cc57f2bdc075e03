// The underwater hull outline of a section: functions and point lists, both
// read from HullShape.
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/CheckedList.h"
#include "core/DesignStoreIndex.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "core/math/ArcPoints.h"
#include "geometry/DesignParts.h"
#include "geometry/outline/HeldOutline.h"
#include "geometry/outline/HullShape.h"

#include <QList>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

const double kTol = 0.00001;
// Marks "no point here" in a plain double, so a caller must compare with it before using the
// result as a length.
const double kNoPoint = -99999;

}  // namespace

int CrossSection::storedInDesign(int index) const
{
    return DesignParts::ownerOrOpen(design).storedNow(index);
}

bool CrossSection::atTip() const
{
    // With a stored length of 500 the tips are points 0 and 500; every point between has a full
    // outline.
    return iPoint == 0 || iPoint == storeValue(DesignStore::iLength);
}

double CrossSection::rHullY_X(double x) const
{
    // At a tip only the centreline has a seam height to give; any other x goes on to the hull
    // shape below.
    if (iPoint == 0 && std::fabs(x) < kTol)
        return storeValue(DesignStore::iSeamHtBow);
    if (iPoint == storeValue(DesignStore::iLength) && std::fabs(x) <= kTol)
        return storeValue(DesignStore::iSeamHtStern);
    return HeldOutline::withHullShape(*this, [x](const HullShape& hull) { return hull.y_x(x); });
}

double CrossSection::rHullX_Y(double y) const
{
    // The outline is a single point here. With a bow seam height of 30, y = 30 gives 0 and y = 29
    // gives kNoPoint.
    if (iPoint == 0)
        return std::fabs(storeValue(DesignStore::iSeamHtBow) - y) < kTol ? 0 : kNoPoint;
    if (iPoint == storeValue(DesignStore::iLength))
        return std::fabs(storeValue(DesignStore::iSeamHtStern) - y) <= kTol ? 0 : kNoPoint;
    return HeldOutline::withHullShape(*this, [y](const HullShape& hull) { return hull.x_y(y); });
}

namespace {

// The hull outline from the keel point to the waterline point, with m points
// on an arc; empty where the section has no underwater outline.
QList<QPointF> hullPoints(const CrossSection& s, int m)
{
    const HullShape h(s);
    const QPointF keel(0, -h.d), corner(h.k, -h.d), water(h.W, 0);
    // Tested before the kind, because a keel level with the water is a flat line whatever the
    // bottom type: two points, and no arc is worked out.
    if (std::fabs(h.d) < 1e-10 && h.W > 0)
        return CheckedList::of({QPointF(0, 0), water});
    switch (h.kind) {
    case HullShape::Kind::KeelOnly:
        // Up the keel side to the water at the same half-breadth, then level out to the waterline
        // point.
        return CheckedList::of({keel, corner, QPointF(h.k, 0), water});
    case HullShape::Kind::Diagonal:
        return CheckedList::of({keel, corner, water});
    case HullShape::Kind::Corner:
    case HullShape::Kind::FlatBeyond:
        return CheckedList::of({keel, corner, QPointF(h.px, h.py), water});
    case HullShape::Kind::Concave:
    case HullShape::Kind::Convex: {
        QList<double> xs, ys;
        MathMethods::PointOnArc(m, h.a0, h.a1, h.xc, h.yc, h.r, xs, ys);
        QList<QPointF> points = CheckedList::of({keel, corner});
        const bool concave = h.kind == HullShape::Kind::Concave;
        for (qsizetype i = 0; i < xs.size(); ++i) {
            // Angle a0 is the upper end of a concave arc but the lower end of a convex one.
            // Reading the concave points back to front, 16 down to 0 for 17 of them, keeps both
            // running from keel to waterline.
            const qsizetype j = concave ? xs.size() - 1 - i : i;
            points.append(QPointF(xs[j], ys[j]));
        }
        points.append(water);
        return points;
    }
    default:
        return {};
    }
}

}  // namespace

void CrossSection::ProvideHullDrawArray(cnIsotropic& canvas) const
{
    Dou2Array& list = canvas.D2A;
    QList<QPointF> points;
    // At a tip the points stay empty, and the redimension below then gets -1.
    if (!atTip())
        points = hullPoints(*this, 17);
    // The canvas form runs from the waterline for every shape but the convex
    // arcs and the type-12 corner, as the drawing code has always had it.
    const bool keelFirst = (iTypeBottom >= 7 && iTypeBottom <= 12) && !(std::fabs(rDraft) < 1e-10 && rWatHalfWth > 0);
    // A keel level with the water is reversed even for types 7 to 12. ProvideTotalArray looks at
    // the first x to find out which way the list runs, so it copes with both orders.
    if (!keelFirst)
        std::reverse(points.begin(), points.end());
    list.myRedim(static_cast<int>(points.size()) - 1);
    for (int i = 0; i < points.size(); ++i) {
        list.set1(i, points[i].x());
        list.set2(i, points[i].y());
    }
}

void CrossSection::rtrnHullArray(Dou2Array& list, int n) const
{
    try {
        if (atTip()) {
            list.myRedim(-1);
            return;
        }
        // Keel, corner and waterline points take three places: n = 20 leaves 17 for the arc.
        // Shapes without an arc ignore n and give two to four points, or none.
        const QList<QPointF> points = hullPoints(*this, n - 3);
        list.myRedim(static_cast<int>(points.size()) - 1);
        for (int i = 0; i < points.size(); ++i)
            list.set(i, points[i].x(), points[i].y());
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnHullArray"));
    }
}
