/*
 * Checks a Bezier line kept as a list of whole-number points, with one row of a left and a right
 * control point for each point. The tests fill a line, set its factors, run one of three control
 * point calculations and compare the rows with numbers worked out by hand. The smooth calculation
 * works only while needToRecalcCP is up and then lowers it; the parallel and bisector calculations
 * leave that flag as they find it. Bad indexes are reported through a ScriptedDialogService that
 * is never handed to the line, so it has to exist before the calls whose messages a test compares.
 */
#include "BezierLineForTests.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

using namespace BezierLines;

namespace {

// The expected rows are written to three decimals, and this tolerance allows for their rounding.
constexpr double mm = 0.001;

using Row = std::array<double, 4>;

// A row holds left x, left y, right x, right y, in that order. The trace adds the point index to a
// failure, since several rows are often checked in one test.
void expectRow(const BezierStartEndY0& line, int i, const Row& expected, double tolerance = mm)
{
    SCOPED_TRACE(i);
    EXPECT_NEAR(line.GetCP_LtX(i), expected[0], tolerance);
    EXPECT_NEAR(line.GetCP_LtY(i), expected[1], tolerance);
    EXPECT_NEAR(line.GetCP_RtX(i), expected[2], tolerance);
    EXPECT_NEAR(line.GetCP_RtY(i), expected[3], tolerance);
}

}  // namespace

TEST(BezierPointList, AFreshLineIsEmptyWithNoChosenPoint)
{
    ScriptedDialogService dialogs;
    ExposedLine line;
    EXPECT_EQ(line.GetNumBez(), 0);
    EXPECT_EQ(line.GetIndexLastBezPoint(), -1);
    EXPECT_EQ(line.GetChosenBezIndex(), -1);
    // With index -1 the chosen point getters answer this marker and report nothing. The message
    // list is compared with empty further down, before the getters that do report are called.
    EXPECT_EQ(line.GetChosenBezX(), 1999999999);
    EXPECT_EQ(line.GetChosenBezY(), 1999999999);
    EXPECT_TRUE(line.needToRecalcCP);
    EXPECT_EQ(line.GetMaxBezPoints(), 0);
    EXPECT_EQ(line.GetMinBezPoints(), 0);
    EXPECT_EQ(line.GetNoCrowd(), 0);
    EXPECT_EQ(line.GetMaxAllowedY(), 0.0);
    EXPECT_EQ(line.GetMaxY(), 0.0);
    EXPECT_EQ(line.chosenBexHtMin, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The first and last point getters have no such special case: on an empty list they go to the
    // table, which reports and answers -99999, once for each of the two calls.
    EXPECT_EQ(line.GetFirstBezX(), -99999);
    EXPECT_EQ(line.GetLastBezX(), -99999);
    EXPECT_EQ(dialogs.messages, QStringList(2, "Exception:TwoIntArray:get1"));
}

TEST(BezierPointList, SetBezOutsideTheListIsReportedTwiceAndWritesNothing)
{
    // One index past the end and one before the start. The dialog service is made anew in each
    // turn, so the messages of the two indexes are not mixed.
    for (int i : {3, -1}) {
        ScriptedDialogService dialogs;
        BezierStartEndY0 line;
        fill(line, {{0, 330}, {1000, 400}, {5000, 180}});
        // Filling may leave the flag up, so it is lowered here; otherwise the check at the end of
        // the loop could not tell that SetBez raised it.
        line.needToRecalcCP = false;
        line.SetBez(i, 7, 7);
        EXPECT_EQ(dialogs.messages,
                  QStringList({"SetBez passed an index outside of the possible range", "Exception:TwoIntArray:set"}));
        EXPECT_EQ(points(line), QStringLiteral("0:330 1000:400 5000:180"));
        // The flag goes up even though the write was refused, so the next smooth calculation does
        // its work again on unchanged points.
        EXPECT_TRUE(line.needToRecalcCP);
    }

    ScriptedDialogService dialogs;
    BezierStartEndY0 line;
    fill(line, {{0, 330}, {1000, 400}, {5000, 180}});
    line.SetBez(1, 900, 410);
    line.SetBezX(2, 4900);
    line.SetBezY(0, 320);
    EXPECT_EQ(points(line), QStringLiteral("0:320 900:410 4900:180"));
    EXPECT_EQ(line.GetFirstBezY(), 320);
    EXPECT_EQ(line.GetLastBezY(), 180);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(BezierPointList, LimitsAndFactorsKeepTheirBounds)
{
    BezierStartEndY0 line;
    line.SetMaxBez(2);
    // Three is the floor for both limits: 2 and 0 are each kept as 3.
    EXPECT_EQ(line.GetMaxBezPoints(), 3);
    line.SetMaxBez(0);
    EXPECT_EQ(line.GetMaxBezPoints(), 3);
    line.SetMaxBez(30);
    // The limit set last wins and drags the other along, so the minimum never exceeds the maximum.
    // A minimum of 40 lifts the maximum from 30 to 40, and a maximum of 30 then pulls the minimum
    // down to 30.
    line.SetMinBez(40);
    EXPECT_EQ(line.GetMinBezPoints(), 40);
    EXPECT_EQ(line.GetMaxBezPoints(), 40);
    line.SetMaxBez(30);
    EXPECT_EQ(line.GetMinBezPoints(), 30);
    EXPECT_EQ(line.GetMaxBezPoints(), 30);
    line.SetMinBez(1);
    EXPECT_EQ(line.GetMinBezPoints(), 3);

    struct Case {
        int given;
        int kept;
    };
    // All three factors are held within 10 to 100, both ends included. The pairs sit on each bound
    // and one step beyond it, except for -5, which stands for any value far too low.
    for (const Case& c : {Case{-5, 10}, Case{10, 10}, Case{11, 11}, Case{100, 100}, Case{101, 100}}) {
        SCOPED_TRACE(c.given);
        ExposedLine exposed;
        exposed.SetPowerTangent(c.given);
        exposed.SetSternSharp(c.given);
        exposed.SetBowSharp(c.given);
        EXPECT_EQ(exposed.powerTangent, c.kept);
        EXPECT_EQ(exposed.sternSharp, c.kept);
        EXPECT_EQ(exposed.bowSharp, c.kept);
    }

    line.SetMinMaxLtRt(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(line.min_xFromLt, 1);
    EXPECT_EQ(line.max_xFromLt, 2);
    EXPECT_EQ(line.min_yFromLt, 3);
    EXPECT_EQ(line.min_xFromRt, 4);
    EXPECT_EQ(line.max_xFromRt, 5);
    EXPECT_EQ(line.min_yFromRt, 6);
}

TEST(BezierPointList, OnlyThePointSettersAndTheBowFactorMakeTheControlsStale)
{
    ScriptedDialogService dialogs;
    BezierStartEndY0 line;
    tuneLikeTheDeck(line);
    fill(line, {{0, 0}, {1000, 300}, {2000, 0}});
    line.CalcAllControlPointsSmooth();
    EXPECT_FALSE(line.needToRecalcCP);

    // None of these calls raises the flag, not even the tangent factor that the smooth calculation
    // uses. A changed factor therefore has no effect on the controls until something else makes
    // them stale.
    line.SetSternSharp(50);
    line.SetPowerTangent(10);
    line.SetNumBez(3);
    line.SetNoCrowd(5);
    line.SetMaxBez(12);
    line.SetMinBez(4);
    line.SetMaxAllowedY(1);
    line.SetMinMaxLtRt(0, 0, 0, 0, 0, 0);
    line.AppendBezPoint(100, 200);
    EXPECT_FALSE(line.needToRecalcCP);
    line.CalcAllControlPointsSmooth();
    expectRow(line, 1, {683.627, 300, 1316.373, 300});  // still handle factor 33

    // The bow factor is the one factor setter here that raises the flag. The recalculation then
    // picks up the tangent factor of 10 set earlier: the chord from (0, 0) to (1000, 300) is
    // 1044.031 long, divided by 1.0 instead of 3.3, so the left control lands at 1000 - 1044.031 =
    // -44.031.
    line.SetBowSharp(20);
    EXPECT_TRUE(line.needToRecalcCP);
    line.CalcAllControlPointsSmooth();
    expectRow(line, 1, {-44.031, 300, 2044.031, 300});  // now factor 10

    // The unary plus turns each lambda into a plain function pointer. Without it the three lambdas
    // would have three different types and the braced list could not be deduced.
    for (auto change : {+[](BezierStartEndY0& l) { l.SetChosenBezIndex(1); },
                        +[](BezierStartEndY0& l) { l.SetChosenBezX(1000); },
                        +[](BezierStartEndY0& l) { l.SetChosenBezY(300); }}) {
        line.needToRecalcCP = false;
        // The first change only selects point 1 and the other two write the values it already
        // holds, yet each of them raises the flag: the setters do not compare old and new.
        change(line);
        EXPECT_TRUE(line.needToRecalcCP);
    }
    EXPECT_EQ(points(line), QStringLiteral("0:0 1000:300 2000:0"));
    EXPECT_EQ(line.GetNumBez(), 3) << "AppendBezPoint adds nothing";
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(BezierPointList, TheChosenPointIsNotRangeChecked)
{
    ScriptedDialogService dialogs;
    BezierStartEndY0 line;
    fill(line, {{0, 330}, {1000, 400}, {5000, 180}});
    line.SetChosenBezIndex(1);
    EXPECT_EQ(line.GetChosenBezX(), 1000);
    EXPECT_EQ(line.GetChosenBezY(), 400);
    // Index 5 is stored as given. The mistake shows only on reading, when the table reports it and
    // answers -99999 instead of the 1999999999 that belongs to index -1.
    line.SetChosenBezIndex(5);
    EXPECT_EQ(line.GetChosenBezIndex(), 5);
    EXPECT_EQ(line.GetChosenBezX(), -99999);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:TwoIntArray:get1"}));

    dialogs.messages.clear();
    // For writing, -1 is not special either. Both setters pass it on to the table, which reports
    // each call and leaves the points as they were, while the flag still goes up.
    line.SetChosenBezIndex(-1);
    line.needToRecalcCP = false;
    line.SetChosenBezX(10);
    EXPECT_TRUE(line.needToRecalcCP);
    line.SetChosenBezY(10);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:TwoIntArray:set1", "Exception: TwoIntArray set2"}));
    EXPECT_EQ(points(line), QStringLiteral("0:330 1000:400 5000:180"));
}

TEST(BezierPointList, TheCountIsTrustedAsGiven)
{
    ScriptedDialogService dialogs;
    BezierStartEndY0 line;
    fill(line, {{0, 330}, {1000, 400}, {5000, 180}});
    // The table has three rows, but the last index is simply the count less one, here 4, so
    // reading the last point runs off the table. Whoever sets the count has to size the table to
    // match.
    line.SetNumBez(5);
    EXPECT_EQ(line.GetNumBez(), 5);
    EXPECT_EQ(line.GetIndexLastBezPoint(), 4);
    EXPECT_EQ(line.GetLastBezX(), -99999);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:TwoIntArray:get1"}));
    // A count below the table size hides the rows behind it: the last point becomes row 1 although
    // 5000:180 is still stored.
    line.SetNumBez(2);
    EXPECT_EQ(line.GetLastBezX(), 1000);
}

TEST(BezierPointList, ControlPointReadersNeverCompute)
{
    ScriptedDialogService dialogs;
    BezierStartEndY0 line;
    fill(line, {{0, 0}, {1000, 300}, {2000, 0}});
    // A reader neither looks at the flag nor starts a calculation. Before the first calculation
    // the control table is empty, so the answer is 0.0 with a report; callers must calculate
    // first.
    EXPECT_EQ(line.GetCP_LtX(0), 0.0);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception - CLASS: dou4Array * METHOD: get1"}));
    EXPECT_TRUE(line.needToRecalcCP);
    EXPECT_EQ(line.CP_LXY_RXY.uBound(), -1);
}

TEST(BezierPointList, DisplaysListPointsAndControlPoints)
{
    ScriptedDialogService dialogs;
    BezierStartEndY0 line;
    line.DisplayBez();
    line.DisplayCP();
    EXPECT_EQ(dialogs.messages, QStringList({"", "No data in the Dou4Array"}));

    dialogs.messages.clear();
    line.SetPowerTangent(33);
    // The end handles stand straight up or down and are a third of the height difference long:
    // from 0 towards -300 gives -100 at the bow and -200 at the stern.
    fill(line, {{0, 0}, {2000, -300}});
    line.CalcAllControlPointsSmooth();
    line.DisplayBez();
    line.DisplayCP();
    EXPECT_EQ(dialogs.messages, QStringList({"00000  00000\r02000  -00300\r",
                                             "00000.0000  00000.0000  00000.0000  -00100.0000\r"
                                             "02000.0000  -00200.0000  02000.0000  -00300.0000\r"}));
}

TEST(BezierSmoothControlPoints, WorkedRows)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> points;
        int powerTangent;
        std::initializer_list<std::pair<int, Row>> rows;
    };
    // The handle length of an interior point is the chord to the neighbour on that side divided by
    // a tenth of the factor. In the collinear case the chord is 1118.034, so each handle is 338.8
    // long, which is also the length of (326.397, 90.826).
    const Case cases[] = {
        {"one point: no segment, both controls on the point", {{700, 300}}, 33, {{0, {700, 300, 700, 300}}}},
        {"two points: end handles only",
         {{0, 0}, {2000, 300}},
         33,
         {{0, {0, 0, 0, 100}}, {1, {2000, 200, 2000, 300}}}},
        {"a symmetric crest: level tangent, handles chord / 3.3",
         {{0, 0}, {1000, 300}, {2000, 0}},
         33,
         {{0, {0, 0, 0, 100}}, {1, {683.627, 300, 1316.373, 300}}, {2, {2000, 100, 2000, 0}}}},
        {"the same crest at factor 10: the handles reach past both neighbours",
         {{0, 0}, {1000, 300}, {2000, 0}},
         10,
         {{1, {-44.031, 300, 2044.031, 300}}}},
        {"collinear points",
         {{0, 0}, {1000, 500}, {2000, 1000}},
         33,
         {{1, {673.603, 409.174, 1326.397, 590.826}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        BezierStartEndY0 line;
        line.SetPowerTangent(c.powerTangent);
        fill(line, c.points);
        line.CalcAllControlPointsSmooth();
        EXPECT_FALSE(line.needToRecalcCP);
        // The control table is sized to the points, one row for each, so both share the same last
        // index.
        EXPECT_EQ(line.CP_LXY_RXY.uBound(), line.GetIndexLastBezPoint());
        for (const auto& [i, row] : c.rows)
            expectRow(line, i, row);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

// A point close behind the bow: its left control is kept where the scheme puts
// it, ahead of the bow, not pulled back to the segment.
TEST(BezierSmoothControlPoints, ControlsMayLieBeyondTheSegmentEnds)
{
    BezierStartEndY0 line;
    line.SetPowerTangent(33);
    fill(line, {{0, 0}, {30, 300}, {2000, 300}, {4000, 0}});
    line.CalcAllControlPointsSmooth();
    // The chord to the bow is about 301.5 long, so the handle measures about 91.4, far more than
    // the 30 mm between the point and the bow. Code that searches a station on this curve must
    // allow for it running ahead of station 0.
    EXPECT_NEAR(line.GetCP_LtX(1), -56.601, mm);
    EXPECT_LT(line.GetCP_LtX(1), line.GetFirstBezX());
}

// When the samples either side of a point come out of station order, its
// handles stand vertical, left below and right above, even where the curve
// falls.
TEST(BezierSmoothControlPoints, SamplesOutOfOrderGiveVerticalHandles)
{
    BezierStartEndY0 line;
    line.SetPowerTangent(33);
    fill(line, {{8, 265}, {224, 879}, {249, 328}, {263, 289}});
    line.CalcAllControlPointsSmooth();
    // The points themselves ascend in station: 224, 249, 263. The handles are about 167.1 and 12.6
    // long, so the controls stand at heights of about 160.9 and 340.6, while the points fall from
    // 879 through 328 to 289.
    const double hL = std::hypot(25.0, 551.0) / 3.3;
    const double hR = std::hypot(14.0, 39.0) / 3.3;
    expectRow(line, 2, {249, 328 - hL, 249, 328 + hR}, 1e-9);
}

TEST(BezierSmoothControlPoints, ComputesOnlyWhileTheFlagIsRaised)
{
    BezierStartEndY0 line;
    line.SetPowerTangent(33);
    fill(line, {{0, 0}, {1000, 300}, {2000, 0}});
    line.CalcAllControlPointsSmooth();
    line.BezXY.set(1, 1000, 600);  // behind the line's back: the flag stays down
    line.CalcAllControlPointsSmooth();
    expectRow(line, 1, {683.627, 300, 1316.373, 300});
    // Going through the setter raises the flag, and the height of 600 now counts. The tangent at
    // the crest stays level at 600, and the handle at the last point rises a third of the way, to
    // 200.
    line.SetBezY(1, 600);
    line.CalcAllControlPointsSmooth();
    EXPECT_NEAR(line.GetCP_LtY(1), 600, mm);
    EXPECT_NEAR(line.GetCP_RtY(2), 0, mm);
    EXPECT_NEAR(line.GetCP_LtY(2), 200, mm);
}

TEST(BezierOnePassControlPoints, EndRowsFollowTheEndFactors)
{
    ScriptedDialogService dialogs;
    ExposedLine line;
    tuneLikeTheDeck(line);
    fill(line, {{0, 330}, {1000, 400}, {2500, 450}, {4950, 250}, {5000, 180}});
    for (bool bisector : {false, true}) {
        SCOPED_TRACE(bisector);
        bisector ? line.CalcAllControlPointsBisector() : line.CalcAllControlPointsParallel();
        // Each end row depends on the end factor and the nearest neighbour, and both calculations
        // agree on it. At the bow the neighbour is (1000, 400): half its height is 200, and 1000 /
        // 90 = 11.111. At the stern the neighbour is 50 before the end and 450 - 200 = 250 high,
        // giving 50 / 90 = 0.556 and 125.
        expectRow(line, 0, {0, 330, 11.111, 200});
        expectRow(line, 4, {4999.444, 125, 5000, 180});
    }

    // The bow rows fit a height of 400 * 10 / factor and a station of 1000 * (factor - 10) / 900.
    // Factor 10 gives (0, 400), a vertical handle, and factor 100 gives (100, 40), a flat one.
    line.SetBowSharp(10);
    line.CalcAllControlPointsParallel();
    expectRow(line, 0, {0, 330, 0, 400});
    line.SetBowSharp(100);
    line.CalcAllControlPointsBisector();
    expectRow(line, 0, {0, 330, 100, 40});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(BezierOnePassControlPoints, WorkedInteriorRows)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> points;
        Row parallel;
        Row bisector;
    };
    // The parallel tangent follows the line joining the two neighbours. At the knee that is the
    // direction (300, 100), and the left handle of 141.421 / 3.3 = 42.855 gives (100 - 40.656, 100
    // - 13.552). In the second case the left x would be -11.534 and is held at 0: the parallel
    // height stays 78.466, while the bisector control moves along its tangent to 98.160.
    const Case cases[] = {
        {"a knee", {{0, 0}, {100, 100}, {300, 100}}, {59.344, 86.448, 157.496, 119.165},
         {60.407, 83.600, 155.993, 123.193}},
        {"left handles past the bow: the parallel one keeps its height, the bisector one slides",
         {{0, 0}, {10, 100}, {40, 40}},
         {0, 78.466, 24.374, 114.374},
         {0, 98.160, 29.992, 103.679}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        BezierStartEndY0 line;
        tuneLikeTheDeck(line);
        fill(line, c.points);
        line.CalcAllControlPointsParallel();
        expectRow(line, 1, c.parallel);
        line.CalcAllControlPointsBisector();
        expectRow(line, 1, c.bisector);
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST(BezierOnePassControlPoints, TwoPointsGetTheirEndRowsAndTheFlagIsLeftAlone)
{
    ExposedLine line;
    tuneLikeTheDeck(line);
    fill(line, {{0, 300}, {2000, 100}});
    // Starting once with the flag up and once with it down shows that neither calculation lowers
    // it or raises it.
    for (bool flag : {true, false}) {
        line.needToRecalcCP = flag;
        line.CalcAllControlPointsParallel();
        EXPECT_EQ(line.needToRecalcCP, flag);
        line.CalcAllControlPointsBisector();
        EXPECT_EQ(line.needToRecalcCP, flag);
    }
    expectRow(line, 0, {0, 300, 2000 / 90.0, 50});
    expectRow(line, 1, {2000 - 2000 / 90.0, 150, 2000, 100});
    EXPECT_EQ(line.CP_LXY_RXY.uBound(), 1);
}

// Level neighbours around a symmetric crest make the bisector vertical: the
// tangent is level, not undefined.
TEST(BezierOnePassControlPoints, AVerticalBisectorGivesALevelTangent)
{
    BezierStartEndY0 line;
    tuneLikeTheDeck(line);
    fill(line, {{0, 0}, {1000, 300}, {2000, 0}});
    line.CalcAllControlPointsBisector();
    EXPECT_NEAR(line.GetCP_LtY(1), 300, 1e-9);
    EXPECT_NEAR(line.GetCP_RtY(1), 300, 1e-9);
    // The handle keeps its full length of 1044.031 / 3.3 = 316.373, all of it along the station
    // axis.
    EXPECT_NEAR(line.GetCP_LtX(1), 1000 - 1044.031 / 3.3, mm);
}
