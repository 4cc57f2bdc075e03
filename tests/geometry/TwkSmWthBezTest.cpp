#include "geometry/TwkSmWthBez.h"
#include "support/DesignWriteFixture.h"

#include "SeamTweakFixture.h"
#include "geometry/Birdview.h"

#include <algorithm>
#include <cmath>

namespace {

enum {
    iLength = 1,
    iSeamLocMaxWth = 10,
    iSeamMaxWth = 11,
    iMinSeamHalf = 38,
    iTotSmWth = 53,
    iInUse = 58
};

class SeamTweak : public SeamTweakFixture {
protected:
    // Seven points on the tutor's seam: bow end, bow near, two free points,
    // the widest point, the stern near point, the stern end.
    void sevenPoints()
    {
        setPoints({{0, 0}, {28, 60}, {1000, 209}, {2000, 270}, {3200, 290}, {4973, 40}, {5000, 0}}, 4);
    }

    void expectRow(int i, double lx, double ly, double rx, double ry)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(twk().getCP_LtX(i), lx, 0.001);
        EXPECT_NEAR(twk().getCP_LtY(i), ly, 0.001);
        EXPECT_NEAR(twk().getCP_RtX(i), rx, 0.001);
        EXPECT_NEAR(twk().getCP_RtY(i), ry, 0.001);
    }

    double untweaked(int x) { return kayak.BV->rSeamWidthHalfAtPointOrig(x); }
};

}  // namespace

TEST_F(SeamTweak, KnifeControlPointsOfTheWorkedCurve)
{
    setPoints({{0, 0}, {3200, 290}, {5000, 0}}, 1);
    EXPECT_FALSE(twk().needToRecalcCP_TSW);
    ASSERT_EQ(twk().CP_LXY_RXY.uBound(), 2);
    expectRow(0, 0, 0, 1056, 95.7);
    expectRow(1, 2139.726, 290, 3801.629, 290);
    expectRow(2, 4406, 95.7, 5000, 0);
}

TEST_F(SeamTweak, KnifeEndsLieOnTheEndChordsAndTheWidestPointIsLevel)
{
    sevenPoints();
    // 0.33 of the end chord, not a third.
    expectRow(0, 0, 0, 28 * 0.33, 60 * 0.33);
    expectRow(6, 5000 - 27 * 0.33, 40 * 0.33, 5000, 0);
    EXPECT_DOUBLE_EQ(twk().getCP_LtY(4), 290.0);
    EXPECT_DOUBLE_EQ(twk().getCP_RtY(4), 290.0);
    EXPECT_LT(twk().getCP_LtX(4), 3200.0);
    EXPECT_GT(twk().getCP_RtX(4), 3200.0);

    // The widest point at an end levels that end's knife handle only, at
    // the bow and at the stern.
    setPoints({{0, 0}, {3200, 290}, {5000, 0}}, 0);
    expectRow(0, 0, 0, 1056, 0);
    expectRow(2, 4406, 95.7, 5000, 0);
    setPoints({{0, 0}, {3200, 290}, {5000, 0}}, 2);
    expectRow(0, 0, 0, 1056, 95.7);
    expectRow(2, 4406, 0, 5000, 0);

    // Two points: knife ends alone. One point: both controls on it.
    // A widest index just past the last point, or well past it, levels
    // nothing.
    for (const int wide : {2, 3, 5}) {
        SCOPED_TRACE(wide);
        setPoints({{0, 10}, {5000, 40}}, wide);
        expectRow(0, 0, 10, 1650, 19.9);
        expectRow(1, 3350, 30.1, 5000, 40);
    }
    setPoints({{0, 10}}, 0);
    expectRow(0, 0, 10, 0, 10);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(SeamTweak, ControlPointsAreLazy)
{
    // No points: nothing happens and the flag stays set.
    twk().reDoControlPoints();
    EXPECT_TRUE(twk().needToRecalcCP_TSW);

    sevenPoints();
    const double before = twk().getCP_LtY(2);
    twk().smWthY_Change(fixtureWrite(), 2, -1);
    EXPECT_EQ(twk().getSmWthY(2), 208);
    twk().calcAllControlPointsSmoothKnife();
    EXPECT_DOUBLE_EQ(twk().getCP_LtY(2), before);
    twk().reDoControlPoints();
    EXPECT_NE(twk().getCP_LtY(2), before);
}

TEST_F(SeamTweak, HalfWidthAtAStation)
{
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(100), -1.0);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), "Logical Error - CLASS: TwkSmWthBez * METHOD: rY_AtPointX asked for a seam "
                                       "width value when bezXY_SmWth not initialized");

    sevenPoints();
    twk().seamWidthPoints(fixtureWrite()).set2(0, 7);  // the design's end half width wins at the ends
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(0), 0.0);
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(5000), 0.0);
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(3200), 290.0);
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(2000), 270.0);
    const double between = twk().rY_AtPointX(1500);
    EXPECT_GT(between, 209.0);
    EXPECT_LT(between, 270.0);

    const struct {
        int x;
        const char* message;
    } refused[] = {
        {-1, "Logical Error - CLASS: TwkSmWthBez * METHOD: rY_AtPointX passed an invalid parameter (cannot be less "
             "than zero)"},
        {5001, "Logical Error - CLASS: TwkSmWthBez * METHOD: rY_AtPointX passed an invalid parameter (cannot be "
               "greater than the length of the kayak.)"},
    };
    for (const auto& r : refused) {
        EXPECT_DOUBLE_EQ(twk().rY_AtPointX(r.x), -1.0) << r.x;
        ASSERT_FALSE(dialogs.messages.isEmpty());
        EXPECT_EQ(dialogs.messages.last(), r.message);
    }

    // An odd greatest width halves exactly at its station.
    store(iSeamMaxWth, 581);
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(3200), 290.5);
}

TEST_F(SeamTweak, ASmallOvershootIsSnappedUnderTheHalfWidth)
{
    // The segment 2000..2600 runs straight in x; its two controls stand at one
    // height, so at 2300 it rises 0.75 of their lift above 290.
    const struct {
        double rise;
        double expected;
    } cases[] = {{0.4, 289.99}, {1.0, 291.0}, {0.0, 290.0}, {0.99, 289.99}};
    for (const auto& c : cases) {
        setPoints({{0, 0}, {2000, 290}, {2600, 290}, {3200, 290}, {5000, 0}}, 3);
        const double lift = 290 + c.rise / 0.75;
        twk().CP_LXY_RXY.set(1, 1800, lift, 2200, lift);
        twk().CP_LXY_RXY.set(2, 2400, lift, 2800, lift);
        EXPECT_NEAR(twk().rY_AtPointX(2300), c.expected, 1e-9) << c.rise;
    }
}

TEST_F(SeamTweak, TheBisectionEndsOnASegmentThatStallsInX)
{
    // The controls of the segment 2000..2600 at its far ends: x(t) stands
    // still at t = 0.5 (station 2300), where the bisection converges slowest.
    setPoints({{0, 0}, {2000, 250}, {2600, 270}, {3200, 290}, {5000, 0}}, 3);
    twk().CP_LXY_RXY.set(1, 1900, 250, 2600, 250);
    twk().CP_LXY_RXY.set(2, 2000, 270, 2700, 270);
    const double y = twk().rY_AtPointX(2300);
    EXPECT_NEAR(y, 260.0, 2.0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SeamTweak, AddingAPointIsCheckedAndRecomputesAtOnce)
{
    sevenPoints();
    const struct {
        int x, y;
    } refused[] = {{0, 10}, {5000, 10}, {3200, 100}, {2500, 291}, {2000, 200}, {-5, 10}, {5005, 10}};
    for (const auto& c : refused)
        EXPECT_EQ(twk().addSmWthPoint(fixtureWrite(), c.x, c.y), -1) << c.x << "," << c.y;
    EXPECT_EQ(twk().seamWidthPointCount(), 7);

    // As wide as the widest point is allowed; before it the widest point moves up.
    EXPECT_EQ(twk().addSmWthPoint(fixtureWrite(), 2500, 290), 4);
    EXPECT_EQ(twk().seamWidthPointCount(), 8);
    EXPECT_EQ(twk().fixWideIndex, 5);
    EXPECT_FALSE(twk().needToRecalcCP_TSW);
    EXPECT_EQ(twk().CP_LXY_RXY.uBound(), 7);
    EXPECT_DOUBLE_EQ(twk().getCP_LtY(5), 290.0);

    // After it the widest point stays.
    EXPECT_EQ(twk().addSmWthPoint(fixtureWrite(), 4000, 228), 6);
    EXPECT_EQ(twk().fixWideIndex, 5);
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(4000), 228.0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(SeamTweak, CrowdedStations)
{
    sevenPoints();
    EXPECT_FALSE(twk().isProposedLocationCrowdedTSW(1040));
    EXPECT_TRUE(twk().isProposedLocationCrowdedTSW(1039));
    EXPECT_TRUE(twk().isProposedLocationCrowdedTSW(961));
    EXPECT_FALSE(twk().isProposedLocationCrowdedTSW(960));
    twk().seamWidthPoints(fixtureWrite()).myRedim(-1);
    twk().setSeamWidthPointCount(fixtureWrite(), 0);
    for (int x : {-10, 0, 3200, 5000, 5010})
        EXPECT_TRUE(twk().isProposedLocationCrowdedTSW(x)) << x;
    EXPECT_FALSE(twk().isProposedLocationCrowdedTSW(1000));
}

TEST_F(SeamTweak, FixedPointsAndMovesWithinLimits)
{
    sevenPoints();
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(twk().isIndexFixed(i), i == 0 || i == 4 || i == 6) << i;

    twk().setChosenSmWthIndex(2);
    twk().chosenSmWth_WidthChange(fixtureWrite(), 20, 10, 220);
    EXPECT_EQ(twk().getChosenSmWthY(), 220);
    EXPECT_FALSE(twk().needToRecalcCP_TSW);
    twk().chosenSmWth_LocationChange(fixtureWrite(), -100, 968, 1960);
    EXPECT_EQ(twk().getChosenSmWthX(), 968);
    twk().chosenSmWth_LocationChange(fixtureWrite(), 10, 1000, 990);
    EXPECT_EQ(twk().getChosenSmWthX(), 968);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "LogicalError - CLASS: TwkSmWthBez * METHOD: chosenSmWth_LocationChange");
    twk().chosenSmWth_WidthChange(fixtureWrite(), 10, 300, 290);
    EXPECT_EQ(dialogs.messages.last(), "LogicalError - CLASS: TwkSmWthBez * METHOD: chosenSmWth_WidthChange");

    twk().setChosenSmWthIndex(-1);
    dialogs.messages.clear();
    twk().chosenSmWth_WidthChange(fixtureWrite(), 10, 0, 300);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(twk().getChosenSmWthX(), 1999999999);
    EXPECT_EQ(twk().getChosenSmWthY(), 1999999999);
    EXPECT_EQ(dialogs.messages,
              QStringList({"Logical Error - CLASS: TwkSmWthBez * METHOD: getChosenSmWthX",
                           "Logical Error - CLASS: TwkSmWthBez * METHOD: getChosenSmWthY"}));
}

TEST_F(SeamTweak, NearEndLimitsAndFundamentals)
{
    EXPECT_FALSE(twk().isFixedPointsMatchFundamentals());
    twk().setNearPointBoundaries();
    EXPECT_EQ(twk().npBowMinX, 5);
    EXPECT_EQ(twk().npBowMaxX, 50);
    EXPECT_EQ(twk().npSternMinX, 4950);
    EXPECT_EQ(twk().npSternMaxX, 4995);

    sevenPoints();
    EXPECT_TRUE(twk().isFixedPointsMatchFundamentals());
    for (const auto& change : {std::pair<int, int>{iLength, 5100}, {iSeamLocMaxWth, 3100}, {iSeamMaxWth, 600},
                               {iMinSeamHalf, 5}}) {
        const int kept = stored(change.first);
        store(change.first, change.second);
        EXPECT_FALSE(twk().isFixedPointsMatchFundamentals()) << change.first;
        store(change.first, kept);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SeamTweak, AnOddSeamWidthKeepsItsProposedCurve)
{
    store(iSeamMaxWth, 581);
    twk().initialValuesProposed(fixtureWrite());
    EXPECT_EQ(twk().getSmWthY(twk().fixWideIndex), 290);
    EXPECT_TRUE(twk().isFixedPointsMatchFundamentals());
}

TEST_F(SeamTweak, TheTutorsProposedInitialPoints)
{
    twk().initialValuesProposed(fixtureWrite());
    EXPECT_EQ(twk().npBowMinX, 5);
    EXPECT_EQ(twk().npSternMaxX, 4995);

    const int n = twk().seamWidthPointCount();
    ASSERT_GE(n, 6);
    EXPECT_LE(n, 5 + TwkSmWthBez::maxRefinementPasses);
    ASSERT_EQ(twk().seamWidthPoints().uBound(), n - 1);
    EXPECT_EQ(twk().getChosenSmWthIndex(), -1);
    EXPECT_FALSE(twk().needToRecalcCP_TSW);
    EXPECT_EQ(twk().CP_LXY_RXY.uBound(), n - 1);

    // The five first points: the ends, the near points at 27.5 and 4972.5
    // rounded, and the widest point.
    EXPECT_EQ(twk().getSmWthX(0), 0);
    EXPECT_EQ(twk().getSmWthY(0), 0);
    EXPECT_EQ(twk().getSmWthX(1), 28);
    EXPECT_EQ(twk().getSmWthX(n - 2), 4973);
    EXPECT_EQ(twk().getSmWthX(n - 1), 5000);
    EXPECT_EQ(twk().getSmWthY(n - 1), 0);
    EXPECT_EQ(twk().getSmWthX(twk().fixWideIndex), 3200);
    EXPECT_EQ(twk().getSmWthY(twk().fixWideIndex), 290);

    // Every point lies on the untweaked seam, rounded; the added ones at
    // whole 10 mm stations at least 40 mm from their neighbours.
    for (int i = 0; i < n; ++i) {
        const int x = twk().getSmWthX(i);
        SCOPED_TRACE(x);
        EXPECT_EQ(twk().getSmWthY(i), std::lround(untweaked(x)));
        if (i > 0) {
            EXPECT_GT(x, twk().getSmWthX(i - 1));
        }
        if (i >= 2 && i <= n - 3 && i != twk().fixWideIndex) {
            EXPECT_EQ(x % 10, 0);
            EXPECT_GE(x - twk().getSmWthX(i - 1), 40);
            EXPECT_GE(twk().getSmWthX(i + 1) - x, 40);
        }
    }
    // The refinement stopped once the curve kept within 3 mm of the seam.
    for (int x = 10; x < 5000; x += 10)
        ASSERT_NEAR(twk().rY_AtPointX(x), untweaked(x), 3.0) << x;

    EXPECT_TRUE(twk().isFixedPointsMatchFundamentals());
    EXPECT_TRUE(twk().rsPointsFault().isEmpty());
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();

    // Asking again with points only resets the limits.
    const Int2Array kept = twk().seamWidthPoints();
    twk().npBowMinX = 0;
    twk().initialValuesProposed(fixtureWrite());
    EXPECT_TRUE(kept.rfSameAsAnother(twk().seamWidthPoints()));
    EXPECT_EQ(twk().npBowMinX, 5);
}

TEST_F(SeamTweak, TheProposalEndsWhenTheWorstStationIsRefused)
{
    // Ends wider than the widest point: the seam between them stands above
    // 290 mm, where no point may go, so the worst station is refused again
    // and again while the curve still strays 3 mm or more from the seam.
    store(iMinSeamHalf, 300);
    twk().initialValuesProposed(fixtureWrite());
    EXPECT_EQ(twk().seamWidthPointCount(), 5);
    double worst = 0.0;
    for (int x = 10; x < 5000; x += 10) {
        if (!twk().isProposedLocationCrowdedTSW(x))
            worst = std::max(worst, std::abs(twk().rY_AtPointX(x) - untweaked(x)));
    }
    EXPECT_GE(worst, 3.0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(SeamTweak, OnlyAHullLongerThan30300MmBeepsDuringTheProposal)
{
    store(iLength, 31000);
    store(iSeamLocMaxWth, 15000);
    twk().initialValuesProposed(fixtureWrite());
    EXPECT_GE(dialogs.beeps, 1);
    EXPECT_TRUE(twk().rsPointsFault().isEmpty());
}

TEST_F(SeamTweak, PointsFromAFileAreChecked)
{
    sevenPoints();
    EXPECT_TRUE(twk().rsPointsFault().isEmpty());
    // Each fault names the point and its station, as a designer finds it in
    // the tweak window.
    const struct {
        int row, station;
        const char* fault;
    } broken[] = {
        {3, 900, "point 4 stands at station 90 cm, not behind point 3 at station 100 cm"},
        {6, 5100, "point 7 stands at station 510 cm, outside the hull (0 to 500 cm)"},
        {6, 4990, "the end points are missing (the last, point 7, stands at station 499 cm, and the hull is 500 cm "
                  "long)"},
        {0, 10, "the end points are missing (the first stands at station 1 cm, not at the bow)"},
        {4, 3100, "no inner point stands at the seam's greatest width, station 320 cm"},
    };
    for (const auto& b : broken) {
        sevenPoints();
        twk().seamWidthPoints(fixtureWrite()).set1(b.row, b.station);
        EXPECT_EQ(twk().rsPointsFault().toStdString(), std::string(b.fault));
    }
    sevenPoints();
    twk().setSeamWidthPointCount(fixtureWrite(), 6);
    EXPECT_EQ(twk().rsPointsFault().toStdString(), "the design counts 6 points where 7 are given");
    setPoints({{0, 0}, {5000, 0}}, 0);
    EXPECT_EQ(twk().rsPointsFault().toStdString(), "2 points are given, fewer than the 3 a curve needs");
}

TEST_F(SeamTweak, TheCurveHoldsItsProposalOnlyWhileItsPointsAreThoseProposed)
{
    const struct {
        const char* what;
        QList<std::pair<int, int>> points;
        bool countedNone;  // the points stay, their count set to 0
        bool moved;        // a point moved after the proposal was kept
        bool holds;
    } cases[] = {
        {"no points, none proposed", {}, false, false, false},
        {"one point, proposed", {{3200, 290}}, false, false, true},
        {"three points, proposed", {{1000, 200}, {3200, 290}, {4500, 150}}, false, false, true},
        {"three points, one moved since", {{1000, 200}, {3200, 290}, {4500, 150}}, false, true, false},
        {"one point proposed, counted as none", {{3200, 290}}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setPoints(c.points, c.points.isEmpty() ? -1 : 0);
        twk().keepAsProposal();
        if (c.countedNone)
            twk().setSeamWidthPointCount(fixtureWrite(), 0);
        if (c.moved)
            twk().seamWidthPoints(fixtureWrite()).set2(1, 280);
        EXPECT_EQ(twk().holdsItsProposal(), c.holds);
    }
}
