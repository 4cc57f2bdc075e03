#include "geometry/TwkRckBez.h"
#include "support/DesignWriteFixture.h"

#include "RockerTweakFixture.h"
#include "core/OutOfMemory.h"
#include "geometry/UpToDateManager.h"
#include "support/ChildProcess.h"
#include "support/FailingAllocations.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

class RockerTweak : public RockerTweakFixture {
protected:
    void expectRow(int i, double lx, double ly, double rx, double ry)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(twk().getCP_LtX(i), lx, 0.001);
        EXPECT_NEAR(twk().getCP_LtY(i), ly, 0.001);
        EXPECT_NEAR(twk().getCP_RtX(i), rx, 0.001);
        EXPECT_NEAR(twk().getCP_RtY(i), ry, 0.001);
    }
};

}  // namespace

TEST_F(RockerTweak, SmoothControlPointsMatchTheWorkedCurves)
{
    setPoints({{0, 0}, {1000, -100}, {2000, 0}}, 0, 1, 0);
    expectRow(0, 0, 0, 0, -33);
    expectRow(1, 668.354, -100, 1331.646, -100);
    expectRow(2, 2000, -33, 2000, 0);

    setPoints({{0, 200}, {500, 20}, {2000, -100}, {4000, 150}}, 0, 2, 0);
    expectRow(0, 0, 200, 0, 140.6);
    expectRow(1, 327.382, 50.927, 988.798, -67.576);
    expectRow(2, 1503.834, -100, 2664.580, -100);
    expectRow(3, 4000, 67.5, 4000, 150);
}

TEST_F(RockerTweak, ControlPointsAreLazyAndAnEmptyCurveComputesNothing)
{
    EXPECT_TRUE(twk().isNeedToRecalcCP());
    twk().reDoControlPoints();
    EXPECT_TRUE(twk().isNeedToRecalcCP());

    setPoints({{0, 0}, {1000, -100}, {2000, 0}}, 0, 1, 0);
    const double before = twk().getCP_LtX(1);
    twk().rockY_Change(fixtureWrite(), 1, 50);
    twk().calcAllControlPointsSmooth();
    EXPECT_DOUBLE_EQ(twk().getCP_LtX(1), before);
    EXPECT_EQ(twk().getRockY(1), -50);
}

TEST_F(RockerTweak, FixedPointsAndProtectedRemovals)
{
    nineTutorPoints();
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(twk().isIndexFixed(i), i % 2 == 0) << i;

    for (int i : {-1, 1, 2, 4, 6, 7}) {
        twk().setChosenRockIndex(i);
        twk().removeChosenRockerPoint(fixtureWrite());
        EXPECT_EQ(twk().rockPointCount(), 9) << i;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RockerTweak, RemovingAFreePointKeepsTheFixedIndicesRight)
{
    nineTutorPoints();
    store(iInUse, 1);
    setPoints({{0, 330}, {40, 280}, {200, 0}, {1000, -100}, {1500, -125}, {2700, -140}, {4000, -80}, {4950, 0},
               {4990, 150}, {5000, 180}},
              2, 5, 7);
    twk().setChosenRockIndex(4);  // between the entry point and the low point
    twk().removeChosenRockerPoint(fixtureWrite());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    EXPECT_EQ(twk().rockPointCount(), 9);
    EXPECT_EQ(twk().getChosenRockIndex(), -1);
    EXPECT_EQ(twk().fixEntryIndex, 2);
    EXPECT_EQ(twk().fixLowIndex, 4);
    EXPECT_EQ(twk().fixLeaveIndex, 6);
    EXPECT_EQ(stored(iTotRock), 9);
    EXPECT_EQ(stored(iInUse), 1);
    EXPECT_TRUE(twk().isFixedPointsMatchFundamentals());

    // Without its last free point the curve would dip below the deepest
    // draft: the removal is refused and the curve stays whole.
    twk().setChosenRockIndex(5);
    twk().removeChosenRockerPoint(fixtureWrite());
    EXPECT_EQ(twk().rockPointCount(), 9);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Point not removed: the rocker reaches below the deepest draft -- Location: "));
}

TEST_F(RockerTweak, AddingAPointIsCheckedAndRecomputesAtOnce)
{
    nineTutorPoints();
    struct Case {
        int x, y;
    };
    for (const Case c : {Case{0, 100}, Case{5000, 100}, Case{200, 50}, Case{2700, -50}, Case{4950, 50},
                         Case{100, 0}, Case{100, 330}, Case{2000, 0}, Case{2000, -140}, Case{4960, -1},
                         Case{1000, -50}}) {
        EXPECT_EQ(twk().addRockerPoint(fixtureWrite(), c.x, c.y), -1) << c.x << "," << c.y;
    }
    EXPECT_EQ(twk().rockPointCount(), 9);

    const int k = twk().addRockerPoint(fixtureWrite(), 100, 40);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(twk().rockPointCount(), 10);
    EXPECT_EQ(twk().fixEntryIndex, 3);
    EXPECT_EQ(twk().fixLowIndex, 5);
    EXPECT_EQ(twk().fixLeaveIndex, 7);
    EXPECT_FALSE(twk().isNeedToRecalcCP());
    EXPECT_EQ(twk().CP_LXY_RXY.uBound(), 9);

    EXPECT_EQ(twk().addRockerPoint(fixtureWrite(), 3500, -120), 6);
    EXPECT_EQ(twk().fixLowIndex, 5);
    EXPECT_EQ(twk().fixLeaveIndex, 8);
}

TEST_F(RockerTweak, CrowdingDistancesByRegion)
{
    nineTutorPoints();
    const int enter = stored(iEnter);
    EXPECT_TRUE(twk().isProposedLocationCrowded(enter - 19));
    EXPECT_FALSE(twk().isProposedLocationCrowded(enter - 20 - 60));
    EXPECT_TRUE(twk().isProposedLocationCrowded(1000 + 29));
    EXPECT_FALSE(twk().isProposedLocationCrowded(1000 + 30));
    for (int x : {-5, 0, stored(iLength), enter, stored(iRockLocMaxDrft), stored(iLeave)})
        EXPECT_TRUE(twk().isProposedLocationCrowded(x)) << x;
}

TEST_F(RockerTweak, MovingTheChosenPointKeepsToItsLimits)
{
    nineTutorPoints();
    twk().setChosenRockIndex(7);
    // Above the most the limits give, the point stays where it is on Up and
    // comes down to the most on Down.
    twk().chosenRockHeightChange(fixtureWrite(), 10, 1, 35);
    EXPECT_EQ(twk().getChosenRockY(), 150);
    twk().chosenRockHeightChange(fixtureWrite(), -10, 1, 35);
    EXPECT_EQ(twk().getChosenRockY(), 35);
    twk().rockPoints(fixtureWrite()).set2(7, 5);
    twk().chosenRockHeightChange(fixtureWrite(), -10, 1, 35);
    EXPECT_EQ(twk().getChosenRockY(), 1);
    twk().chosenRockHeightChange(fixtureWrite(), -10, 40, 35);
    EXPECT_EQ(twk().getChosenRockY(), 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "LogicalError - CLASS: TwkRckBez * METHOD: chosenRockHeightChange");

    twk().setChosenRockIndex(-1);
    EXPECT_EQ(twk().getChosenRockX(), 1999999999);
    EXPECT_EQ(dialogs.messages.last(), "Logical Error - CLASS: TwkRckBez * METHOD: getChosenRockX");
}

TEST_F(RockerTweak, HeightAtAStation)
{
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(0), -1.0);
    EXPECT_EQ(dialogs.messages.last(),
              "Logical Error - CLASS: TwkRckBez * METHOD: rY_AtPointX asked for a rocker value when BezXY_Rock not "
              "initialized");

    nineTutorPoints();
    twk().rockPoints(fixtureWrite()).set2(0, 300);  // the design's seam height wins at the ends
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(0), 330.0);
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(5000), 180.0);
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(1000), -100.0);
    const double mid = twk().rY_AtPointX(1800);
    EXPECT_LT(mid, -100.0);
    EXPECT_GT(mid, -140.0);
    EXPECT_FALSE(twk().isLastLookupFailed());

    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(-1), -1.0);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(),
              "Logical Error - CLASS: TwkRckBez * METHOD: rY_AtPointX passed an invalid parameter (cannot be less "
              "than zero)");
    EXPECT_TRUE(twk().isLastLookupFailed());
    EXPECT_DOUBLE_EQ(twk().rY_AtPointX(5001), -1.0);
}

// The heights evaluated between points, in each band of the hull: ahead of
// Enter and aft of Leave a height less than 1 mm below the waterline is
// lifted to 0.01 above it; between them a height less than 1 mm above the
// waterline drops to 0.01 below it, and one less than 1 mm below the
// deepest draft rises to 0.01 above that draft. The tests are strict, and
// the bands' first stations (Enter, Leave) belong to the band they begin.
// Each segment is a straight line, its control points at its thirds, so a
// station's evaluated height is read off the line (within 0.002 mm).
TEST_F(RockerTweak, EachBandAdjustsTheHeightsJustAcrossItsLimits)
{
    store(iLength, 5000);
    store(iEnter, 200);
    store(iLeave, 4950);
    store(iRockMaxDrft, 140);
    setPoints({{0, 330}, {100, 10}, {150, 0}, {190, 2}, {200, -2}, {1000, 10}, {1100, -10}, {2600, -130},
               {2700, -150}, {3000, -130}, {4900, 10}, {4940, 2}, {4950, -2}, {4990, 18}, {5000, 180}},
              4, 8, 12);
    for (int i = 0; i + 1 < twk().rockPointCount(); ++i) {
        const double x0 = twk().rockPoints().get1(i), y0 = twk().rockPoints().get2(i);
        const double x1 = twk().rockPoints().get1(i + 1), y1 = twk().rockPoints().get2(i + 1);
        twk().CP_LXY_RXY.set3(i, x0 + (x1 - x0) / 3);
        twk().CP_LXY_RXY.set4(i, y0 + (y1 - y0) / 3);
        twk().CP_LXY_RXY.set1(i + 1, x1 - (x1 - x0) / 3);
        twk().CP_LXY_RXY.set2(i + 1, y1 - (y1 - y0) / 3);
    }
    const struct {
        int station;
        double line;   // the straight segment's height there
        double shown;  // the height after the band's rule
    } cases[] = {
        // Ahead of Enter: 100..150 falls 10 to 0, 150..190 rises 0 to 2,
        // 190..200 falls 2 to -2.
        {102, 9.6, 9.6},
        {148, 0.4, 0.4},
        {152, 0.1, 0.1},
        {196, -0.4, 0.01},  // less than 1 below the waterline: lifted
        {198, -1.2, -1.2},
        {199, -1.6, -1.6},
        // From Enter on, the band between: 200..1000 rises -2 to 10.
        {200, -2.0, -2.0},  // a point's own height, never adjusted
        {220, -1.7, -1.7},
        {300, -0.5, -0.5},
        {350, 0.25, -0.01},  // less than 1 above the waterline: dropped
        {380, 0.7, -0.01},
        {410, 1.15, 1.15},
        // 1000..1100 falls 10 to -10.
        {1044, 1.2, 1.2},
        {1046, 0.8, -0.01},
        {1049, 0.2, -0.01},
        {1051, -0.2, -0.2},
        // Round the deepest draft 140: 2600..2700 falls -130 to -150,
        // 2700..3000 rises -150 to -130.
        {2645, -139.0, -139.0},
        {2651, -140.2, -139.99},  // less than 1 below the draft: raised
        {2654, -140.8, -139.99},
        {2656, -141.2, -141.2},
        {2690, -148.0, -148.0},
        {2730, -148.0, -148.0},
        {2830, -141.333, -141.333},
        {2847, -140.2, -139.99},
        {2849, -140.067, -139.99},
        // 4900..4940 falls 10 to 2, 4940..4950 falls 2 to -2: still between.
        {4920, 6.0, 6.0},
        {4944, 0.4, -0.01},
        {4946, -0.4, -0.4},
        // From Leave on, the band aft: 4950..4990 rises -2 to 18.
        {4950, -2.0, -2.0},
        {4951, -1.5, -1.5},
        {4953, -0.5, 0.01},  // less than 1 below the waterline: lifted
        {4955, 0.5, 0.5},
        {4980, 13.0, 13.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "station " << c.station);
        EXPECT_NEAR(twk().rY_AtPointX(c.station), c.shown, 0.002) << "on the line " << c.line;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(RockerTweak, AFailedHeightNeverBecomesADraft)
{
    store(iInUse, 1);
    const double untweaked = kayak.SV->rDraftAtPointOrig(1000);
    dialogs.messages.clear();
    // No points: the curve reports once and the untweaked rocker answers.
    EXPECT_DOUBLE_EQ(kayak.SV->rDraftAtPoint(1000), untweaked);
    EXPECT_EQ(dialogs.messages.size(), 1);

    nineTutorPoints();
    EXPECT_DOUBLE_EQ(kayak.SV->rDraftAtPoint(1000), 100.0);
    EXPECT_DOUBLE_EQ(kayak.SV->rDraftAtPoint(0), -330.0);
}

TEST_F(RockerTweak, ProposalFollowsTheUntweakedRockerAndEnds)
{
    twk().initialValuesProposed(fixtureWrite());
    EXPECT_EQ(twk().npBowMinX, 5);
    EXPECT_EQ(twk().npBowMaxX, 50);
    EXPECT_EQ(twk().npBowMinY, 1);
    EXPECT_EQ(twk().npBowMaxY, 320);
    EXPECT_EQ(twk().npSternMinX, 4955);
    EXPECT_EQ(twk().npSternMaxX, 4995);
    EXPECT_EQ(twk().npSternMinY, 1);
    EXPECT_EQ(twk().npSternMaxY, 170);

    const int n = twk().rockPointCount();
    ASSERT_GE(n, 9);
    EXPECT_LE(n, 9 + TwkRckBez::maxRefinementPasses);
    EXPECT_EQ(twk().rockPoints().uBound(), n - 1);
    for (int x : {0, 28, 200, 240, 2700, 4910, 4950, 4975, 5000})
        EXPECT_GE(twk().rockPoints().findValue(1, x), 0) << x;
    EXPECT_EQ(twk().fixEntryIndex, 2);
    EXPECT_EQ(twk().getRockX(twk().fixLowIndex), 2700);
    EXPECT_EQ(twk().fixLeaveIndex, n - 3);
    EXPECT_EQ(twk().getChosenRockIndex(), -1);
    EXPECT_TRUE(twk().isFixedPointsMatchFundamentals());
    EXPECT_TRUE(twk().rsPointsFault().isEmpty());

    // Asking again with points only resets the boxes.
    twk().initialValuesProposed(fixtureWrite());
    EXPECT_EQ(twk().rockPointCount(), n);

    store(iEnter, 36);
    EXPECT_FALSE(twk().isFixedPointsMatchFundamentals());
    twk().setNearPointBoundaries();
    EXPECT_EQ(twk().npBowMaxX, 31);
}

TEST_F(RockerTweak, RuleCodesAndLocations)
{
    nineTutorPoints();
    int location = -7;
    EXPECT_EQ(twk().whichRuleViolated(location), 0);
    EXPECT_EQ(location, -7);

    // A free point in the middle lifted above the waterline.
    twk().rockPoints(fixtureWrite()).set2(3, 20);
    twk().reDoControlPoints();
    EXPECT_EQ(twk().whichRuleViolated(location), 8);
    EXPECT_GT(location, 20);
    EXPECT_LE(location, 100);

    // A free point driven below the deepest draft.
    nineTutorPoints();
    twk().rockPoints(fixtureWrite()).set2(5, -200);
    twk().reDoControlPoints();
    EXPECT_EQ(twk().whichRuleViolated(location), 7);
}

TEST(RockerTweakAlone, AFailedRuleCheckIsNotAPass)
{
    ScriptedDialogService dialogs;
    TwkRckBez lone;  // no design to read
    int location = 5;
    EXPECT_EQ(lone.whichRuleViolated(location), TwkRckBez::failedCheck);
    EXPECT_EQ(location, 5);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(),
              "--- Exception ---\nCLASS: TwkRckBez\nMETHOD: whichRuleViolated\nTwkRckBez.whichRuleViolated");
}

TEST_F(RockerTweak, CurvatureCombCountsAndLengths)
{
    nineTutorPoints();
    twk().createCurveHair();
    ASSERT_EQ(twk().curveHair.uBound(), 480);
    EXPECT_NEAR(twk().curveHair.get1(60), 40, 1e-6);
    EXPECT_NEAR(twk().curveHair.get1(480), 5000, 1e-6);
    twk().calcDistanceHairToBow();
    const double length = twk().curveHair.get8(480);
    EXPECT_DOUBLE_EQ(twk().curveHair.get8(0), 0.0);
    for (int i = 1; i <= 480; ++i)
        ASSERT_GE(twk().curveHair.get8(i), twk().curveHair.get8(i - 1));

    const Dou8Array copy = twk().curveHair;
    twk().calcDistanceBetweenHair_();
    EXPECT_NEAR(twk().approxTotalLengthLine_(), length, 1e-6);
    twk().curveHair = copy;

    twk().selectActualHair(900);
    twk().calcCircumcircleData();
    const int hairs = twk().curveHair.uBound() + 1;
    EXPECT_GT(hairs, 50);
    EXPECT_LE(hairs, 59);
    for (int i = 0; i < hairs; ++i) {
        ASSERT_TRUE(std::isfinite(twk().curveHair.get5(i)));
        ASSERT_TRUE(std::isfinite(twk().curveHair.get6(i)));
        if (i > 0) {
            ASSERT_GT(twk().curveHair.get8(i), twk().curveHair.get8(i - 1));
        }
    }

    twk().createCurveHair();
    twk().calcDistanceHairToBow();
    twk().selectActualHair(9);
    twk().calcCircumcircleData();
    EXPECT_EQ(twk().curveHair.uBound(), -1);
}

TEST_F(RockerTweak, TheCombHasAHairForEachInnerTargetOfItsParts)
{
    // Nine points sample into 8 x 60 + 1 = 481 rows: at most 481 / 8 = 60
    // parts, and at most one part to each 5 pixels of the drawing; the
    // hairs stand at the k - 1 inner part ends.
    const struct {
        int width, hairs;
    } cases[] = {
        {900, 59},  // 180 parts by the width: the samples hold it to 60
        {300, 59},  // both limits 60
        {299, 58},  // 59 parts by the width
        {250, 49},
        {10, 1},
        {9, 0},  // one part: no inner end
    };
    for (const auto& c : cases) {
        nineTutorPoints();
        twk().createCurveHair();
        ASSERT_EQ(twk().curveHair.uBound(), 480);
        twk().calcDistanceHairToBow();
        twk().selectActualHair(c.width);
        twk().calcCircumcircleData();
        EXPECT_EQ(twk().curveHair.uBound() + 1, c.hairs) << c.width;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The comb the Curve Analysis button draws, each of its allocations failing
// in turn, the C library's (those of Qt's lists) among them: the comb is
// drawn whole, or it stops and one box tells the want of memory in the
// machine's words; never a write through the null pointer a list was handed.
TEST_F(RockerTweak, ACombShortOfMemoryIsToldInTheMachinesWordsAtEveryAllocation)
{
    nineTutorPoints();
    const auto comb = [this] {
        twk().createCurveHair();
        twk().calcDistanceHairToBow();
        twk().selectActualHair(900);
        twk().calcCircumcircleData();
    };
    FailingAllocations::count(0, true);
    comb();
    const long allocations = FailingAllocations::stop();
    // The comb over 900 pixels of 481 samples keeps one hair short of
    // min(900 / 5, 481 / 8) = 60.
    const int hairs = twk().curveHair.uBound() + 1;
    ASSERT_EQ(hairs, 59);
    ASSERT_GT(allocations, 3);
    for (long n = 1; n <= allocations; ++n) {
        const int result = ChildProcess::run([] { return alarm(60), true; }, [&] {
            dialogs.messages.clear();
            FailingAllocations::count(n, true);
            comb();
            FailingAllocations::stop();
            if (dialogs.messages.isEmpty())
                return twk().curveHair.uBound() + 1 == hairs ? 0 : 1;
            const bool inWords = dialogs.messages == QStringList{OutOfMemory::commandTold()};
            if (!inWords)
                std::fprintf(stderr, "allocation %ld: %s\n", n, qPrintable(dialogs.messages.join(" | ")));
            return inWords ? 0 : 2;
        });
        EXPECT_EQ(result, 0) << "allocation " << n << " of " << allocations
                             << " (1: no box, the comb not whole; 2: told otherwise; -1: by a signal)";
    }
}

TEST_F(RockerTweak, CollinearSamplesGiveAHairOfNoLength)
{
    // One level segment: the anchors and their controls all at one height.
    setPoints({{0, -50}, {1000, -50}}, 0, 0, 0);
    twk().createCurveHair();
    twk().calcDistanceHairToBow();
    twk().selectActualHair(900);
    twk().calcCircumcircleData();
    ASSERT_GT(twk().curveHair.uBound(), 0);
    for (int i = 0; i <= twk().curveHair.uBound(); ++i) {
        EXPECT_DOUBLE_EQ(twk().curveHair.get5(i), twk().curveHair.get1(i));
        EXPECT_DOUBLE_EQ(twk().curveHair.get6(i), twk().curveHair.get2(i));
    }
}

TEST_F(RockerTweak, CommitKeepsBrokenPointsButTakesThemOutOfForce)
{
    nineTutorPoints();
    store(iInUse, 1);
    kayak.UM->allXS_Up2D = true;
    twk().rockPoints(fixtureWrite()).set2(3, 20);
    twk().reDoControlPoints();
    kayak.SV->rockerProfileTransferToNowCore(fixtureWrite());
    EXPECT_EQ(stored(iInUse), 0);
    EXPECT_EQ(stored(iTotRock), 9);
    EXPECT_EQ(twk().rockPointCount(), 9);
    EXPECT_FALSE(kayak.UM->allXS_Up2D);
    EXPECT_EQ(dialogs.beeps, 1);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.messages.last().startsWith(
        "Rocker tweak not in use: the rocker rises above the waterline between entry and leave -- Location: "))
        << dialogs.messages.last().toStdString();

    nineTutorPoints();
    dialogs.beeps = 0;
    kayak.SV->rockerProfileTransferToNowCore(fixtureWrite());
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(stored(iTotRock), 9);
}

TEST_F(RockerTweak, PointsFromAFileAreChecked)
{
    nineTutorPoints();
    EXPECT_TRUE(twk().rsPointsFault().isEmpty());
    twk().rockPoints(fixtureWrite()).set1(3, 100);  // before the entry point
    EXPECT_FALSE(twk().rsPointsFault().isEmpty());
    nineTutorPoints();
    twk().rockPoints(fixtureWrite()).set1(4, 2600);  // the low point is gone from its station
    EXPECT_FALSE(twk().rsPointsFault().isEmpty());
    twk().setRockPointCount(fixtureWrite(), 3);
    EXPECT_FALSE(twk().rsPointsFault().isEmpty());
}

namespace {

// A curve that always lies far from the untweaked rocker, so the proposal's
// refinement never reaches its 5 mm, and whose additions the test decides.
class StrayCurve : public TwkRckBez {
public:
    explicit StrayCurve(Kayak* owner, bool accept)
        : TwkRckBez(owner)
        , accept(accept)
    {
    }
    double rY_AtPointX(int) override { return 100.0; }
    // An accepted addition changes nothing, so the same station comes up again.
    int addRockerPoint(const DesignWrite&, int, int) override
    {
        ++additions;
        return accept ? 5 : -1;
    }
    bool accept;
    int additions = 0;
};

}  // namespace

TEST_F(RockerTweak, TheRefinementEndsWhenItCannotGetCloser)
{
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept);
        auto curve = std::make_unique<StrayCurve>(&kayak, accept);
        StrayCurve& c = *curve;
        kayak.SV->rockerTwk = std::move(curve);
        c.initialValuesProposed(fixtureWrite());
        // A refused addition ends it at once; otherwise the passes are capped.
        EXPECT_EQ(c.additions, accept ? TwkRckBez::maxRefinementPasses : 1);
        EXPECT_EQ(c.rockPointCount(), 9);
    }
}

namespace {

// A curve whose controls on both sides of the join at 970 mm make the
// segment ending there overshoot its end point by a rounding error.
class JoinRoundingCurve : public TwkRckBez {
public:
    using TwkRckBez::TwkRckBez;
    double getCP_RtX(int i) override { return i == 2 ? 285.4213696875655 : TwkRckBez::getCP_RtX(i); }
    double getCP_LtX(int i) override { return i == 3 ? 890.7580292833832 : TwkRckBez::getCP_LtX(i); }
};

// A curve whose control point computation fails.
class FailingControls : public TwkRckBez {
public:
    using TwkRckBez::TwkRckBez;
    void calcAllControlPointsSmooth() override { throw std::runtime_error("no controls"); }
};

}  // namespace

TEST_F(RockerTweak, RoundingAtASegmentJoinIsNoLoop)
{
    JoinRoundingCurve curve(&kayak);
    curve.rockPoints(fixtureWrite()).myRedim(-1);
    for (const auto& [x, y] : {std::pair{0, 330}, {40, 280}, {200, 0}, {970, -100}, {2700, -140}, {4000, -80},
                               {4950, 0}, {4990, 150}, {5000, 180}})
        curve.rockPoints(fixtureWrite()).append(x, y);
    curve.setRockPointCount(fixtureWrite(), 9);
    curve.fixEntryIndex = 2;
    curve.fixLowIndex = 4;
    curve.fixLeaveIndex = 6;
    curve.reDoControlPoints();
    ASSERT_GT(curve.segment(3).x(1.0), 970.0);

    int location = -7;
    EXPECT_EQ(curve.whichRuleViolated(location), TwkRckBez::noRuleBroken);
    EXPECT_EQ(location, -7);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(RockerTweak, AFailedAdditionIsNoPoint)
{
    FailingControls curve(&kayak);
    curve.rockPoints(fixtureWrite()) = twk().rockPoints();
    nineTutorPoints();
    curve.rockPoints(fixtureWrite()) = twk().rockPoints();
    curve.setRockPointCount(fixtureWrite(), 9);
    curve.fixEntryIndex = 2;
    curve.fixLowIndex = 4;
    curve.fixLeaveIndex = 6;
    EXPECT_EQ(curve.addRockerPoint(fixtureWrite(), 100, 40), -1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Exception - CLASS: TwkRckBez * METHOD: addRockerPoint");
}
