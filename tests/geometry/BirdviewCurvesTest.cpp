#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/UpToDateManager.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Design store indices the tests change.
enum { Length = 1, Enter = 2, Leave = 3, WtrLnLocMaxWth = 16, WtrLnMaxWth = 17, MinSeamHalf = 38 };
enum { MinKeelHalf = 45, twkSmWthInUse = 58 };

// The tutor design: seam 0 to 5000, widest 580 at 3200, factors 50, 170, 90,
// 55; waterline 200 to 4950, widest 530 at 3000, factors 35, 145, 85, 50;
// both end half widths 0.
class TutorPlan : public testing::Test {
protected:
    void SetUp() override
    {
        dialogs.messages.clear();  // the missing memory file
        kayak.kayakCore->defaultCore(fixtureWrite());
    }

    void set(int index, int value) { kayak.kayakCore->nowInts(fixtureWrite()).set2(index, value); }
    Birdview& bv() { return *kayak.BV; }

    ScriptedDialogService dialogs;
    Kayak kayak;
};

// A tweak curve that answers one width everywhere.
class FlatTweak : public TwkSmWthBez {
public:
    double rY_AtPointX(int) override { return 123.0; }
};

}  // namespace

TEST_F(TutorPlan, WaterlineHalfWidthsAtTheListedStations)
{
    struct Case {
        int station;
        double halfWidth;
        double tolerance;
    };
    const Case cases[] = {
        {199, 0.0, 0.0}, {4951, 0.0, 0.0}, {200, 0.0, 0.0},     {4950, 0.0, 0.0},
        {3000, 265.0, 0.0}, {1000, 134.8, 0.05}, {4000, 179.8, 0.05},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(bv().rWatWthHalfAtPoint(c.station), c.halfWidth, c.tolerance) << c.station;

    set(WtrLnMaxWth, 531);
    EXPECT_DOUBLE_EQ(bv().rWatWthHalfAtPoint(3000), 265.5);
}

TEST_F(TutorPlan, TheKeelHalfWidthHoldsAtTheWaterlineEndsOnly)
{
    set(MinKeelHalf, 10);
    EXPECT_DOUBLE_EQ(bv().rWatWthHalfAtPoint(200), 10.0);
    EXPECT_DOUBLE_EQ(bv().rWatWthHalfAtPoint(4950), 10.0);
    EXPECT_DOUBLE_EQ(bv().rWatWthHalfAtPoint(3000), 265.0);
    EXPECT_DOUBLE_EQ(bv().rWatWthHalfAtPoint(199), 0.0);
    EXPECT_DOUBLE_EQ(bv().rWatWthHalfAtPoint(4951), 0.0);
    // Just inside an end the value starts from the keel half width.
    EXPECT_GE(bv().rWatWthHalfAtPoint(201), 10.0);
}

TEST_F(TutorPlan, AWaterlineWidestAtItsEntryStillGivesTheKeelHalfWidthThere)
{
    set(MinKeelHalf, 10);
    set(WtrLnLocMaxWth, 200);
    EXPECT_DOUBLE_EQ(bv().rWatWthHalfAtPoint(200), 10.0);
    // Every later station lies on the stern quarter, which is widest at 200.
    EXPECT_GT(bv().rWatWthHalfAtPoint(210), 260.0);
    EXPECT_LT(bv().rWatWthHalfAtPoint(4000), bv().rWatWthHalfAtPoint(1000));
}

TEST_F(TutorPlan, SeamHalfWidthsAtTheListedStations)
{
    EXPECT_DOUBLE_EQ(bv().rSeamWidthHalfAtPoint(0), 0.0);
    EXPECT_DOUBLE_EQ(bv().rSeamWidthHalfAtPoint(5000), 0.0);
    EXPECT_DOUBLE_EQ(bv().rSeamWidthHalfAtPoint(3200), 290.0);
    EXPECT_NEAR(bv().rSeamWidthHalfAtPoint(1000), 208.9, 0.05);
    EXPECT_NEAR(bv().rSeamWidthHalfAtPoint(4000), 228.0, 0.05);

    // Beyond either end the search runs out towards that end: exactly the
    // end half width, with no range test.
    set(MinSeamHalf, 7);
    EXPECT_EQ(bv().rSeamWidthHalfAtPoint(-100), 7.0);
    EXPECT_EQ(bv().rSeamWidthHalfAtPoint(5100), 7.0);
    EXPECT_EQ(bv().rSeamWidthHalfAtPoint(0), 7.0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TutorPlan, OnlyTheValueOneSwitchesTheSeamToTheTweakCurve)
{
    bv().smWthTwk = std::make_unique<FlatTweak>();
    const double untweaked = bv().rSeamWidthHalfAtPointOrig(1000);
    for (int flag : {0, 2, -1}) {
        set(twkSmWthInUse, flag);
        EXPECT_FALSE(bv().isTweakSmWthActive()) << flag;
        EXPECT_DOUBLE_EQ(bv().rSeamWidthHalfAtPoint(1000), untweaked) << flag;
    }
    set(twkSmWthInUse, 1);
    EXPECT_TRUE(bv().isTweakSmWthActive());
    EXPECT_DOUBLE_EQ(bv().rSeamWidthHalfAtPoint(1000), 123.0);
    EXPECT_DOUBLE_EQ(bv().rSeamWidthHalfAtPointTweak(1000), 123.0);
    EXPECT_DOUBLE_EQ(bv().rSeamWidthHalfAtPointOrig(1000), untweaked);
}

TEST_F(TutorPlan, EvenWidths)
{
    const int cases[][2] = {{580, 580}, {581, 582}, {0, 0}, {-11, -10}};
    for (const auto& c : cases)
        EXPECT_EQ(bv().iMustHaveEvenMaxSeamWidth(c[0]), c[1]) << c[0];
}

TEST_F(TutorPlan, WaterplaneAreaAndCentreOfFlotation)
{
    kayak.UM->CF_Up2D = false;
    bv().CalcWaterplane();
    EXPECT_NEAR(bv().rWaterPlaneArea, 1672194, 0.5);
    EXPECT_EQ(bv().iLongCenterFloat, 2639);
    EXPECT_TRUE(kayak.UM->CF_Up2D);

    // The keel's end half width is no part of the waterplane.
    set(MinKeelHalf, 10);
    bv().CalcWaterplane();
    EXPECT_NEAR(bv().rWaterPlaneArea, 1672194, 0.5);
}

TEST_F(TutorPlan, AWaterlineWithoutWidthHasNoAreaAndAFiniteCentre)
{
    set(WtrLnMaxWth, 0);
    bv().CalcWaterplane();
    EXPECT_EQ(bv().rWaterPlaneArea, 0.0);
    // The middle of the waterline stands in: (200 + 4950) / 2.
    EXPECT_EQ(bv().iLongCenterFloat, 2575);
    EXPECT_TRUE(kayak.UM->CF_Up2D);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TutorPlan, HalfAnglesSearchTheirDistances)
{
    bv().HalfAngleAutoCalc();
    EXPECT_EQ(bv().iBowDistHalfAng, 800);
    EXPECT_EQ(bv().sHalfAngleEntry, QStringLiteral("9.6"));
    // The steepest stern station is 4800, 150 mm from the exit; the distance
    // is counted from 4900 and the angle taken at 4850.
    EXPECT_EQ(bv().iSternDistHalfAng, 100);
    EXPECT_EQ(bv().sHalfAngleExit, QStringLiteral("12.8"));
    EXPECT_TRUE(kayak.UM->halfAngEntryUp2D);
    EXPECT_TRUE(kayak.UM->halfAngExitUp2D);

    // Judged from 237, the distance counted from 200, measured at 1037.
    set(Enter, 237);
    bv().HalfAngleAutoCalc();
    EXPECT_EQ(bv().iBowDistHalfAng, 800);
    EXPECT_EQ(bv().sHalfAngleEntry, QStringLiteral("9.7"));
}

TEST_F(TutorPlan, AStationTenMillimetresFromTheEntryIsNotExamined)
{
    // The widest station at 3000 and the entry just before it: 3000 is the
    // one grid station the bow search examines. It counts from 11 mm on.
    const struct {
        int enter;
        bool examined;
    } cases[] = {{2990, false}, {2989, true}, {2950, true}};
    for (const auto& c : cases) {
        kayak.kayakCore->defaultCore(fixtureWrite());
        set(Enter, c.enter);
        bv().iBowDistHalfAng = 700;
        bv().HalfAngleAutoCalc();
        if (c.examined) {
            // Counted from the grid station 2900 before the entry.
            EXPECT_EQ(bv().iBowDistHalfAng, 100) << c.enter;
            EXPECT_NE(bv().sHalfAngleEntry, Birdview::sAngleUnavailable) << c.enter;
        } else {
            EXPECT_EQ(bv().sHalfAngleEntry, Birdview::sAngleUnavailable) << c.enter;
        }
        EXPECT_TRUE(kayak.UM->halfAngEntryUp2D) << c.enter;
    }
}

TEST_F(TutorPlan, WithoutTheAutomaticSearchTheDistancesStayAsSet)
{
    bv().fAutoBowSternAngle = false;
    bv().HalfAngleAutoCalc();
    EXPECT_EQ(bv().iBowDistHalfAng, 1000);
    EXPECT_EQ(bv().iSternDistHalfAng, 1000);
    const auto degrees = [&](int station, int distance) {
        const double a = std::atan(bv().rWatWthHalfAtPoint(station) / distance) * 57.29577951;
        return std::round(a * 10) / 10;
    };
    EXPECT_DOUBLE_EQ(bv().sHalfAngleEntry.toDouble(), degrees(1200, 1000));
    EXPECT_DOUBLE_EQ(bv().sHalfAngleExit.toDouble(), degrees(3950, 1000));

    // The keel half width is taken off the half width.
    set(MinKeelHalf, 10);
    bv().HalfAngleAutoCalc();
    EXPECT_LT(bv().sHalfAngleEntry.toDouble(), degrees(1200, 1000));
}

TEST_F(TutorPlan, AHalfAngleWithoutADistanceShowsAsUnavailableNotNaN)
{
    // Entry and widest station in the same hundred: no bow station examined.
    set(Enter, 2950);
    set(WtrLnLocMaxWth, 2990);
    bv().iBowDistHalfAng = 700;
    bv().HalfAngleAutoCalc();
    EXPECT_EQ(bv().iBowDistHalfAng, 700);
    EXPECT_EQ(bv().sHalfAngleEntry, Birdview::sAngleUnavailable);
    EXPECT_NE(bv().sHalfAngleExit, Birdview::sAngleUnavailable);
    EXPECT_TRUE(kayak.UM->halfAngEntryUp2D);

    // A distance of 0 set by hand.
    kayak.kayakCore->defaultCore(fixtureWrite());
    bv().fAutoBowSternAngle = false;
    bv().iBowDistHalfAng = 0;
    bv().iSternDistHalfAng = 0;
    bv().HalfAngleAutoCalc();
    EXPECT_EQ(bv().sHalfAngleEntry, Birdview::sAngleUnavailable);
    EXPECT_EQ(bv().sHalfAngleExit, Birdview::sAngleUnavailable);
}
