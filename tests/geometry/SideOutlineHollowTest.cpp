/*
 * Checks the hollow side of a hull section, a curve in two pieces that meet at a third point
 * between the waterline and the seam. Tests adjust a hand-built section from the fixture, then
 * compare its two lookup functions, its 20-row canvas outline and its caller-sized list with
 * worked numbers or with each other; the last test does so over a whole solved design. Messages
 * and beeps pile up in the fixture's dialogs, so they are checked after the calls and cleared
 * between phases.
 */
#include "TutorDesign.h"
#include "TwoCurveSideChecks.h"

#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "geometry/outline/OutlineReport.h"

#include <cmath>
#include <limits>

namespace {

using TwoCurveSideChecks::kNoPoint;

// Filled by position: height from half-breadth, half-breadth from height, canvas form, list form.
// The shared checks call the side through these pointers, so swapping the first two would pass
// heights in as half-breadths.
const TwoCurveSideChecks::Family kHollow{&CrossSection::rHollowSideY_X, &CrossSection::rHollowSideX_Y,
                                         &CrossSection::ProvideSideArrayHollow, &CrossSection::rtrnSideArrayHollow};

class HollowSide : public TutorDesign {
protected:
    // The worked section: waterline half-breadth 250, seam (290, 150), keel
    // 120 below the water, water angle 60 degrees.
    CrossSection make(double waterAngle = 1.0471975511965976, double draft = 120)
    {
        CrossSection s;
        s.attachDesign(&kayak);
        s.iPoint = 2000;
        s.rWatHalfWth = 250;
        s.rSeamHalfWth = 290;
        s.rSeamHt = 150;
        s.rDraft = draft;
        // Does not enter the third point while the keel is under water: 270 is midway between 250
        // and 290, whereas 100 and 290 would give 195.
        s.rMinHalfKeel = 100;
        s.rActualWatAng = waterAngle;
        return s;
    }
};

TEST_F(HollowSide, WorkedValuesOfTheFunctions)
{
    // The third point is (270, 90), halfway from 250 to 290 and 0.6 of the way up to 150. Height
    // 60 is therefore searched on the lower piece and half-breadth 285 on the upper.
    const CrossSection s = make();
    EXPECT_NEAR(s.rHollowSideX_Y(60), 260.475, 0.001);
    EXPECT_NEAR(s.rHollowSideY_X(285), 126.708, 0.001);
    // The ends and the third point answer without a search.
    EXPECT_EQ(s.rHollowSideX_Y(90), 270);
    EXPECT_EQ(s.rHollowSideY_X(270), 90);
    EXPECT_EQ(s.rHollowSideX_Y(0.009), 250);
    EXPECT_EQ(s.rHollowSideX_Y(149.991), 290);
    EXPECT_EQ(s.rHollowSideY_X(250.009), 0);
    EXPECT_EQ(s.rHollowSideY_X(289.991), 150);
    EXPECT_EQ(s.rHollowSideX_Y(90.009), 270);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(HollowSide, OutsideTheSideNoPointAndOnlyTheHeightBeeps)
{
    const CrossSection s = make();
    EXPECT_EQ(s.rHollowSideX_Y(-0.011), kNoPoint);
    EXPECT_EQ(s.rHollowSideX_Y(150.011), kNoPoint);
    EXPECT_EQ(dialogs.beeps, 0);
    // These run after the zero check on beeps, so the total of 2 belongs to these two calls.
    EXPECT_EQ(s.rHollowSideY_X(249.989), kNoPoint);
    EXPECT_EQ(s.rHollowSideY_X(290.011), kNoPoint);
    EXPECT_EQ(dialogs.beeps, 2);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HollowSide, EndSectionsAreTheSeamPointOnTheCentreline)
{
    const struct {
        int station;
        double seamHt;
    } ends[] = {{0, 330}, {5000, 180}};
    for (const auto& end : ends) {
        CrossSection s = make();
        // The section still holds seam height 150 and breadth 290, yet at a tip the side is a
        // single point at half-breadth 0 and height 330 or 180, so even height 0 gives no point.
        s.iPoint = end.station;
        EXPECT_EQ(s.rHollowSideX_Y(end.seamHt + 0.009), 0) << end.station;
        EXPECT_EQ(s.rHollowSideX_Y(end.seamHt + 0.011), kNoPoint) << end.station;
        EXPECT_EQ(s.rHollowSideX_Y(0), kNoPoint) << end.station;
        EXPECT_EQ(s.rHollowSideY_X(0.009), end.seamHt) << end.station;
        dialogs.beeps = 0;
        EXPECT_EQ(s.rHollowSideY_X(250), kNoPoint) << end.station;
        EXPECT_EQ(dialogs.beeps, 1) << end.station;
    }
}

TEST_F(HollowSide, RaisedEndMeasuresFromTheKeelCornerButStartsAtTheWaterlineBreadth)
{
    CrossSection s = make(1.48352986419518, -40);
    s.rWatHalfWth = 0;
    s.rMinHalfKeel = 20;
    // At the keel's height, 40, the answer is the keel corner, 20. The lower piece itself starts
    // at half-breadth 0, so just above that height the result drops below 5.
    EXPECT_EQ(s.rHollowSideX_Y(40), 20);
    EXPECT_LT(s.rHollowSideX_Y(40.5), 5);
    EXPECT_EQ(s.rHollowSideY_X(19.98), kNoPoint);
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HollowSide, CanvasRowsOfTheWorkedSection)
{
    const CrossSection s = make(0.9);
    cnIsotropic canvas;
    s.ProvideSideArrayHollow(canvas);
    // Each piece takes ten rows, so rows 9 and 10 both hold the third point.
    ASSERT_EQ(canvas.D2A.uBound(), 19);
    const struct {
        int row;
        double x, y;
    } rows[] = {{0, 250, 0},          {1, 252.577, 5.027},    {4, 256.850, 31.230}, {9, 270, 90},
                {10, 270, 90},        {14, 281.632, 117.193}, {19, 290, 150}};
    for (const auto& r : rows) {
        EXPECT_NEAR(canvas.D2A.get1(r.row), r.x, 0.001) << r.row;
        EXPECT_NEAR(canvas.D2A.get2(r.row), r.y, 0.001) << r.row;
    }
}

TEST_F(HollowSide, ListFormSplitsItsRowsBetweenThePieces)
{
    const CrossSection s = make(0.9);
    Dou2Array list(120);
    s.rtrnSideArrayHollow(list);
    ASSERT_EQ(list.uBound(), 120);
    // The 121 rows split into 60 and 61: the lower piece ends on row 59 and the upper starts on
    // row 60.
    for (int row : {59, 60}) {
        EXPECT_NEAR(list.get1(row), 270, 1e-9) << row;
        EXPECT_NEAR(list.get2(row), 90, 1e-9) << row;
    }
    EXPECT_NEAR(list.get1(0), 250, 1e-9);
    EXPECT_NEAR(list.get2(0), 0, 1e-9);
    EXPECT_NEAR(list.get1(120), 290, 1e-9);
    EXPECT_NEAR(list.get2(120), 150, 1e-9);

    // An odd count gives the upper piece the extra row: 3 + 4.
    Dou2Array seven(6);
    s.rtrnSideArrayHollow(seven);
    EXPECT_NEAR(seven.get2(2), 90, 1e-9);
    EXPECT_NEAR(seven.get2(3), 90, 1e-9);
    EXPECT_NEAR(seven.get2(6), 150, 1e-9);

    // Very short lists still run from the waterline to the seam, never 0/0.
    Dou2Array two(1);
    s.rtrnSideArrayHollow(two);
    EXPECT_NEAR(two.get1(0), 250, 1e-9);
    EXPECT_NEAR(two.get2(1), 150, 1e-9);
    Dou2Array one(0);
    // With one row the lower piece gets none (1 / 2 = 0), and the upper piece's only row lands on
    // the seam.
    s.rtrnSideArrayHollow(one);
    EXPECT_NEAR(one.get2(0), 150, 1e-9);

    Dou2Array empty;
    s.rtrnSideArrayHollow(empty);
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    TwoCurveSideChecks::canvasMatchesList(s, kHollow);
}

TEST_F(HollowSide, AtATipTheCanvasEmptiesAndTheListIsLeftWithAMessage)
{
    CrossSection s = make();
    s.iPoint = 5000;
    TwoCurveSideChecks::tipEmptiesCanvasAndLeavesList(s, kHollow, "rtrnSideArrayHollow", dialogs.messages);
}

TEST_F(HollowSide, FunctionsAndListsDescribeOneCurve)
{
    for (double angle : {0.0, 0.9, 1.0471975511965976, 1.4}) {
        SCOPED_TRACE(angle);
        const CrossSection s = make(angle);
        TwoCurveSideChecks::listLiesOnFunctions(s, kHollow, 121);
        TwoCurveSideChecks::roundTrips(s, kHollow, 2, 145, 251.5, 288.5);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(HollowSide, FailedSearchesReturnNoPointAndAreReportedOncePerPass)
{
    // The keel corner lies inboard of where the lower piece starts, so half-
    // breadths between them are inside the side's range but on no piece.
    CrossSection s = make(1.2, -30);
    // The range check starts at the keel corner, 20, but the lower piece starts at 100.
    // Half-breadth 50 passes the check, and the search then finds nothing.
    s.rWatHalfWth = 100;
    s.rMinHalfKeel = 20;
    s.rSeamHalfWth = 200;
    s.rSeamHt = 250;
    EXPECT_EQ(s.rHollowSideY_X(50), kNoPoint);
    EXPECT_EQ(dialogs.messages, QStringList({"Could not get out of loop: rHollowSideY_X water to third point"}));

    dialogs.messages.clear();
    {
        // While the pass is open, failures are only counted. Its end, at the closing brace, gives
        // one message with the count: 30, 40 and so on to 80 make 6.
        OutlineReport::Pass pass;
        for (double x = 30; x < 90; x += 10)
            EXPECT_EQ(s.rHollowSideY_X(x), kNoPoint) << x;
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
    EXPECT_EQ(dialogs.messages,
              QStringList({"Could not get out of loop: rHollowSideY_X water to third point (6 times)"}));

    // A section whose seam breadth is no number cannot be searched.
    dialogs.messages.clear();
    CrossSection broken = make();
    broken.rSeamHalfWth = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(broken.rHollowSideX_Y(40), kNoPoint);
    EXPECT_EQ(dialogs.messages, QStringList({"Could not get out of loop: rHollowSideX_Y water to third point"}));
}

TEST_F(HollowSide, EverySectionOfTheTutorDesignAgreesWithItsList)
{
    // Has to come first, since the sections checked below are read from the solved design.
    solveTutor();
    TwoCurveSideChecks::everySectionAgreesWithItsList(kayak.XG->axXS, kHollow);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
