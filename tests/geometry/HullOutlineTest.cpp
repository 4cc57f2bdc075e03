/*
 * Checks a cross section's half outline below the waterline and across the deck, in two forms:
 * functions that give a height for a breadth or a breadth for a height, and lists of points for
 * drawing and area. Sections are either built by hand, so that the expected figures can be worked
 * out on paper, or taken from the solved tutor design, where functions, lists and solved areas
 * must agree with each other. Breadths run outward from the centreline and heights upward from the
 * waterline, so the keel lies at minus the draft. The tutor tests must solve the design before
 * they walk its stations.
 */
#include "SectionTestSupport.h"
#include "TutorDesign.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "geometry/XsecGroup.h"

#include <algorithm>
#include <cmath>

namespace {

// Returned where the outline has no point at the breadth or height asked. It is compared exactly,
// so it must come back unrounded.
const double kNoPoint = -99999;

class HullOutline : public TutorDesign {
protected:
    // The defaults put the keel corner at (100, -300) and the waterline point at (500, 0), at a
    // station that is not taken for a tip. Corner and arc fields stay for each test to fill in.
    CrossSection make(int type, double d = 300, double W = 500, double k = 100)
    {
        CrossSection s;
        s.attachDesign(&kayak);
        s.iPoint = 2000;
        s.rDraft = d;
        s.rWatHalfWth = W;
        s.rMinHalfKeel = k;
        s.iTypeBottom = type;
        return s;
    }
};

// Area of the half section by the shoelace sum; callers double it for both sides. The last point
// is joined to (0, 0), and edges that touch the origin add nothing, so the centreline closes the
// shape for free. The absolute value makes the direction of the list irrelevant. Row 0 is read
// after the loop, so the list needs at least one row.
double polygonArea(const Dou2Array& list)
{
    double twice = 0;
    const int n = list.uBound();
    for (int i = 0; i <= n; ++i) {
        const int j = i == n ? -1 : i + 1;
        const double x2 = j < 0 ? 0 : list.get1(j), y2 = j < 0 ? 0 : list.get2(j);
        twice += list.get1(i) * y2 - x2 * list.get2(i);
    }
    // closed through the waterline centre (0, 0)
    twice += 0 * list.get2(0) - list.get1(0) * 0;
    return std::fabs(twice) / 2;
}

TEST_F(HullOutline, WorkedValuesOfTheShapes)
{
    CrossSection t3 = make(3);
    // The arc's top is its centre plus the radius, at height 0, so from x = 445.17 out to 500 the
    // outline lies level on the waterline: 470 gives 0. At 300 the height is -348.566 +
    // sqrt(348.566² - 145.166²) = -31.667. The end angle leads to the keel corner (100, -300).
    t3.xCenter = 445.1660156;
    t3.yCenter = -348.5659639;
    t3.rRadius = 348.5659639;
    t3.angStart = 1.570796326794897;
    t3.angEnd = 3.0018070938;
    EXPECT_NEAR(t3.rHullY_X(470), 0, 1e-9);
    EXPECT_NEAR(t3.rHullY_X(300), -31.6668, 1e-4);
    EXPECT_NEAR(t3.rHullX_Y(-100), 200.8032, 1e-4);

    CrossSection t6 = make(6);
    // The straight line climbs 300 over a breadth of 400, so 200 out from the keel corner it has
    // risen 150.
    EXPECT_NEAR(t6.rHullY_X(300), -150, 1e-9);
    EXPECT_NEAR(t6.rHullX_Y(-150), 300, 1e-9);

    CrossSection t12 = make(12);
    // Two straight legs meet here. At 240 the lower leg is halfway from (100, -300), so -250; at
    // 440 the upper one is halfway to (500, 0), so -100.
    t12.xFirst = 380;
    t12.yFirst = -200;
    t12.rRadius = 50;  // left over from an earlier solve: not read
    EXPECT_NEAR(t12.rHullY_X(240), -250, 1e-9);
    EXPECT_NEAR(t12.rHullY_X(440), -100, 1e-9);
    EXPECT_NEAR(t12.rHullX_Y(-250), 240, 1e-9);
    EXPECT_NEAR(t12.rHullX_Y(-100), 440, 1e-9);

    // Generic ends, outside points, and type -2 read as the keel rectangle.
    for (int type : {-2, -1, 1, 6, 12}) {
        CrossSection s = make(type);
        s.xFirst = 380;
        s.yFirst = -200;
        EXPECT_EQ(s.rHullY_X(500), 0) << type;
        EXPECT_EQ(s.rHullY_X(500.00001 + 1e-3), kNoPoint) << type;
        EXPECT_EQ(s.rHullX_Y(0), 500) << type;
        EXPECT_EQ(s.rHullX_Y(-300), 100) << type;
    }
    CrossSection m2 = make(-2);
    m2.xCenter = 300;  // a stale arc is not read
    m2.rRadius = 100;
    EXPECT_EQ(m2.rHullY_X(150), 0);
    EXPECT_EQ(m2.rHullY_X(90), -300);
    EXPECT_EQ(m2.rHullX_Y(-150), 100);
}

TEST_F(HullOutline, EndSectionsAreTheStemTop)
{
    // At a tip the dimensions from make() are ignored: the only point is the stem top at breadth
    // 0, so even -10, well within the draft of 300, has none.
    CrossSection bow = make(5);
    bow.iPoint = 0;
    EXPECT_EQ(bow.rHullY_X(0), stored(22));
    EXPECT_EQ(bow.rHullX_Y(stored(22)), 0);
    EXPECT_EQ(bow.rHullX_Y(-10), kNoPoint);
    CrossSection stern = make(5);
    stern.iPoint = stored(1);
    EXPECT_EQ(stern.rHullY_X(0.00001), stored(25));
    // Starts with rows, to show that a tip empties the list instead of leaving old points in it.
    Dou2Array list(5);
    stern.rtrnHullArray(list, 120);
    EXPECT_EQ(list.uBound(), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HullOutline, TooBigCornerHoldsTheSolvedArea)
{
    // d = 100, W = 300, k = 0, X_ip 200, Y_ip -50: P = (281.818, -72.727).
    CrossSection s = make(13, 100, 300, 0);
    s.xFirst = 281.8181818181818;
    s.yFirst = -72.72727272727272;
    EXPECT_NEAR(s.rHullX_Y(-72.72727272727272), 281.8181818181818, 1e-9);
    EXPECT_NEAR(s.rHullY_X(290), s.yFirst + (290 - s.xFirst) / (300 - s.xFirst) * -s.yFirst, 1e-9);
    Dou2Array list;
    s.rtrnHullArray(list, 120);
    // Half the section is 281.818 * (100 + 72.727) / 2 + 18.182 * 72.727 / 2 = 25000.
    EXPECT_NEAR(2 * polygonArea(list), 50000, 1e-6);

    // Flat bottom carried past W: P = (350, -100).
    CrossSection f = make(13, 100, 300, 0);
    f.xFirst = 350;
    f.yFirst = -100;
    EXPECT_EQ(f.rHullY_X(340), -100);
    EXPECT_EQ(f.rHullY_X(360), kNoPoint);
    EXPECT_NEAR(f.rHullX_Y(-100), 350, 1e-9);
    EXPECT_NEAR(f.rHullX_Y(-50), 325, 1e-9);
    EXPECT_NEAR(f.rHullY_X(f.rHullX_Y(-100)), -100, 1e-9);
    f.rtrnHullArray(list, 120);
    ASSERT_EQ(list.uBound(), 3);
    EXPECT_EQ(list.get1(2), 350);
    EXPECT_EQ(list.get2(2), -100);
}

TEST_F(HullOutline, FunctionAndListsAgreeAndHoldTheRequiredAreaAtEveryStation)
{
    solveTutor();
    int checked = 0;
    for (const CrossSection& s : kayak.XG->axXS) {
        // Tips have no point list to measure.
        if (s.iTypeBottom < 1 || s.iTypeBottom > 13 || s.iPoint == 0 || s.iPoint == stored(1))
            continue;
        ++checked;
        Dou2Array list;
        s.rtrnHullArray(list, 120);
        // Polygon of 117 arc points: the chord error stays below 0.05 %.
        EXPECT_NEAR(2 * polygonArea(list), s.rArea, 0.0005 * s.rArea + 1) << s.iPoint << " type " << s.iTypeBottom;
        for (int i = 1; i < list.uBound(); ++i) {
            const double x = list.get1(i), y = list.get2(i);
            // The margins keep clear of the keel corner and the waterline point, where a tiny
            // change of breadth can move the height a lot.
            if (x > s.rMinHalfKeel + 0.01 && x < s.rWatHalfWth - 0.01) {
                EXPECT_NEAR(s.rHullY_X(x), y, 0.01) << s.iPoint << " row " << i;
            }
            if (y < -0.01 && y > -s.rDraft + 0.01 && s.rHullX_Y(y) < s.rWatHalfWth - 0.01) {
                EXPECT_NEAR(s.rHullY_X(s.rHullX_Y(y)), y, 0.01) << s.iPoint << " row " << i;
            }
        }
    }
    // Guards against a pass in which the filter above skipped nearly every station.
    EXPECT_GT(checked, 300);
}

TEST_F(HullOutline, AnArcBottomsListHasThePointsAskedAllButThreeOnTheArc)
{
    // n points: the keel point, the keel corner, n - 3 on the arc, the
    // waterline point; on a concave arc (types 1 to 5) the first of them,
    // row 2, is the arc's point at its end angle.
    solveTutor();
    int checked = 0;
    for (const CrossSection& s : kayak.XG->axXS) {
        const bool concave = s.iTypeBottom >= 1 && s.iTypeBottom <= 5;
        const bool convex = s.iTypeBottom >= 7 && s.iTypeBottom <= 11;
        if (!(concave || convex) || s.iPoint == 0 || s.iPoint == stored(1) || std::fabs(s.rDraft) < 1e-10)
            continue;
        ++checked;
        // With 7 points the arc has rows 2 to 5, with 120 rows 2 to 118.
        for (int n : {120, 7}) {
            Dou2Array list;
            s.rtrnHullArray(list, n);
            ASSERT_EQ(list.uBound() + 1, n) << s.iPoint << " type " << s.iTypeBottom;
            EXPECT_EQ(list.get1(0), 0) << s.iPoint;
            EXPECT_EQ(list.get2(n - 1), 0) << s.iPoint;
            for (int i = 2; i <= n - 2; ++i) {
                const double off = std::hypot(list.get1(i) - s.xCenter, list.get2(i) - s.yCenter) - s.rRadius;
                EXPECT_NEAR(off, 0, 1e-6 * s.rRadius) << s.iPoint << " row " << i << " of " << n;
            }
            if (concave) {
                EXPECT_NEAR(list.get1(2), s.xCenter + s.rRadius * std::cos(s.angEnd), 1e-6 * s.rRadius) << s.iPoint;
                EXPECT_NEAR(list.get2(2), s.yCenter + s.rRadius * std::sin(s.angEnd), 1e-6 * s.rRadius) << s.iPoint;
            }
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace

namespace {

class DeckOutline : public HullOutline {
};

TEST_F(DeckOutline, WorkedValuesAndListsOnTheFunctions)
{
    CrossSection s = make(1);
    s.rSeamHt = 150;
    s.rDeckHt = 330;
    s.rSeamHalfWth = 290;
    // Half axes are 290 and 330 - 150 = 180: at half the breadth 150 + 180 * sqrt(0.75) = 305.885,
    // and at half the rise 290 * sqrt(0.75) = 251.147.
    EXPECT_NEAR(s.rEllipseDeckY_X(145), 305.88457268119896, 1e-9);
    EXPECT_NEAR(s.rEllipseDeckX_Y(240), 251.1473670974872, 1e-9);
    EXPECT_EQ(s.rEllipseDeckY_X(-0.000001), -99999);

    s.rDeckHt = 320;
    store(43, 5);
    EXPECT_NEAR(s.rBezierDeckY_X(145), 292.80, 0.005);

    s.rDeckHt = 250;
    cnIsotropic canvas;
    s.ProvideDeckArrayBezier(canvas);
    ASSERT_EQ(canvas.D2A.uBound(), 20);
    // Row 5 of 20 is a quarter along the curve. The figures fit a cubic through (290, 150), (290,
    // 200), (145, 250), (0, 250): 290 * 58.5 / 64 here, and 150 + 100 * 0.6875 at row 10.
    EXPECT_NEAR(canvas.D2A.get1(5), 265.078125, 1e-9);
    EXPECT_NEAR(canvas.D2A.get2(10), 218.75, 1e-9);
    s.ProvideDeckArrayEllipse(canvas);
    // Points are spaced by equal angles, so row 10 of 20 is at 45°: 290 * 0.70711 and 150 + 100 *
    // 0.70711.
    EXPECT_NEAR(canvas.D2A.get1(10), 205.06097, 1e-5);
    EXPECT_NEAR(canvas.D2A.get2(10), 220.71068, 1e-5);

    // The list's own size sets the spacing: 120 steps over 90° put row 1 at 0.75°.
    Dou2Array list(120);
    s.rtrnDeckArrayEllipse(list);
    EXPECT_NEAR(list.get1(1), 289.97515, 1e-5);
    EXPECT_EQ(list.get1(120), 0);
    for (int i = 1; i < 120; ++i)
        EXPECT_NEAR(s.rEllipseDeckY_X(list.get1(i)), list.get2(i), 1e-6);
    s.rtrnDeckArrayBezier(list);
    // The search settles on the searched coordinate: read each point through
    // the function whose argument moves fastest along the curve there.
    for (int i = 1; i < 120; ++i) {
        const double dy = std::fabs(s.rBezierDeckY_X(list.get1(i)) - list.get2(i));
        const double dx = std::fabs(s.rBezierDeckX_Y(list.get2(i)) - list.get1(i));
        EXPECT_LT(std::min(dx, dy), 0.05) << i;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeckOutline, BezierCanvasFormFollowsTheTipRule)
{
    CrossSection s = make(1);
    s.iPoint = 0;
    s.rSeamHalfWth = 100;
    s.rDeckHt = 200;
    cnIsotropic canvas;
    // At a tip the canvas form just leaves the buffer empty, while the list form reports the call;
    // the single message counted below is the list form's.
    s.ProvideDeckArrayBezier(canvas);
    EXPECT_EQ(canvas.D2A.uBound(), -1);
    Dou2Array list(10);
    s.rtrnDeckArrayBezier(list);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "CrossSection rtrnDeckArrayBezier was called at the tips of the boat which is unexpected.");
}

}  // namespace
