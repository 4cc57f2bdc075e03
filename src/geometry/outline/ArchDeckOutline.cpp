// The arch deck: one construction, read by the height and half-breadth
// functions and by both point-list forms, so the drawing, the polygons and the
// functions always describe the same deck.
#include "core/math/Angles.h"
#include "geometry/CrossSection.h"

#include "controls/cnIsotropic.h"
#include "core/CheckedList.h"
#include "core/DesignStoreIndex.h"
#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "core/math/ArcPoints.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/outline/OutlineGeometry.h"

#include <QList>
#include <QPointF>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

const double kNoPoint = -99999;
using Angles::kHalfPi;
// Half-breadths and heights this close to an end of the deck answer that end.
const double kEndTol = 0.001;
// A crown join angle this small is taken as zero: the arch then ends on the
// centreline and the crown fillet shrinks to the centreline point. One value
// for the functions and both lists, so they agree on where the pieces join.
const double kCrownTol = 0.001;

QList<QPointF> arc(int n, double a1, double a2, double cx, double cy, double radius)
{
    QList<double> xs, ys;
    MathMethods::PointOnArc(n, a1, a2, cx, cy, radius, xs, ys);
    QList<QPointF> points;
    for (qsizetype i = 0; i < xs.size(); ++i)
        points.append(QPointF(xs[i], ys[i]));
    return points;
}

// The deck from the seam point (W, Hs) to the centreline point (0, Hd): a seam
// fillet of radius r leaving the seam point vertically, a crown fillet of the
// same radius arriving level at the centreline point, and between them either
// an arch circle touching both (DeckPeak below 30) or their straight common
// tangent (30 or more). Angles are taken at each piece's own centre, from the
// outward horizontal.
struct ArchDeck {
    double W, Hs, Hd, r;
    bool straight;
    // Centres of the seam fillet (seamX, Hs) and of the crown fillet (0, crownY).
    double seamX, crownY;
    // The arch circle (curved deck only).
    double cx = 0, cy = 0, R = 0;
    // The seam fillet runs from angle 0 to seamJoin, the crown fillet from
    // crownJoin to a right angle, the arch or flank between them.
    double seamJoin = 0, crownJoin = 0;
    // The joins: on the crown fillet (t1) and on the seam fillet (t2).
    double t1x = 0, t1y = 0, t2x = 0, t2y = 0;

    ArchDeck(double W, double Hs, double Hd, int peak, double fair);

    double y_x(double x) const;
    double x_y(double y) const;
    QList<QPointF> canvasRows() const;
    void fillRows(Dou2Array& list) const;
};

ArchDeck::ArchDeck(double w, double hs, double hd, int peak, double fair) : W(w), Hs(hs), Hd(hd)
{
    const double h = Hd - Hs;
    r = fair;
    if (W < 3 * fair)
        r = W / 3;
    if (3 * h / 4 < r)
        r = 3 * h / 4;
    straight = peak >= 30;
    // A deck not above its seam, or without half-breadth, has no arch: it is
    // read as the straight line from the seam point to the centreline point
    // (the limit the arch reaches as either size shrinks to nothing). A seam
    // closed to within the end tolerance counts as closed: the arch over it
    // would need a circle too large for a number.
    const bool degenerate = !(h > 0 && W > kEndTol);
    if (degenerate) {
        r = 0;
        straight = true;
    }
    seamX = W - r;
    crownY = Hd - r;

    if (straight) {
        const double theta = degenerate ? 0.0 : std::atan((h - r) / (W - r));
        seamJoin = crownJoin = kHalfPi - theta;
        t1x = r * std::sin(theta);
        t1y = crownY + r * std::cos(theta);
        t2x = seamX + r * std::cos(kHalfPi - theta);
        t2y = Hs + r * std::sin(kHalfPi - theta);
        return;
    }

    // The arch at DeckPeak 0 touches both fillets with its centre on the
    // centreline (a low deck) or level with the seam fillet's centre (a tall
    // one); each step of DeckPeak moves the centre a tenth of that radius
    // further along the perpendicular bisector of the fillet centres, away
    // from the deck, so the arch flattens and the crown fillet forms a ridge.
    const double L = MathMethods::rDistance2Points(0, crownY, seamX, Hs);
    const double P = peak;
    if (h < W) {
        const double a = r + (L * L / 2) / (h - r);
        const double alpha = std::atan((h - r) / (W - r));
        const double s = a / 10;
        cx = -(s * std::sin(alpha)) * P;
        cy = (Hd - a) - (s * std::cos(alpha)) * P;
    } else {
        const double a = r + (L * L / 2) / (W - r);
        const double alpha = std::atan((W - r) / (h - r));
        const double s = a / 10;
        cx = (W - a) - (s * std::cos(alpha)) * P;
        cy = Hs - (s * std::sin(alpha)) * P;
    }
    R = MathMethods::rDistance2Points(cx, cy, 0, crownY) + r;
    double t = std::atan(cx / (cy - crownY));
    if (std::fabs(t) < kCrownTol)
        t = 0;
    const double psi = std::atan((Hs - cy) / (seamX - cx));
    seamJoin = psi;
    crownJoin = kHalfPi - t;
    t1x = cx + R * std::sin(t);
    t1y = cy + R * std::cos(t);
    t2x = cx + R * std::cos(psi);
    t2y = cy + R * std::sin(psi);
}

// Strict comparisons throughout: a value exactly at a join takes the middle
// piece.
double ArchDeck::y_x(double x) const
{
    if (x < t1x)
        return crownY + OutlineGeometry::otherLeg(r, x);
    if (x > t2x)
        return Hs + OutlineGeometry::otherLeg(r, x - seamX);
    if (straight)
        return t1y - ((x - t1x) / (t2x - t1x)) * (t1y - t2y);
    return cy + OutlineGeometry::otherLeg(R, x - cx);
}

double ArchDeck::x_y(double y) const
{
    if (y > t1y)
        return OutlineGeometry::otherLeg(r, y - crownY);
    if (y < t2y)
        return seamX + OutlineGeometry::otherLeg(r, y - Hs);
    if (straight)
        return t1x + ((t1y - y) / (t1y - t2y)) * (t2x - t1x);
    return cx + OutlineGeometry::otherLeg(R, y - cy);
}

// 20 rows for the curved deck (5 on the seam fillet, 11 more on the arch, 4
// more on the crown fillet), 10 for the straight flank, which lies between
// rows 4 and 5.
QList<QPointF> ArchDeck::canvasRows() const
{
    QList<QPointF> rows = arc(5, 0, seamJoin, seamX, Hs, r);
    if (!straight)
        rows += CheckedList::from(arc(12, seamJoin, crownJoin, cx, cy, R), 1);
    const QList<QPointF> crown = arc(5, crownJoin, kHalfPi, 0, crownY, r);
    rows += straight ? crown : CheckedList::from(crown, 1);
    return rows;
}

// Every row of the list: with N rows and k = N / 4, k rows on the seam
// fillet, N - 2k + 1 on the arch or the flank, k - 2 on the crown fillet and
// the centreline point last.
void ArchDeck::fillRows(Dou2Array& list) const
{
    const int N = list.uBound() + 1;
    if (N < 8)
        throw std::invalid_argument("an arch deck list needs at least 8 rows");
    const int k = N / 4;
    const int m = N - 2 * k + 2;
    int row = 0;
    const QList<QPointF> seam = arc(k, 0, seamJoin, seamX, Hs, r);
    for (const QPointF& p : seam)
        list.set(row++, p.x(), p.y());
    const QList<QPointF> crown = arc(k, crownJoin, kHalfPi, 0, crownY, r);
    if (straight) {
        const QPointF from = seam.last();
        const QPointF to = crown.first();
        const double dx = (to.x() - from.x()) / (m - 1);
        const double dy = (to.y() - from.y()) / (m - 1);
        double x = from.x(), y = from.y();
        for (int j = 1; j <= m - 1; ++j) {
            x += dx;
            y += dy;
            list.set(row++, x, y);
        }
    } else {
        const QList<QPointF> middle = arc(m, seamJoin, crownJoin, cx, cy, R);
        for (int j = 1; j < m; ++j)
            list.set(row++, middle[j].x(), middle[j].y());
    }
    for (int j = 1; j <= k - 2; ++j)
        list.set(row++, crown[j].x(), crown[j].y());
    list.set(row, 0, Hd);
}

ArchDeck archOf(const CrossSection& s)
{
    return ArchDeck(s.rSeamHalfWth, s.rSeamHt, s.rDeckHt, s.storeValue(DesignStore::iDeckPeak),
                    s.storeValue(DesignStore::iFairArchDeck));
}

}  // namespace

double CrossSection::rArchDeckY_X(double x) const
{
    if (iPoint == 0)
        return std::fabs(x) < kEndTol ? storeValue(DesignStore::iSeamHtBow) : kNoPoint;
    if (iPoint == storeValue(DesignStore::iLength))
        return std::fabs(x) < kEndTol ? storeValue(DesignStore::iSeamHtStern) : kNoPoint;
    if (std::fabs(x) < kEndTol)
        return rDeckHt;
    if (std::fabs(x - rSeamHalfWth) < kEndTol)
        return rSeamHt;
    if (x > rSeamHalfWth || x < 0)
        return kNoPoint;
    return archOf(*this).y_x(x);
}

double CrossSection::rArchDeckX_Y(double y) const
{
    if (iPoint == 0)
        return std::fabs(y - storeValue(DesignStore::iSeamHtBow)) < kEndTol ? 0 : kNoPoint;
    if (iPoint == storeValue(DesignStore::iLength))
        return std::fabs(y - storeValue(DesignStore::iSeamHtStern)) < kEndTol ? 0 : kNoPoint;
    if (std::fabs(y - rSeamHt) < kEndTol)
        return rSeamHalfWth;
    if (std::fabs(y - rDeckHt) < kEndTol)
        return 0;
    if (y > rDeckHt || y < rSeamHt)
        return kNoPoint;
    return archOf(*this).x_y(y);
}

void CrossSection::ProvideDeckArrayArch(cnIsotropic& canvas) const
{
    Dou2Array& list = canvas.D2A;
    if (atTip()) {
        list.myRedim(-1);
        return;
    }
    const QList<QPointF> rows = archOf(*this).canvasRows();
    list.myRedim(static_cast<int>(rows.size()) - 1);
    for (int i = 0; i < rows.size(); ++i) {
        list.set1(i, rows[i].x());
        list.set2(i, rows[i].y());
    }
}

void CrossSection::rtrnDeckArrayArch(Dou2Array& list) const
{
    try {
        if (atTip()) {
            OutlineGeometry::reportCallAtTip("rtrnDeckArrayArch");
            return;
        }
        archOf(*this).fillRows(list);
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText("CrossSection", "rtrnDeckArrayArch"));
    }
}
