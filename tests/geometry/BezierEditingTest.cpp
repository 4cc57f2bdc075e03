/*
 * Checks the editing operations of a Bezier profile line: inserting, removing, stepping, searching
 * and the rules that keep points apart and inside the hull. Tests write a point list straight into
 * the line with fill, call one operation, then compare the integer points, the count, the control
 * points and the messages caught by the dialog service. fill computes no controls, so tests that
 * read the curve call CalcAllControlPointsSmooth first. needToRecalcCP is cleared by hand where a
 * test must show that the operation leaves no recalculation pending. The stern rule also needs a
 * hull length, so its later tests build whole designs.
 */
#include "BezierLineForTests.h"
#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "core/math/BezierMath.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace BezierLines;

namespace {

// The height of the current curve at a station of segment i to i + 1.
double curveHeight(const BezierStartEndY0& line, int i, double station)
{
    // The segment is shaped by the right control of point i and the left control of point i + 1,
    // so both must be up to date before this is called.
    return MathMethods::rBezierY_FromKnownX(line.GetBezX(i), line.GetBezY(i), line.GetBezX(i + 1),
                                            line.GetBezY(i + 1), line.GetCP_RtX(i), line.GetCP_RtY(i),
                                            line.GetCP_LtX(i + 1), line.GetCP_LtY(i + 1), station);
}

// Each test gets a fresh line. dialogs is declared before line, so it is constructed first and
// destroyed last and is there for the line's whole life.
class BezierEditing : public ::testing::Test {
protected:
    void SetUp() override { tuneLikeTheDeck(line); }

    ScriptedDialogService dialogs;
    ExposedLine line;
};

}  // namespace

TEST_F(BezierEditing, AddBezPointMovesAnEndPointOutwardWhenCrowded)
{
    struct Case {
        int x;
        int y;
        int result;
        QString after;
    };
    // With a spacing of 20, a new point at 10 crowds the end at 0, so that end moves to 10 - 20 =
    // -10. At 4990 the last end moves to 5010. 30 is far enough away, and nothing shifts.
    const Case cases[] = {
        {10, 100, 1, "-10:330 10:100 1000:400 5000:180"},
        {30, 100, 1, "0:330 30:100 1000:400 5000:180"},
        {4990, 200, 2, "0:330 1000:400 4990:200 5010:180"},
        {2500, 700, 2, "0:330 1000:400 2500:700 5000:180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        fill(line, {{0, 330}, {1000, 400}, {5000, 180}});
        // fill does not touch maxY, so the true maximum of 400 is set here. Of the four cases only
        // the height of 700 raises it.
        line.maxY = 400;
        line.needToRecalcCP = false;
        EXPECT_EQ(line.AddBezPoint(c.x, c.y), c.result);
        EXPECT_EQ(points(line), c.after);
        EXPECT_EQ(line.GetNumBez(), 4);
        EXPECT_EQ(line.GetMaxY(), std::max(400, c.y));
        EXPECT_FALSE(line.needToRecalcCP);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierEditing, RuleUncrowdPushesApartThenDropsPointsCrowdingTheLastButOne)
{
    // Points are pushed right from index 1: 110 becomes 100 + 20 = 120, then 115 becomes 120 + 20
    // = 140, measured from the moved neighbour. Heights are not compared here.
    fill(line, {{0, 330}, {100, 1}, {110, 2}, {115, 3}, {4960, 4}, {5000, 180}});
    line.RuleUncrowd(1);
    EXPECT_EQ(stations(line), QStringLiteral("0,100,120,140,4960,5000"));
    EXPECT_EQ(line.GetNumBez(), 6);

    // The last but one point, 4945, holds its place, so its zone starts at 4925. 4935 and 4940
    // fall inside it and are dropped, while 4900 stays.
    fill(line, {{0, 330}, {4900, 1}, {4935, 2}, {4940, 3}, {4945, 4}, {5000, 180}});
    line.needToRecalcCP = false;
    line.RuleUncrowd(1);
    EXPECT_EQ(points(line), QStringLiteral("0:330 4900:1 4945:4 5000:180"));
    EXPECT_EQ(line.GetNumBez(), 4);
    EXPECT_FALSE(line.needToRecalcCP);

    // A start index past the end of the list changes nothing, even though 10 lies within 20 of the
    // first point.
    fill(line, {{0, 330}, {10, 1}, {5000, 180}});
    line.RuleUncrowd(5);
    EXPECT_EQ(stations(line), QStringLiteral("0,10,5000"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierEditing, RemoveBezPointRecomputesTheSmoothControlPoints)
{
    fill(line, {{0, 0}, {1000, 300}, {2000, 0}});
    line.CalcAllControlPointsSmooth();
    line.BezXY.set(1, 1000, 600);  // not yet in the control points
    // Index -1 removes no point but still refreshes the controls: 200 is a third of the new height
    // 600, not of the old 300.
    line.RemoveBezPoint(-1);
    EXPECT_EQ(line.GetNumBez(), 3);
    EXPECT_NEAR(line.GetCP_LtY(2), 200, 1e-9);
    EXPECT_FALSE(line.needToRecalcCP);

    fill(line, {{0, 330}, {1000, 400}, {2000, 700}, {3000, 500}, {5000, 180}});
    // The choice is cleared by a removal, not moved along with its point: index 3 becomes -1
    // although the point at 3000 survives at index 2.
    line.SetChosenBezIndex(3);
    line.RemoveBezPoint(2);
    EXPECT_EQ(points(line), QStringLiteral("0:330 1000:400 3000:500 5000:180"));
    EXPECT_EQ(line.GetNumBez(), 4);
    EXPECT_EQ(line.GetChosenBezIndex(), -1);
    // The removed point was the highest at 700, so the maximum has to be found again among the
    // remaining points.
    EXPECT_EQ(line.GetMaxY(), 500);
    EXPECT_EQ(line.CP_LXY_RXY.uBound(), 3);
    EXPECT_FALSE(line.needToRecalcCP);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierEditing, AddBezPointIfRoomRefusesWithItsCodes)
{
    struct Case {
        int x;
        int y;
        int result;
    };
    // Unlike AddBezPoint, nothing is pushed aside to make room at the ends. 1015 is 15 from both
    // 1000 and 1030 and is refused, but 1005 is 25 from 1030 and passes although it is only 5 from
    // 1000.
    const Case cases[] = {
        {2000, 990, 3},   // at maxAllowedY: accepted
        {2000, 991, -2},  // above it
        {20, 100, 1},     // exactly noCrowd from the first point
        {19, 100, -1},
        {4981, 100, -1},
        {1015, 100, -4},  // within 20 of both neighbours
        {1005, 100, 2},   // within 20 of one only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        fill(line, {{0, 330}, {1000, 400}, {1030, 420}, {5000, 180}});
        line.maxY = 420;
        const QString before = points(line);
        const int result = line.AddBezPointIfRoom(c.x, c.y);
        EXPECT_EQ(result, c.result);
        if (result < 0) {
            EXPECT_EQ(points(line), before);
            EXPECT_EQ(line.GetNumBez(), 4);
        } else {
            EXPECT_EQ(line.GetBezX(result), c.x);
            EXPECT_EQ(line.GetBezY(result), c.y);
            EXPECT_EQ(line.GetNumBez(), 5);
            EXPECT_EQ(line.GetMaxY(), std::max(420, c.y));
        }
    }
    fill(line, {{0, 330}, {1000, 400}, {5000, 180}});
    // The limit equals the present count, so a point that would fit by station and height is still
    // refused.
    line.SetMaxBez(3);
    EXPECT_EQ(line.AddBezPointIfRoom(2000, 100), -3);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierEditing, AddBezPointAtPositionXShiftsOutOfTheNeighboursZones)
{
    fill(line, {{0, 330}, {990, 400}, {1100, 420}, {5000, 180}});
    line.CalcAllControlPointsSmooth();
    // Taken before the insertion, because the new point changes the controls. The station is 1010,
    // not 1000.4, since the zone of 990 reaches up to 990 + 20.
    const double height = curveHeight(line, 1, 1010);
    EXPECT_EQ(line.AddBezPointAtPositionX(1000.4), 2);
    EXPECT_EQ(stations(line), QStringLiteral("0,990,1010,1100,5000"));
    EXPECT_EQ(line.GetBezY(2), std::lround(height));
    EXPECT_EQ(line.GetNumBez(), 5);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    struct Case {
        double station;
        int result;
    };
    // These codes differ from those of AddBezPointIfRoom: -1 is at or before the first point and
    // -2 at or beyond the last. 1045 gets -4 because the gap from 1030 to 1060 is narrower than
    // two zones of 20.
    for (const Case& c : {Case{0, -1}, Case{-5, -1}, Case{5000, -2}, Case{5200, -2}, Case{1045, -4}}) {
        SCOPED_TRACE(c.station);
        fill(line, {{0, 330}, {1030, 400}, {1060, 420}, {5000, 180}});
        line.CalcAllControlPointsSmooth();
        EXPECT_EQ(line.AddBezPointAtPositionX(c.station), c.result);
        EXPECT_EQ(line.GetNumBez(), 4);
    }
    fill(line, {{0, 330}, {1000, 400}, {5000, 180}});
    line.CalcAllControlPointsSmooth();
    line.SetMaxBez(3);
    EXPECT_EQ(line.AddBezPointAtPositionX(2000), -3);
    // The count limit is lifted again so that only the height can refuse. The straight line
    // between the neighbours is already at 372.5 at station 1500, above the lowered 300.
    line.SetMaxBez(30);
    line.SetMaxAllowedY(300);
    EXPECT_EQ(line.AddBezPointAtPositionX(1500), -5);
    EXPECT_EQ(stations(line), QStringLiteral("0,1000,5000"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierEditing, NearestPointPicksAnInteriorPointLowestFirst)
{
    fill(line, {{0, 0}, {1000, 300}, {2000, 300}, {3000, 0}});
    // 1500 is 500 from both interior points, and the tie goes to the lower index. At 1501 the
    // distances are 501 and 499, so index 2 wins.
    EXPECT_EQ(line.NearestPoint(1500, 300), 1);
    EXPECT_EQ(line.NearestPoint(1501, 300), 2);
    EXPECT_EQ(line.NearestPoint(-100, 0), 1) << "never an end point";
    EXPECT_EQ(line.NearestPoint(5000, 0), 2);
    // With two points there is no interior one, yet 1 is returned, which is the last point.
    // Callers can rely on an interior index only from three points up.
    fill(line, {{0, 0}, {3000, 0}});
    EXPECT_EQ(line.NearestPoint(0, 0), 1);
}

TEST_F(BezierEditing, ChosenPointStepsNeitherClampNorMarkTheControls)
{
    fill(line, {{0, 330}, {1000, 400}, {5000, 180}});
    line.needToRecalcCP = false;
    // No point has been chosen yet, so both steps leave the list as it is.
    line.ChosenBezHeightChange(5);
    line.ChosenBezLocationChange(5);
    EXPECT_EQ(points(line), QStringLiteral("0:330 1000:400 5000:180"));
    line.SetChosenBezIndex(1);
    line.needToRecalcCP = false;
    line.ChosenBezHeightChange(-500);
    line.ChosenBezLocationChange(4500);
    // The steps are plain additions: 1000 + 4500 passes the last point and 400 - 500 goes below
    // zero. Limits, order and fresh controls are left to the caller.
    EXPECT_EQ(points(line), QStringLiteral("0:330 5500:-100 5000:180"));
    EXPECT_FALSE(line.needToRecalcCP);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierEditing, IsThereLoopSamplesTheStationsOfOneSegment)
{
    fill(line, {{0, 0}, {1000, 300}, {2000, 0}});
    line.CalcAllControlPointsSmooth();
    EXPECT_FALSE(line.IsThereLoop(0));
    EXPECT_FALSE(line.IsThereLoop(1));
    line.CP_LXY_RXY.set3(0, -400);  // the right control behind its own point
    EXPECT_TRUE(line.IsThereLoop(0));
    // The right control goes back onto its own point, so the next result comes from the left
    // control alone.
    line.CP_LXY_RXY.set3(0, 0);
    line.CP_LXY_RXY.set1(1, 2600);  // the left control beyond the segment's far end
    EXPECT_TRUE(line.IsThereLoop(0));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierEditing, GetBezIndexToLeftGivesAPointOrMinusOne)
{
    fill(line, {{0, 330}, {500, 1}, {1000, 2}, {2000, 3}, {3000, 4}, {5000, 180}});
    EXPECT_EQ(line.GetBezIndexToLeft(2000), 3);
    EXPECT_EQ(line.GetBezIndexToLeft(2500), 3);
    EXPECT_EQ(line.GetBezIndexToLeft(0), 0);
    EXPECT_EQ(line.GetBezIndexToLeft(1), 0);
    // A station on a point gives that point, so the last station gives the last index. No point i
    // + 1 exists there, which matters to a caller that wants a segment.
    EXPECT_EQ(line.GetBezIndexToLeft(5000), 5);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    EXPECT_EQ(line.GetBezIndexToLeft(-1), -1);
    EXPECT_EQ(line.GetBezIndexToLeft(5001), -1);
    EXPECT_EQ(dialogs.messages, QStringList({"GetBezIndexToLeft passed an out of range value: too small",
                                             "GetBezIndexToLeft passed an out of range value: too big"}));
}

TEST_F(BezierEditing, AddBezPointAuthorizedPositionXPutsAPointOnTheCurve)
{
    fill(line, {{0, 330}, {1000, 400}, {3000, 380}, {5000, 180}});
    line.CalcAllControlPointsSmooth();
    line.needToRecalcCP = false;
    const double height = curveHeight(line, 1, 1777);
    EXPECT_EQ(line.AddBezPointAuthorizedPositionX(1777), 2);
    EXPECT_EQ(points(line), QStringLiteral("0:330 1000:400 1777:%1 3000:380 5000:180").arg(std::lround(height)));
    EXPECT_EQ(line.GetNumBez(), 5);
    EXPECT_FALSE(line.needToRecalcCP);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A station off the line adds nothing.
    EXPECT_EQ(line.AddBezPointAuthorizedPositionX(6000), -1);
    // 5000 is still in range for GetBezIndexToLeft, so it is refused without a message. The single
    // message below comes from 6000.
    EXPECT_EQ(line.AddBezPointAuthorizedPositionX(5000), -1);
    EXPECT_EQ(line.GetNumBez(), 5);
    EXPECT_EQ(dialogs.messages, QStringList({"GetBezIndexToLeft passed an out of range value: too big"}));
}

TEST_F(BezierEditing, RuleNearPointRestrictionsClampsThePointsNextToTheEnds)
{
    fill(line, {{0, 330}, {2, 5}, {2500, 400}, {4990, 100}, {5000, 180}});
    line.needToRecalcCP = false;
    // The tuning allows 5 to 50 from the bow, so 2 becomes 5, and the height is raised to at least
    // 10; the second argument has no effect on this. At the stern the upper limit is the third
    // argument plus 50, 4950, and the height is at least 180 - 10 = 170.
    line.RuleNearPointRestrictions(0, 12345, 4900, 180);
    EXPECT_EQ(points(line), QStringLiteral("0:330 5:10 2500:400 4950:170 5000:180"));
    EXPECT_FALSE(line.needToRecalcCP);

    fill(line, {{0, 330}, {60, 200}, {2500, 400}, {4920, 200}, {5000, 180}});
    // The outer limits: 60 comes back to 50, and 4920 to 4850 + 50 = 4900. The heights of 200 are
    // already above both minimums and stay.
    line.RuleNearPointRestrictions(0, 0, 4850, 180);
    EXPECT_EQ(points(line), QStringLiteral("0:330 50:200 2500:400 4900:200 5000:180"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierEditing, RuleNoHangingOffSternNeedsAnOpenDesign)
{
    fill(line, {{0, 330}, {1000, 400}, {5000, 180}});
    // No App exists in this test, so there is no design to give a length. The failure arrives as a
    // message, not as a thrown exception, and the points stay untouched.
    line.RuleNoHangingOffStern();
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: BezierStartEndY0 RuleNoHangingOffStern"}));
    EXPECT_EQ(stations(line), QStringLiteral("0,1000,5000"));
}

// A design other than the open one (a copy being checked) bounds its deck
// line by its own length, 4800 mm, not by the open design's 5200 mm.
TEST_F(BezierEditing, RuleNoHangingOffSternReadsTheDesignThatOwnsTheLine)
{
    App app;
    Kayak copy;
    dialogs.messages.clear();  // the designs' own start-up notices
    app.Vorn->kayakCore->nowInts(fixtureWrite()).set2(WriteReadCore::iLength, 5200);
    copy.kayakCore->nowInts(fixtureWrite()).set2(WriteReadCore::iLength, 4800);

    BezierStartEndY0& deck = *copy.SV->deckBL;
    tuneLikeTheDeck(deck);
    fill(deck, {{0, 330}, {1000, 400}, {4700, 300}, {4900, 250}, {5000, 180}});
    deck.CalcAllControlPointsSmooth();
    deck.RuleNoHangingOffStern();

    // 4900 lies beyond 4800 and goes, and the end moves from 5000 to 4800 with its height of 180.
    // The open design's 5200 could not give this end.
    EXPECT_EQ(points(deck), QStringLiteral("0:330 1000:400 4700:300 4800:180"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// After the hull got shorter the stern end moves back to the length with its
// height; points beyond the length, or on it, go.
TEST_F(BezierEditing, RuleNoHangingOffSternMovesTheSternEndToTheLength)
{
    App app;
    // The fixture's line belongs to no design, so the rule takes the length from the open one. The
    // assertion that follows makes sure the write arrived before the cases depend on it.
    app.Vorn->kayakCore->nowInts(fixtureWrite()).set2(1, 4800);
    ASSERT_EQ(app.Vorn->kayakCore->coreNow_Int.get2(1), 4800);
    dialogs.messages.clear();  // the design's own start-up notices

    struct Case {
        std::initializer_list<std::pair<int, int>> before;
        QString after;
    };
    // In the second case the point on 4800 gives way to the end, which keeps its own height of
    // 180. The third line already ends at the length and must come through unchanged.
    const Case cases[] = {
        {{{0, 330}, {1000, 400}, {4700, 300}, {4900, 250}, {5000, 180}}, "0:330 1000:400 4700:300 4800:180"},
        {{{0, 330}, {1000, 400}, {4800, 250}, {5000, 180}}, "0:330 1000:400 4800:180"},
        {{{0, 330}, {1000, 400}, {4790, 250}, {4800, 180}}, "0:330 1000:400 4790:250 4800:180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after.toStdString());
        fill(line, c.before);
        line.CalcAllControlPointsSmooth();
        line.RuleNoHangingOffStern();
        EXPECT_EQ(points(line), c.after);
        // The count is stored apart from the list, so dropping points has to update both.
        EXPECT_EQ(line.GetNumBez(), line.BezXY.UBound() + 1);
        EXPECT_EQ(line.GetLastBezX(), 4800);
        // The control points follow the repaired line.
        EXPECT_FALSE(line.needToRecalcCP);
        EXPECT_EQ(line.CP_LXY_RXY.uBound(), line.GetIndexLastBezPoint());
        EXPECT_EQ(line.GetCP_RtX(line.GetIndexLastBezPoint()), 4800);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
