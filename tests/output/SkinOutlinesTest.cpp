// Skin lines inside a section: the grid files' skin polygon and its height
// search, and the preview's skin line.
#include "LineHull.h"

#include "core/math/PlaneGeometry.h"
#include "output/PreviewSkin.h"
#include "output/SkinPolygon.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr double Tol = 1e-6;

double distanceToLine(const QPointF& p, QPointF a, QPointF b)
{
    const QPointF d = b - a;
    return std::fabs(d.x() * (a.y() - p.y()) - d.y() * (a.x() - p.x())) / std::hypot(d.x(), d.y());
}

TEST(SkinPolygon, InnerRowsLieTheThicknessInsideAStraightOutline)
{
    const LineSection s(250, 150, 300, 100);
    const double t = 5;
    const QVector<QPointF> deck = SkinPolygon::deck(s, t);
    const QVector<QPointF> hull = SkinPolygon::hull(s, t);
    ASSERT_EQ(deck.size(), 101);
    ASSERT_EQ(hull.size(), 101);
    EXPECT_EQ(deck[0], QPointF(0, 295));
    EXPECT_EQ(hull[0], QPointF(0, -95));
    EXPECT_EQ(deck[100], QPointF(245, 150));
    EXPECT_EQ(hull[100], QPointF(245, 150));
    for (int k = 1; k < 100; ++k) {
        EXPECT_NEAR(distanceToLine(deck[k], {0, 300}, {250, 150}), t, Tol) << k;
        EXPECT_LT(deck[k].y(), s.rChosenDeckY_X(deck[k].x())) << k;
        EXPECT_NEAR(distanceToLine(hull[k], {0, -100}, {250, 150}), t, Tol) << k;
        EXPECT_GT(hull[k].y(), s.rChosenSideHullY_X(hull[k].x())) << k;
    }
}

TEST(SkinPolygon, LevelOutlinesMoveStraightInward)
{
    // A level deck moves straight down and a level hull straight up.
    const LineSection level(100, 20, 20, -20);
    const QVector<QPointF> deck = SkinPolygon::deck(level, 3);
    const QVector<QPointF> hull = SkinPolygon::hull(level, 3);
    for (int k = 1; k < 100; ++k) {
        EXPECT_NEAR(deck[k].y(), 17, Tol) << k;
        EXPECT_NEAR(hull[k].y(), 23, Tol) << k;
        EXPECT_NEAR(hull[k].x(), k, Tol) << k;
    }
}

TEST(SkinPolygon, EndRowsAreClamped)
{
    // Thicker than the seam half-breadth, the deck rise and the hull depth.
    const LineSection small(20, 10, 12, 5);
    const QVector<QPointF> deck = SkinPolygon::deck(small, 30);
    const QVector<QPointF> hull = SkinPolygon::hull(small, 30);
    EXPECT_EQ(deck[0], QPointF(0, 10));
    EXPECT_EQ(hull[0], QPointF(0, 10));
    EXPECT_EQ(deck[100], QPointF(0, 10));
}

TEST(SkinPolygon, GridWidthsStopAtTheReach)
{
    EXPECT_EQ(SkinPolygon::gridWidths(279.5, 10).size(), 28);
    EXPECT_EQ(SkinPolygon::gridWidths(279.5, 20).last(), 260);
    EXPECT_EQ(SkinPolygon::gridWidths(0, 10), QVector<int>{0});
    EXPECT_TRUE(SkinPolygon::gridWidths(-3, 10).isEmpty());
}

TEST(SkinPolygon, HeightSearchTakesTheFirstCrossingAndInterpolates)
{
    // The polygon folds back between x 20 and 10, then goes on to 40.
    const QVector<QPointF> folded{{0, 5}, {20, 25}, {10, 35}, {40, 65}};
    const QVector<double> h = SkinPolygon::heightsAt(folded, {0, 10, 15, 30});
    ASSERT_EQ(h.size(), 4);
    EXPECT_DOUBLE_EQ(h[0], 5);
    EXPECT_DOUBLE_EQ(h[1], 15);  // on the first segment, not at the fold
    EXPECT_DOUBLE_EQ(h[2], 20);
    EXPECT_DOUBLE_EQ(h[3], 55);

    // A segment 1 mm across is interpolated as any other: 11 lies half way
    // from (10.5, 15) to (11.5, 25). A polygon that starts upright beyond a
    // width gives that width its first point's height.
    EXPECT_EQ(SkinPolygon::heightsAt({{0, 5}, {10.5, 15}, {11.5, 25}, {20, 30}}, {11}), QVector<double>{20});
    EXPECT_EQ(SkinPolygon::heightsAt({{5, 1}, {5, 9}, {15, 19}}, {0}), QVector<double>{1});
}

TEST(SkinPolygon, SkinGridHeightsFollowTheOffsetLine)
{
    // Deck 70 - 0.8 x: one millimetre in, the line drops by sqrt(1 + 0.64).
    const LineSection s(25, 50, 70, 50);
    const QVector<double> h = SkinPolygon::heightsAt(SkinPolygon::deck(s, 1), {0, 10});
    EXPECT_DOUBLE_EQ(h[0], 69);
    EXPECT_NEAR(h[1], 62 - std::sqrt(1.64), 1e-9);
}

// A hull that starts 20 mm out from the centreline, as a hollow side on a
// flat keel does: no value inboard of (20, -50), a straight line from there
// to the seam at (100, 50). The deck runs straight from (0, 70) to the seam.
class SideFromTheKeelEdge final : public OutputSection {
public:
    SideFromTheKeelEdge()
    {
        rSeamHalfWth = 100;
        rSeamHt = 50;
        rDeckHt = 70;
        rDraft = 50;
        rWatHalfWth = 60;
    }
    double rChosenDeckY_X(double x) const override { return 70 - 0.2 * x; }
    double rChosenDeckX_Y(double y) const override { return (70 - y) * 5; }
    double rChosenSideHullY_X(double x) const override { return x < 20 ? noValue : -50 + 1.25 * (x - 20); }
    double rChosenSideHullX_Y(double y) const override { return y < -50 ? noValue : 20 + 0.8 * (y + 50); }
    double rChosenSideY_X(double x) const override { return rChosenSideHullY_X(x); }
    double rHullY_X(double x) const override { return rChosenSideHullY_X(x); }
};

TEST(SkinPolygon, RowsWhoseOutlineHasNoValueAreLeftOut)
{
    const SideFromTheKeelEdge s;
    const QVector<QPointF> hull = SkinPolygon::hull(s, 5);
    ASSERT_GE(hull.size(), 3);
    EXPECT_EQ(hull.first(), QPointF(0, -45));
    EXPECT_EQ(hull.last(), QPointF(95, 50));
    for (int k = 1; k + 1 < hull.size(); ++k)
        EXPECT_NEAR(distanceToLine(hull[k], {20, -50}, {100, 50}), 5, Tol) << k << " " << hull[k].x();
    // Every grid height lies between the skin's keel and its seam.
    for (double y : SkinPolygon::heightsAt(hull, SkinPolygon::gridWidths(95, 10))) {
        EXPECT_GE(y, -50);
        EXPECT_LE(y, 50);
    }
}

TEST(PreviewSkinLine, SkinPointRulesOfASegment)
{
    double x = 0;
    double y = 0;
    MathMethods::PtDistH_FromMidline2PtsHighY(8, 6, 0, 0, 5, x, y);
    EXPECT_NEAR(x, 1, Tol);
    EXPECT_NEAR(y, 7, Tol);
    MathMethods::PtDistH_FromMidline2PtsLowY(8, 6, 0, 0, 5, x, y);
    EXPECT_NEAR(x, 7, Tol);
    EXPECT_NEAR(y, -1, Tol);
}

TEST(PreviewSkinLine, FlatKeelSectionStartsAndEnds)
{
    LineSection s(250, 150, 300, 100);
    s.rMinHalfKeel = 20;
    const QVector<QPointF> hull = PreviewSkin::hull(s, 5);
    const QVector<QPointF> deck = PreviewSkin::deck(s, 5);
    EXPECT_EQ(hull[0], QPointF(0, -95));
    EXPECT_NEAR(hull[1].x(), 10, Tol);
    EXPECT_NEAR(hull[1].y(), -95, Tol);
    // The third sample is 1 mm beyond the keel's edge.
    double x = 0;
    double y = 0;
    MathMethods::PtDistH_FromMidline2PtsHighY(21, s.rChosenSideHullY_X(21), 20, -100, 5, x, y);
    EXPECT_NEAR(hull[2].x(), std::max(x, 0.0), Tol);
    EXPECT_NEAR(hull[2].y(), std::min(y, 150.0), Tol);
    EXPECT_EQ(deck[0], QPointF(0, 295));
    EXPECT_EQ(hull.last(), QPointF(245, 150));
    EXPECT_EQ(deck.last(), QPointF(245, 150));

    // Without a flat keel the steep first chord puts its skin point across
    // the centreline below the skin's keel height: it is left out.
    s.rMinHalfKeel = 0;
    const QVector<QPointF> noKeel = PreviewSkin::hull(s, 5);
    MathMethods::PtDistH_FromMidline2PtsHighY(1, s.rChosenSideHullY_X(1), 0, -100, 5, x, y);
    ASSERT_LT(x, 0);
    ASSERT_LT(y, -95);
    for (int i = 1; i < noKeel.size(); ++i)
        EXPECT_FALSE(noKeel[i].x() == 0 && noKeel[i].y() < -95) << i;
}

// A hull flatter than 45 degrees is walked across, a sample every 8 mm from
// x = 1 while x stays below the seam half-breadth: the hull of d = 50, S = 50,
// W = 300 rises 1 mm in 3, so with t = 5 each skin point lies 5 mm above the
// hull line, 5 / sqrt(10) mm inboard of its segment's midpoint. The first
// sample's point falls across the centreline below the skin's keel and is
// left out; the samples at 9, 17, ... 297 mm give 37 points, the last of
// them lowered to the seam height.
TEST(PreviewSkinLine, AFlatHullIsWalkedAcrossEveryEightMillimetres)
{
    const LineSection s(300, 50, 100, 50);
    const QVector<QPointF> hull = PreviewSkin::hull(s, 5);
    ASSERT_EQ(hull.size(), 39);
    EXPECT_EQ(hull.first(), QPointF(0, -45));
    EXPECT_EQ(hull.last(), QPointF(295, 50));
    const double inboard = 5 / std::sqrt(10.0);
    for (int i = 1; i <= 37; ++i) {
        const double midpoint = 8.0 * i + 1 - 4;
        EXPECT_NEAR(hull[i].x(), midpoint - inboard, Tol) << i;
        if (i < 37)
            EXPECT_NEAR(distanceToLine(hull[i], {0, -50}, {300, 50}), 5, Tol) << i;
    }
    EXPECT_EQ(hull[37].y(), 50);
}

// A deck flatter than 45 degrees is walked across the same way, a sample
// every 8 mm from x = 1 while x stays below the seam half-breadth: on the
// deck of D = 100, S = 50 and W = 297 the samples 1, 9, ... 289 give 37 skin
// points between the first (0, 95) and the last (292, 50); the sample that
// would fall on the seam itself, 297, gives none.
TEST(PreviewSkinLine, AFlatDeckIsWalkedAcrossUpToItsSeamAndNoFarther)
{
    const LineSection s(297, 50, 100, 50);
    const QVector<QPointF> deck = PreviewSkin::deck(s, 5);
    ASSERT_EQ(deck.size(), 39);
    EXPECT_EQ(deck.first(), QPointF(0, 95));
    EXPECT_EQ(deck.last(), QPointF(292, 50));
    for (int i = 2; i <= 20; ++i)
        EXPECT_NEAR(distanceToLine(deck[i], {0, 100}, {297, 50}), 5, Tol) << i;
}

// A deck steeper than 45 degrees is walked down in height, a sample every
// 8 mm from its first at x = 1: on the deck of D = 300, S = 50 and W = 50,
// which falls 5 mm a millimetre, the samples at heights 295, 287, ... 55
// give 31 skin points between the first (0, 295) and the last (45, 50),
// each 5 mm inside the deck line once clear of the centreline.
TEST(PreviewSkinLine, ASteepDeckIsWalkedDownInHeight)
{
    const LineSection s(50, 50, 300, 50);
    const QVector<QPointF> deck = PreviewSkin::deck(s, 5);
    ASSERT_EQ(deck.size(), 33);
    EXPECT_EQ(deck.first(), QPointF(0, 295));
    EXPECT_EQ(deck.last(), QPointF(45, 50));
    for (int i = 6; i <= 31; ++i) {
        EXPECT_GT(deck[i].x(), 0) << i;
        EXPECT_NEAR(distanceToLine(deck[i], {0, 300}, {50, 50}), 5, Tol) << i;
    }
}

// A hull steeper than 45 degrees is walked up in height from its first
// sample at x = 1: on the hull of d = 150, S = 100 and W = 50, which rises
// 5 mm a millimetre, the samples at heights -145, -137, ... 95: the first
// sample's point falls across the centreline below the skin's keel and is
// left out, the other 30 lie between the first (0, -145) and the last
// (45, 100), each 5 mm inside the hull line once clear of the centreline.
TEST(PreviewSkinLine, ASteepHullIsWalkedUpInHeight)
{
    const LineSection s(50, 100, 300, 150);
    const QVector<QPointF> hull = PreviewSkin::hull(s, 5);
    ASSERT_EQ(hull.size(), 32);
    EXPECT_EQ(hull.first(), QPointF(0, -145));
    EXPECT_EQ(hull.last(), QPointF(45, 100));
    for (const QPointF& p : hull.mid(1, hull.size() - 2)) {
        if (p.x() > 0 && p.y() < 100)
            EXPECT_NEAR(distanceToLine(p, {0, -150}, {50, 100}), 5, Tol) << p.x() << " " << p.y();
    }
}

// A hull that leaves its keel (the keel point, or the edge of a flat keel)
// rising r1 over its first millimetre and s a millimetre beyond it, so
// that the walk's first step, from the keel to the sample 1 mm out, decides
// how the walk goes on; the deck a straight line.
class BentHullSection final : public OutputSection {
public:
    BentHullSection(double keelHalf, double draft, double firstRise, double slope)
        : k(keelHalf), r1(firstRise), s(slope)
    {
        rSeamHalfWth = 60;
        rSeamHt = 100;
        rDeckHt = 150;
        rDraft = draft;
        rMinHalfKeel = keelHalf;
        rWatHalfWth = 30;
    }
    double rChosenDeckY_X(double x) const override { return rDeckHt - (rDeckHt - rSeamHt) * x / rSeamHalfWth; }
    double rChosenDeckX_Y(double y) const override { return (rDeckHt - y) * rSeamHalfWth / (rDeckHt - rSeamHt); }
    double rChosenSideHullY_X(double x) const override
    {
        if (x <= k)
            return -rDraft;
        if (x <= k + 1)
            return -rDraft + r1 * (x - k);
        return -rDraft + r1 + s * (x - k - 1);
    }
    double rChosenSideHullX_Y(double y) const override
    {
        const double up = y + rDraft;
        return up <= r1 ? k + up / r1 : k + 1 + (up - r1) / s;
    }
    double rChosenSideY_X(double x) const override { return rChosenSideHullY_X(x); }
    double rHullY_X(double x) const override { return rChosenSideHullY_X(x); }

private:
    double k;
    double r1;
    double s;
};

// The hull rule of the test's own: the point t off the middle of the
// segment from p to q on the side the higher of the two lies.
QPointF higherSkinPoint(QPointF p, QPointF q, double t)
{
    const QPointF d = q - p;
    const double length = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / length * t, d.x() / length * t);
    const QPointF middle = (p + q) / 2;
    return n.y() >= 0 ? middle + n : middle - n;
}

// The walk leaves the keel across only when its first millimetre rises less
// than a millimetre, whatever the keel's height and wherever the keel's
// edge: then its next samples lie 8 mm further out; at 45 degrees or
// steeper it goes up, its next samples 8 mm higher each, on the part beyond
// the first millimetre. Keels below the water and one above it (a hull's
// end, whose draft is below 0).
TEST(PreviewSkinLine, TheFirstStepFromTheKeelGoesUpUnlessItRisesLessThanItRuns)
{
    const struct {
        const char* name;
        double keel;
        double draft;
        double firstRise;
        double slope;
        bool across;
    } cases[] = {
        {"steep from the keel point", 0, 100, 3, 3, false},
        {"steep from a flat keel's edge", 20, 100, 3, 3, false},
        {"45 degrees over the first millimetre from a flat keel's edge", 20, 100, 1, 3, false},
        {"45 degrees over the first millimetre from the keel point", 0, 100, 1, 3, false},
        {"flat from a keel above the water", 0, -50, 0.5, 0.5, true},
        {"flat from a flat keel's edge above the water", 10, -50, 0.5, 0.5, true},
    };
    constexpr double t = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BentHullSection s(c.keel, c.draft, c.firstRise, c.slope);
        const QVector<QPointF> hull = PreviewSkin::hull(s, t);
        // The keel's skin point, the flat keel's, then the first sample's.
        const int second = c.keel > 0 ? 3 : 2;
        ASSERT_GT(hull.size(), second + 2);
        const QPointF first(c.keel + 1, -c.draft + c.firstRise);
        const auto step = [&](QPointF from) {
            return c.across ? QPointF(from.x() + 8, from.y() + 8 * c.slope)
                            : QPointF(from.x() + 8 / c.slope, from.y() + 8);
        };
        const QPointF next = step(first);
        const QPointF after = step(next);
        for (const auto& [index, from, to] : {std::tuple{second, first, next}, std::tuple{second + 1, next, after}}) {
            QPointF expected = higherSkinPoint(from, to, t);
            expected.setX(std::max(expected.x(), 0.0));
            EXPECT_NEAR(hull[index].x(), expected.x(), Tol) << "point " << index;
            EXPECT_NEAR(hull[index].y(), expected.y(), Tol) << "point " << index;
        }
    }
}

TEST(PreviewSkinLine, ThickSkinOnASmallSection)
{
    const LineSection s(20, 10, 40, 30);
    const QVector<QPointF> hull = PreviewSkin::hull(s, 35);
    const QVector<QPointF> deck = PreviewSkin::deck(s, 35);
    EXPECT_EQ(hull.first(), QPointF(0, 5));
    EXPECT_EQ(deck.first(), QPointF(0, 10));
    EXPECT_EQ(hull.last(), QPointF(0, 10));
    EXPECT_EQ(deck.last(), QPointF(0, 10));
    for (const QPointF& p : hull + deck) {
        EXPECT_GE(p.x(), 0);
        EXPECT_LE(p.y(), 40);
    }
}

}  // namespace

namespace {

// A section whose deck and hull are quarter ellipses from the midline to
// the seam at (120, 40): the deck from (0, 100), flatter than 45 degrees
// near the midline and steeper near the seam; the hull from the keel at
// (0, -80) likewise. Both outlines are walked in half-breadth and then in
// height.
class EllipseSection final : public OutputSection {
public:
    EllipseSection()
    {
        rSeamHalfWth = W;
        rSeamHt = S;
        rDeckHt = D;
        rDraft = R;
        rWatHalfWth = 100;
    }
    static constexpr double W = 120, S = 40, D = 100, R = 80;
    static double root(double u) { return std::sqrt(std::max(0.0, 1 - u * u)); }
    double rChosenDeckY_X(double x) const override { return S + (D - S) * root(x / W); }
    double rChosenDeckX_Y(double y) const override { return W * root((y - S) / (D - S)); }
    double rChosenSideHullY_X(double x) const override { return S - (S + R) * root(x / W); }
    double rChosenSideHullX_Y(double y) const override { return W * root((S - y) / (S + R)); }
    double rChosenSideY_X(double x) const override { return rChosenSideHullY_X(x); }
    double rHullY_X(double x) const override { return rChosenSideHullY_X(x); }
};

// Rows 1 to 99 as the walk along the outline makes them: the step (in
// half-breadth where the outline over the probe chord is flatter than 45
// degrees, else in height) takes 1/(r + 1) of what remains to the seam; the
// probe runs 1 mm on (in half-breadth, or in height from the last probe's),
// the back point 1 mm behind (x - 1 in half-breadth, or 1 mm back in height
// from the probe); the row is the outline point moved t across the chord
// from the back point to the probe, toward the midline.
std::vector<QPointF> walkedRows(const EllipseSection& s, double t, bool deck)
{
    const auto yOfX = [&](double x) { return deck ? s.rChosenDeckY_X(x) : s.rChosenSideHullY_X(x); };
    const auto xOfY = [&](double y) { return deck ? s.rChosenDeckX_Y(y) : s.rChosenSideHullX_Y(y); };
    const double W = s.rSeamHalfWth, S = s.rSeamHt;
    double xp = 0, yp = deck ? s.rDeckHt : -s.rDraft;
    double xq = std::min(W, 1.0), yq = yOfX(xq);
    std::vector<QPointF> rows;
    for (int k = 1, r = 99; k <= 99; ++k, --r) {
        const bool width = (deck ? yp - yq : yq - yp) < xq - xp;
        double x, y, xb, yb;
        if (width) {
            x = xp + (W - xp) / (r + 1);
            y = yOfX(x);
            xq = std::min(W, x + 1);
            yq = yOfX(xq);
            xb = x - 1;
            yb = yOfX(xb);
        } else {
            y = yp - (yp - S) / (r + 1);
            x = xOfY(y);
            yq = deck ? std::max(S, yq - 1) : std::min(S, yq + 1);
            xq = xOfY(yq);
            yb = deck ? yq + 1 : yq - 1;
            xb = xOfY(yb);
        }
        // The unit normal of the chord, and of its two ends the one nearer the midline.
        const double length = std::hypot(xq - xb, yq - yb);
        const QPointF n(-(yq - yb) / length * t, (xq - xb) / length * t);
        const QPointF one = QPointF(x, y) + n, two = QPointF(x, y) - n;
        rows.push_back(one.x() < two.x() ? one : two);
        xp = x;
        yp = y;
    }
    return rows;
}

}  // namespace

// A curved deck and hull, each walked first across and then up or down:
// every inner row is its outline point moved the skin across the chord of
// its own back and probe points, in both kinds of step.
TEST(SkinPolygon, OnACurvedOutlineEachRowCrossesTheChordOfItsOwnBackAndProbePoints)
{
    const EllipseSection s;
    for (double t : {3.0, 8.0}) {
        for (bool deck : {true, false}) {
            SCOPED_TRACE(testing::Message() << (deck ? "deck" : "hull") << ", skin " << t);
            const QVector<QPointF> poly = deck ? SkinPolygon::deck(s, t) : SkinPolygon::hull(s, t);
            ASSERT_EQ(poly.size(), 101);
            const std::vector<QPointF> rows = walkedRows(s, t, deck);
            for (int k = 1; k <= 99; ++k) {
                EXPECT_NEAR(poly[k].x(), rows[std::size_t(k - 1)].x(), 1e-9) << "row " << k;
                EXPECT_NEAR(poly[k].y(), rows[std::size_t(k - 1)].y(), 1e-9) << "row " << k;
            }
        }
    }
}
