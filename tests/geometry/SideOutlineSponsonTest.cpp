/*
 * Checks the sponson side of a hull section, which has the hollow side's end points and third
 * point but a tangent factor that varies with the seam's proportions. The factor is tested
 * directly, then the lookup functions, the canvas outline and the list are held against worked
 * rows, against each other and, for a tall seam, against the hollow side. Lookups that find no
 * point do not beep here, and failed searches go through the same once-per-pass reporting.
 */
#include "TutorDesign.h"
#include "TwoCurveSideChecks.h"

#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "geometry/outline/OutlineReport.h"
#include "geometry/outline/TwoCurveSide.h"

#include <cmath>

namespace {

using TwoCurveSideChecks::kNoPoint;

const TwoCurveSideChecks::Family kSponson{&CrossSection::rSponsonSideY_X, &CrossSection::rSponsonSideX_Y,
                                          &CrossSection::ProvideSideArraySponson,
                                          &CrossSection::rtrnSideArraySponson};

class SponsonSide : public TutorDesign {
protected:
    // Waterline half-breadth 250, seam (290, 150), keel below the water.
    CrossSection make(double waterAngle = 1.0471975511965976, double draft = 120)
    {
        CrossSection s;
        s.attachDesign(&kayak);
        s.iPoint = 2000;
        s.rWatHalfWth = 250;
        s.rSeamHalfWth = 290;
        s.rSeamHt = 150;
        s.rDraft = draft;
        s.rMinHalfKeel = 100;
        s.rActualWatAng = waterAngle;
        return s;
    }
};

TEST_F(SponsonSide, TangentFactorFollowsTheSeamProportion)
{
    // The ratio is seam height over the full seam breadth, twice the half-breadth: 150 / 580 =
    // 0.2586. The factor stays at 0.2 up to ratio 0.1 and at 0.7 from 0.8 on, with a half cosine
    // between. For 116 / 580 = 0.2 it is 0.2 + 0.25 * (1 - cos(pi * 0.1 / 0.7)) = 0.22475778.
    const struct {
        double seamHt, seamHalfWth, factor, tolerance;
    } cases[] = {
        {150, 290, 0.26071753, 1e-8},  // the worked section
        {58, 290, 0.2, 0},             // ratio exactly 0.1
        {20, 290, 0.2, 0},
        {64, 290, 0.20026939, 1e-8},   // ratio 0.110: the ramp's foot
        {87, 290, 0.20626802, 1e-8},   // ratio 0.15
        {116, 290, 0.22475778, 1e-8},  // ratio 0.2
        {261, 290, 0.45, 1e-15},       // ratio 0.45: the middle of the ramp
        {500, 290, 0.7, 0},            // past 0.8: the hollow side's factor
        {250, 200, 0.62677670, 1e-8},
    };
    for (const auto& c : cases) {
        CrossSection s = make();
        s.rSeamHt = c.seamHt;
        s.rSeamHalfWth = c.seamHalfWth;
        EXPECT_NEAR(TwoCurveSide::sponsonFactor(s), c.factor, c.tolerance) << c.seamHt << " " << c.seamHalfWth;
    }
}

TEST_F(SponsonSide, WorkedValuesOfTheFunctions)
{
    // The hollow side gives 260.475 at height 60 for these same dimensions and angle. The smaller
    // tangent factor, 0.2607 against 0.7, accounts for the difference.
    const CrossSection s = make();
    EXPECT_NEAR(s.rSponsonSideX_Y(60), 259.104, 0.001);
    EXPECT_NEAR(s.rSponsonSideY_X(280), 102.660, 0.001);
    EXPECT_EQ(s.rSponsonSideX_Y(90), 270);
    EXPECT_EQ(s.rSponsonSideY_X(270), 90);
    // Slightly below the waterline but within 0.01 of the start, so it is answered as the start.
    EXPECT_EQ(s.rSponsonSideX_Y(-0.009), 250);
    EXPECT_EQ(s.rSponsonSideY_X(289.991), 150);
    // Outside the side: no point, silently.
    EXPECT_EQ(s.rSponsonSideX_Y(-0.011), kNoPoint);
    EXPECT_EQ(s.rSponsonSideX_Y(150.011), kNoPoint);
    EXPECT_EQ(s.rSponsonSideY_X(249.989), kNoPoint);
    EXPECT_EQ(s.rSponsonSideY_X(290.011), kNoPoint);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SponsonSide, EndSectionsAreTheSeamPointOnTheCentreline)
{
    const struct {
        int station;
        double seamHt;
    } ends[] = {{0, 330}, {5000, 180}};
    for (const auto& end : ends) {
        CrossSection s = make();
        // Only the station changes. The section's own 150 and 290 no longer count, and the side
        // becomes one point on the centreline at the tip's seam height.
        s.iPoint = end.station;
        EXPECT_EQ(s.rSponsonSideX_Y(end.seamHt - 0.009), 0) << end.station;
        EXPECT_EQ(s.rSponsonSideX_Y(0), kNoPoint) << end.station;
        EXPECT_EQ(s.rSponsonSideY_X(-0.009), end.seamHt) << end.station;
        EXPECT_EQ(s.rSponsonSideY_X(0.011), kNoPoint) << end.station;
    }
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(SponsonSide, CanvasRowsOfTheWorkedSection)
{
    const CrossSection s = make(1.2, 100);
    cnIsotropic canvas;
    canvas.D2A.myRedim(40);  // whatever the canvas held before
    s.ProvideSideArraySponson(canvas);
    ASSERT_EQ(canvas.D2A.uBound(), 19);
    // Row 4 lies at parameter 4/9 of the lower piece and row 13 at 3/9 of the upper, because each
    // piece spreads its ten rows over nine steps.
    const struct {
        int row;
        double x, y;
    } rows[] = {{0, 250, 0},    {4, 256.478060, 42.169979}, {9, 270, 90},
                {10, 270, 90},  {13, 278.740740, 100.450862}, {19, 290, 150}};
    for (const auto& r : rows) {
        EXPECT_NEAR(canvas.D2A.get1(r.row), r.x, 1e-6) << r.row;
        EXPECT_NEAR(canvas.D2A.get2(r.row), r.y, 1e-6) << r.row;
    }
    TwoCurveSideChecks::canvasMatchesList(s, kSponson);
}

TEST_F(SponsonSide, ListRowsOfTheWorkedSection)
{
    const CrossSection s = make(1.2, 100);
    Dou2Array list(120);
    s.rtrnSideArraySponson(list);
    ASSERT_EQ(list.uBound(), 120);
    // With 60 rows in the lower piece, row 30 lies at parameter 30/59, slightly past its middle.
    const struct {
        int row;
        double x, y;
    } rows[] = {{0, 250, 0}, {30, 257.203931, 49.217061}, {59, 270, 90}, {60, 270, 90}, {120, 290, 150}};
    for (const auto& r : rows) {
        EXPECT_NEAR(list.get1(r.row), r.x, 1e-6) << r.row;
        EXPECT_NEAR(list.get2(r.row), r.y, 1e-6) << r.row;
    }
    Dou2Array empty;
    s.rtrnSideArraySponson(empty);
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SponsonSide, ClearOfTheWaterTheFirstPieceStartsOnTheCentreline)
{
    CrossSection s = make(1.4835298641951802, -30);
    s.rWatHalfWth = 0;
    s.rMinHalfKeel = 20;
    s.rSeamHalfWth = 200;
    s.rSeamHt = 250;
    cnIsotropic canvas;
    s.ProvideSideArraySponson(canvas);
    // The join at (110, 162) is measured from the keel corner (20, 30): halfway from 20 to 200,
    // and 30 + 0.6 * 220. Row 0 nevertheless starts at the waterline half-breadth, 0.
    const struct {
        int row;
        double x, y;
    } rows[] = {{0, 0, 30}, {9, 110, 162}, {10, 110, 162}, {19, 200, 250}};
    for (const auto& r : rows) {
        EXPECT_NEAR(canvas.D2A.get1(r.row), r.x, 1e-9) << r.row;
        EXPECT_NEAR(canvas.D2A.get2(r.row), r.y, 1e-9) << r.row;
    }
    // The functions: the keel corner at the keel's height, the lower piece
    // just above it.
    EXPECT_EQ(s.rSponsonSideX_Y(30), 20);
    EXPECT_LT(s.rSponsonSideX_Y(30.5), 5);
    EXPECT_EQ(s.rSponsonSideY_X(19.98), kNoPoint);
}

TEST_F(SponsonSide, AProportionPastTheRampGivesTheHollowSide)
{
    CrossSection s = make();
    // 500 / 580 = 0.86 is past the ramp, so the factor is exactly 0.7 and the rows are compared
    // for equality, without a tolerance.
    s.rSeamHt = 500;
    cnIsotropic sponson, hollow;
    s.ProvideSideArraySponson(sponson);
    s.ProvideSideArrayHollow(hollow);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(sponson.D2A.get1(i), hollow.D2A.get1(i)) << i;
        EXPECT_EQ(sponson.D2A.get2(i), hollow.D2A.get2(i)) << i;
    }
    // The third point is at height 0.6 * 500 = 300, so 10 and 200 test the lower piece and 450 the
    // upper.
    for (double y : {10.0, 200.0, 450.0})
        EXPECT_EQ(s.rSponsonSideX_Y(y), s.rHollowSideX_Y(y)) << y;
}

TEST_F(SponsonSide, AtATipTheCanvasEmptiesAndTheListIsLeftWithAMessage)
{
    CrossSection s = make();
    s.iPoint = 0;
    TwoCurveSideChecks::tipEmptiesCanvasAndLeavesList(s, kSponson, "rtrnSideArraySponson", dialogs.messages);
}

TEST_F(SponsonSide, FunctionsAndListsDescribeOneCurve)
{
    for (double angle : {0.0, 0.9, 1.2, 1.4}) {
        SCOPED_TRACE(angle);
        const CrossSection s = make(angle, 100);
        TwoCurveSideChecks::listLiesOnFunctions(s, kSponson, 121);
        TwoCurveSideChecks::roundTrips(s, kSponson, 2, 145, 251.5, 288.5);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SponsonSide, FailedSearchesReturnNoPointAndAreReportedOncePerPass)
{
    CrossSection s = make(1.2, -30);
    s.rWatHalfWth = 100;
    s.rMinHalfKeel = 20;
    s.rSeamHalfWth = 200;
    s.rSeamHt = 250;
    // 50 lies between the keel corner, 20, and the lower piece's start, 100. Outside a pass the
    // failure is reported at once and without a count.
    EXPECT_EQ(s.rSponsonSideY_X(50), kNoPoint);
    EXPECT_EQ(dialogs.messages, QStringList({"Could not get out of loop: rSponsonSideY_X water to third point"}));
    dialogs.messages.clear();
    {
        // The inner block sets the pass's lifetime: the single message with its count appears when
        // the block ends, so it must close before messages are compared.
        OutlineReport::Pass pass;
        for (double x = 30; x < 90; x += 10)
            EXPECT_EQ(s.rSponsonSideY_X(x), kNoPoint) << x;
    }
    EXPECT_EQ(dialogs.messages,
              QStringList({"Could not get out of loop: rSponsonSideY_X water to third point (6 times)"}));
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(SponsonSide, EverySectionOfTheTutorDesignAgreesWithItsList)
{
    // Fills the design's sections, which the next line walks through.
    solveTutor();
    TwoCurveSideChecks::everySectionAgreesWithItsList(kayak.XG->axXS, kSponson);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
