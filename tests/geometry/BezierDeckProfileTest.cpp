/*
 * Checks how a Sideview turns the deck table into a deck line and what it then answers, moves and
 * draws from that line. BezDeckUpdate repairs the table in place and builds the line from it with
 * the two hull ends added; heights, the highest deck, length changes and drawings all work from
 * the line and its control points. Most tests therefore call it first, while others fill the line
 * themselves to get exact shapes. The fixtures share one kayak, whose stored length and end
 * heights have to agree with the line. Expected heights come from a dense sampling kept apart from
 * the Sideview's own search.
 */
#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"

#include "BezierLineForTests.h"
#include "TutorDesign.h"
#include "controls/CanvasSurface.h"
#include "controls/cnGraph.h"
#include "controls/cnIsotropic.h"
#include "core/MathMethods.h"
#include "geometry/UpToDateManager.h"

#include <QList>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using BezierLines::points;

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor darkGreen(0, 128, 64);
const QColor blue(0, 0, 255);

// The tutor hull: length 5000, seam 330 at the bow and 180 at the stern.
constexpr int kLength = 5000;
constexpr int kBow = 330;
constexpr int kStern = 180;

struct Line {
    double x1, y1, x2, y2;
};

// Takes the place of the real drawing call and keeps each line in hull units, before any
// conversion to pixels, so tests can count pieces and compare end points. The list is never
// emptied, so it grows if one canvas is drawn on twice.
class RecordingIso : public cnIsotropic {
public:
    void DrawRealLine(double x1, double y1, double x2, double y2) override { lines.append({x1, y1, x2, y2}); }
    QList<Line> lines;
};

// A graph whose point list and range can be read back.
class OpenGraph : public cnGraph {
public:
    // Odd sizes give the image a true middle: row 50 of 0 to 100, where the zero line of a
    // symmetric range falls, and column 150 of 0 to 300.
    OpenGraph() { setImageSize(QSize(301, 101)); }
    using cnGraph::D2A;
    using cnGraph::yMax;
    using cnGraph::yMin;
    using cnGraph::yZeroPix;
};

// The height where the deck line first reaches the station, from a dense
// sampling of its segments (linear between samples), independent of the
// profile's own search.
std::optional<double> sampledHeight(const BezierStartEndY0& line, double station)
{
    // Segment i runs from point i - 1 to point i and is shaped by the right control of the first
    // and the left control of the second.
    for (int i = 1; i < line.GetNumBez(); ++i) {
        double Ax, Bx, Cx, Dx, Ay, By, Cy, Dy;
        // The end values come first in the call and the two controls after them. The coefficients
        // are those of a cubic in t that gives the first point at t = 0 and the second at t = 1.
        MathMethods::bezier(Ax, Bx, Cx, Dx, line.GetBezX(i - 1), line.GetBezX(i), line.GetCP_RtX(i - 1),
                            line.GetCP_LtX(i));
        MathMethods::bezier(Ay, By, Cy, Dy, line.GetBezY(i - 1), line.GetBezY(i), line.GetCP_RtY(i - 1),
                            line.GetCP_LtY(i));
        const auto x = [&](double t) { return ((Ax * t + Bx) * t + Cx) * t + Dx; };
        const auto y = [&](double t) { return ((Ay * t + By) * t + Cy) * t + Dy; };
        // Chooses the first segment that ends beyond the station. A station exactly on a point
        // thus belongs to the segment after it, and one on the last point finds no segment and
        // gets no value.
        if (line.GetBezX(i) <= station)
            continue;
        constexpr int samples = 200000;
        for (int k = 0; k < samples; ++k) {
            const double t0 = double(k) / samples;
            const double t1 = double(k + 1) / samples;
            const double a = x(t0) - station;
            const double b = x(t1) - station;
            if (a == 0.0)
                return y(t0);
            // A change of sign means the station lies between the two samples, whichever way the
            // curve runs. Taking the first such pair matters where the curve turns back on itself.
            if ((a < 0) != (b < 0)) {
                // The share of the step before the crossing: with a = -0.01 and b = 0.03, f is
                // 0.25, so a quarter of the height change is added.
                const double f = a / (a - b);
                return y(t0) + f * (y(t1) - y(t0));
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Gives the tests short ways to the sideview, its deck line and the deck table. The table holds
// interior rows only, while the line also carries the two hull ends.
class DeckProfile : public TutorDesign {
protected:
    Sideview& sv() { return *kayak.SV; }
    BezierStartEndY0& deck() { return *kayak.SV->deckBL; }
    TableWrite<TwoIntArray> table() { return kayak.kayakCore->nowDeck(fixtureWrite()); }

    void deckTable(const std::vector<std::pair<int, int>>& rows)
    {
        // The table is sized by its last index, so an empty list asks for -1. The cast has to come
        // before the subtraction, because size() is unsigned and 0 - 1 would wrap round.
        table().myRedim(static_cast<int>(rows.size()) - 1);
        for (size_t i = 0; i < rows.size(); ++i)
            table().set(static_cast<int>(i), rows[i].first, rows[i].second);
    }
    // Writes the rows in the same form as points() writes a line, so one expected string can serve
    // for both.
    QString tableText()
    {
        QStringList all;
        for (int i = 0; i <= table().UBound(); ++i)
            all << QStringLiteral("%1:%2").arg(table().get1(i)).arg(table().get2(i));
        return all.join(QLatin1Char(' '));
    }
};

// ---------------------------------------------------------------- rebuild

TEST_F(DeckProfile, TheTutorDeckLine)
{
    // These three stored values are the basis of the expected numbers in the tests below, so a
    // different hull stops the test here.
    ASSERT_EQ(stored(1), kLength);
    ASSERT_EQ(stored(22), kBow);
    ASSERT_EQ(stored(25), kStern);
    sv().BezDeckUpdate(fixtureWrite());

    // The first row lies at exactly 50 mm, outside the bow zone, so a bow row
    // is put before it; the row at 4980 is the stern row.
    EXPECT_EQ(points(deck()), "0:330 5:340 50:390 1800:220 2350:260 2800:190 3000:270 4980:200 5000:180");
    // Seven table rows and the two hull ends.
    EXPECT_EQ(deck().GetNumBez(), 9);
    EXPECT_EQ(tableText(), "5:340 50:390 1800:220 2350:260 2800:190 3000:270 4980:200");
    EXPECT_EQ(deck().GetChosenBezIndex(), -1);
    EXPECT_FALSE(deck().needToRecalcCP);
    EXPECT_EQ(deck().CP_LXY_RXY.uBound(), 8);
    EXPECT_EQ(deck().GetNoCrowd(), 20);
    EXPECT_EQ(deck().GetMaxBezPoints(), 30);
    EXPECT_DOUBLE_EQ(deck().GetMaxAllowedY(), 990.0);
    // These limits reappear in the repairs and length changes: a near-end point is kept 5 to 49 mm
    // from its end and at least 10 mm above the seam there.
    EXPECT_EQ(deck().min_xFromLt, 5);
    // A near-end point stands inside its 50 mm end zone.
    EXPECT_EQ(deck().max_xFromRt, 49);
    EXPECT_EQ(deck().min_yFromRt, 10);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// The rows put in the table before the rebuild, and the text of the table expected after it.
struct RepairCase {
    const char* name;
    std::vector<std::pair<int, int>> rows;
    const char* table;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace as
// RepairCase. Failures then show the case name.
void PrintTo(const RepairCase& c, std::ostream* out)
{
    *out << c.name;
}

class DeckRepair : public DeckProfile, public testing::WithParamInterface<RepairCase> {};

TEST_P(DeckRepair, TheDeckTableIsRepairedInPlace)
{
    deckTable(GetParam().rows);
    sv().BezDeckUpdate(fixtureWrite());
    EXPECT_EQ(tableText(), GetParam().table);
    EXPECT_EQ(points(deck()), QStringLiteral("0:330 %1 5000:180").arg(GetParam().table));
    // UBound is the last index, so the row count is one more, and the two ends make it three.
    EXPECT_EQ(deck().GetNumBez(), table().UBound() + 3);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// With 330 and 180 at the ends, an added bow row is 5:340 and a stern row 4995:190. Of two rows
// inside the 50 mm bow zone the inner one stays. 3:200 ends as 5:340, and 4999:100 ends as
// 4995:190. In the spacing case 55 stays although it is only 15 from 40, while 65 goes, being 10
// from 55. The names become parts of test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeckRepair,
    testing::Values(
        RepairCase{"Empty", {}, "5:340 4995:190"},
        RepairCase{"TwoBowRowsKeepTheInner", {{10, 500}, {40, 500}, {2000, 300}}, "40:500 2000:300 4995:190"},
        RepairCase{"ZoneEdgesAreOutside", {{50, 400}, {4950, 300}}, "5:340 50:400 4950:300 4995:190"},
        RepairCase{"OffTheHullDropped", {{-3, 400}, {0, 400}, {3, 200}, {2000, 300}, {5000, 400}, {5010, 400}},
                   "5:340 2000:300 4995:190"},
        RepairCase{"SternRowMovedAndRaised", {{2000, 300}, {4999, 100}}, "5:340 2000:300 4995:190"},
        RepairCase{"HeightCapped", {{2000, 1200}}, "5:340 2000:990 4995:190"},
        RepairCase{"SpacingNeverLooksAtTheFirstTwo", {{40, 400}, {55, 400}, {65, 400}, {300, 400}},
                   "40:400 55:400 300:400 4995:190"},
        RepairCase{"GapOfExactly20Stays", {{2000, 300}, {2020, 300}, {2040, 300}},
                   "5:340 2000:300 2020:300 2040:300 4995:190"},
        // The tutor's seam is lowest at 2900 mm, 150 mm high: a row there
        // stands at least 10 mm above it.
        RepairCase{"RowBelowTheSeamRaisedTenAboveIt", {{2900, 100}}, "5:340 2900:160 4995:190"},
        RepairCase{"RowTenAboveTheSeamStays", {{2900, 160}}, "5:340 2900:160 4995:190"}),
    [](const testing::TestParamInfo<RepairCase>& info) { return info.param.name; });

TEST_F(DeckProfile, AtMost28RowsAfterTheSpacingPass)
{
    // 30 rows 100 mm apart from 20 mm, and the stern row added: 31 rows, so
    // the row standing at index 15 goes three times (1520, 1620, 1720).
    std::vector<std::pair<int, int>> rows;
    QStringList expected;
    // The first row at 20 already stands in the bow zone, so no bow row is added. After each
    // removal the next row slides into index 15, which is why three neighbours go. The 28 rows
    // left and the two ends make the line's limit of 30 points.
    for (int i = 0; i < 30; ++i) {
        rows.push_back({20 + i * 100, 400});
        if (i < 15 || i > 17)
            expected << QStringLiteral("%1:400").arg(20 + i * 100);
    }
    expected << QStringLiteral("4995:190");
    deckTable(rows);
    sv().BezDeckUpdate(fixtureWrite());
    EXPECT_EQ(table().UBound() + 1, 28);
    EXPECT_EQ(tableText(), expected.join(QLatin1Char(' ')));
    EXPECT_EQ(deck().GetNumBez(), 30);
}

// ---------------------------------------------------------------- heights

TEST_F(DeckProfile, HeightsAtTheEndsAtPointsAndOffTheHull)
{
    sv().BezDeckUpdate(fixtureWrite());
    // At the two ends the answer is the seam height plus 10, not the height of the line's own end
    // points, which are 330 and 180.
    EXPECT_DOUBLE_EQ(sv().rBezDeckHeightAtPoint(0), kBow + 10);
    EXPECT_DOUBLE_EQ(sv().rBezDeckHeightAtPoint(kLength), kStern + 10);
    EXPECT_DOUBLE_EQ(sv().rBezDeckHeightAtPoint(2350), 260.0);
    EXPECT_DOUBLE_EQ(sv().rBezDeckHeightAtPoint(5), 340.0);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A station off the hull answers -1 and is reported. Both 0 and the full length still count as
    // on the hull.
    EXPECT_DOUBLE_EQ(sv().rBezDeckHeightAtPoint(-1), -1.0);
    EXPECT_DOUBLE_EQ(sv().rBezDeckHeightAtPoint(kLength + 1), -1.0);
    EXPECT_EQ(dialogs.messages,
              QStringList({"rBezDeckHeightAtPoint passed an invalid parameter (cannot be less than zero",
                           "rBezDeckHeightAtPoint passed an invalid parameter (cannot be greater than the length "
                           "of the kayak.)"}));
}

TEST_F(DeckProfile, AnEmptyDeckLineHasNoHeight)
{
    // No rebuild has run here, so the line has no points. The answer is again -1, which a caller
    // must not take for a height.
    EXPECT_DOUBLE_EQ(sv().rBezDeckHeightAtPoint(1000), -1.0);
    EXPECT_EQ(dialogs.messages, QStringList({"METHOD:rBezDeckHeightAtPoint asked to provide a deck point at a time "
                                             "it has inadequate information."}));
}

TEST_F(DeckProfile, TutorHeightsFollowTheCurve)
{
    sv().BezDeckUpdate(fixtureWrite());
    // The stations include both short end segments and places one millimetre from a point, where a
    // wrong choice of segment would show. The longest run, from 3000 to 4980, lets the solver stop
    // up to 0.198 mm off in station, which on these slopes is a small error in height.
    for (int station : {1, 3, 20, 49, 51, 400, 1000, 1799, 2100, 2600, 2900, 3500, 4500, 4990, 4999}) {
        const std::optional<double> expected = sampledHeight(deck(), station);
        ASSERT_TRUE(expected.has_value()) << station;
        // The solver stops within 1/10000 of the segment's run in station.
        EXPECT_NEAR(sv().rBezDeckHeightAtPoint(station), *expected, 0.05) << station;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// The worked row whose left control of point 1 lies ahead of the bow.
class ControlAheadOfTheBow : public DeckProfile {
protected:
    ControlAheadOfTheBow()
    {
        // The stored length has to match the last point at 4000, and the factors have to be set
        // before the calculation that reads them.
        store(1, 4000);
        BezierLines::fill(deck(), {{0, 0}, {30, 300}, {2000, 300}, {4000, 0}});
        BezierLines::tuneLikeTheDeck(deck());
        deck().CalcAllControlPointsSmooth();
    }
};

TEST_F(ControlAheadOfTheBow, StationsNearTheBowAnswerTheCurvesOwnHeight)
{
    ASSERT_NEAR(deck().GetCP_LtX(1), -56.601, 0.001);
    // In this segment the station first runs back below 0 and passes 0 again only at about t =
    // 0.85, so stations 1 to 29 are all reached in the last part of the curve. A search that takes
    // a share of the run as its t would land far away.
    for (int station = 1; station < 30; ++station) {
        const std::optional<double> expected = sampledHeight(deck(), station);
        ASSERT_TRUE(expected.has_value()) << station;
        EXPECT_NEAR(sv().rBezDeckHeightAtPoint(station), *expected, 0.01) << station;
    }
    // Beyond point 1 the controls lie within their segments; the solver
    // stops within 1/10000 of the segment's run (0.197 mm), on a slope.
    for (int station : {31, 100, 1000, 2500, 3999}) {
        const std::optional<double> expected = sampledHeight(deck(), station);
        ASSERT_TRUE(expected.has_value()) << station;
        EXPECT_NEAR(sv().rBezDeckHeightAtPoint(station), *expected, 0.25) << station;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(ControlAheadOfTheBow, AHandleBackwardsStillAnswers)
{
    // The right control of point 1 turned back behind the point: the station
    // still rises from one end of the next segment to the other overall.
    deck().CP_LXY_RXY.set3(1, 10.0);
    // Station 500 is still crossed just once: the controls' stations are 30, 10, about 1400 and
    // 2000, and only one step between them passes 500.
    const std::optional<double> expected = sampledHeight(deck(), 500);
    ASSERT_TRUE(expected.has_value());
    EXPECT_NEAR(sv().rBezDeckHeightAtPoint(500), *expected, 0.05);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(DeckProfile, ADeckLineEndingShortOfTheLengthIsRefused)
{
    BezierLines::fill(deck(), {{0, 330}, {2000, 300}, {4000, 200}});
    deck().CalcAllControlPointsSmooth();
    // The station is on the hull, whose length is still 5000, but beyond the line's last point at
    // 4000. The answer is 0 here, unlike the -1 for a station off the hull, and two reports are
    // made.
    EXPECT_DOUBLE_EQ(sv().rBezDeckHeightAtPoint(4500), 0.0);
    EXPECT_EQ(dialogs.messages, QStringList({"rBezDeckHeightAtPoint is passing equal valued X endpoints which is not "
                                             "right",
                                             "rBezierY_FromKnownX  -- E1x cannot equal E2x"}));
}

// ---------------------------------------------------------------- highest deck

TEST_F(DeckProfile, TheTutorsHighestDeck)
{
    sv().BezDeckUpdate(fixtureWrite());
    // Lowered first so that the check at the end shows the determination raising it.
    kayak.UM->highestDeckUp2D = false;
    sv().HighestDeckDetermine();

    double highest = 0.0;
    for (int i = 1; i < deck().GetNumBez(); ++i) {
        double Ay, By, Cy, Dy;
        MathMethods::bezier(Ay, By, Cy, Dy, deck().GetBezY(i - 1), deck().GetBezY(i), deck().GetCP_RtY(i - 1),
                            deck().GetCP_LtY(i));
        // The heights are sampled without regard to station, since only the greatest one matters.
        for (int k = 0; k <= 100000; ++k) {
            const double t = k / 100000.0;
            highest = std::max(highest, ((Ay * t + By) * t + Cy) * t + Dy);
        }
    }
    EXPECT_GE(highest, 390.0);
    // The result is a whole number rounded up from a fraction, so it may exceed the true top by up
    // to 1. It may fall short only by the little that the Sideview's own steps can miss.
    EXPECT_NEAR(sv().iHighestDeck, highest, 1.0);
    EXPECT_GE(sv().iHighestDeck, highest - 0.05);
    EXPECT_TRUE(kayak.UM->highestDeckUp2D);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(DeckProfile, AWholeHeightIsKeptAndAFractionRoundsUp)
{
    // A level deck: every height is 390 exactly, or a little above it.
    store(22, 380);
    store(25, 380);
    BezierLines::fill(deck(), {{0, 390}, {kLength, 390}});
    deck().CP_LXY_RXY.myRedim(1);
    deck().CP_LXY_RXY.set(0, 0, 390, 1000, 390);
    deck().CP_LXY_RXY.set(1, 4000, 390, 5000, 390);
    // The controls were written by hand. With the flag down a smooth calculation leaves them as
    // they are.
    deck().needToRecalcCP = false;
    sv().HighestDeckDetermine();
    EXPECT_EQ(sv().iHighestDeck, 390);

    // Raising the two inner controls by 0.3 lifts the middle of the curve by three quarters of
    // that, to 390.225, which has to be answered as 391.
    deck().CP_LXY_RXY.set(0, 0, 390, 1000, 390.3);
    deck().CP_LXY_RXY.set(1, 4000, 390.3, 5000, 390);
    sv().HighestDeckDetermine();
    EXPECT_EQ(sv().iHighestDeck, 391);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(DeckProfile, AnEmptyDeckLineReportsOnceAndStaysStale)
{
    ASSERT_EQ(deck().GetNumBez(), 0);
    // A value that cannot come from the calculation, and a raised flag. Afterwards 77 is still
    // there, but the lowered flag marks it as out of date.
    sv().iHighestDeck = 77;
    kayak.UM->highestDeckUp2D = true;
    sv().HighestDeckDetermine();
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: Sideview HighestDeckDetermine"}));
    EXPECT_EQ(sv().iHighestDeck, 77);
    EXPECT_FALSE(kayak.UM->highestDeckUp2D);
}

// ---------------------------------------------------------------- length change

TEST_F(DeckProfile, AnUnchangedLengthChangesNothing)
{
    sv().BezDeckUpdate(fixtureWrite());
    const QString before = points(deck());
    // Emptying the table makes any activity visible: a rebuild would change the line, and writing
    // the line back would fill the table again.
    table().myRedim(-1);
    sv().DeckProfileDealWithLengthChange(fixtureWrite());
    EXPECT_EQ(points(deck()), before);
    EXPECT_EQ(table().UBound(), -1);
}

TEST_F(DeckProfile, ALongerHullMovesTheSternPart)
{
    sv().BezDeckUpdate(fixtureWrite());
    // Only the stored length is changed; the line still ends at 5000. The call moves the last two
    // points by the difference of 200, writes the interior points back to the table and keeps
    // their number in stored(50).
    store(1, 5200);
    sv().DeckProfileDealWithLengthChange(fixtureWrite());
    EXPECT_EQ(points(deck()), "0:330 5:340 50:390 1800:220 2350:260 2800:190 3000:270 5180:200 5200:180");
    EXPECT_EQ(tableText(), "5:340 50:390 1800:220 2350:260 2800:190 3000:270 5180:200");
    EXPECT_EQ(stored(50), 7);
    EXPECT_FALSE(deck().needToRecalcCP);
    // The last left control stands on the new stern station, so the controls were calculated after
    // the move and not before it.
    EXPECT_NEAR(deck().GetCP_LtX(8), 5200.0, 1e-9);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// Where the last interior point stands before the hull grows to 5400, and the two last points
// expected afterwards.
struct SternCase {
    const char* name;
    std::pair<int, int> lastInterior;
    const char* stern;
};

void PrintTo(const SternCase& c, std::ostream* out)
{
    *out << c.name;
}

class SternFollows : public DeckProfile, public testing::WithParamInterface<SternCase> {};

TEST_P(SternFollows, TheLastInteriorPointKeepsItsPlaceWithinTheLimits)
{
    sv().BezDeckUpdate(fixtureWrite());
    // Only the line is changed, while the table still says 4980:200. The results follow the
    // changed point, so a length change starts from the line and not from the table.
    deck().SetBez(7, GetParam().lastInterior.first, GetParam().lastInterior.second);
    store(1, 5400);
    sv().DeckProfileDealWithLengthChange(fixtureWrite());
    EXPECT_EQ(points(deck()), QStringLiteral("0:330 5:340 50:390 1800:220 2350:260 2800:190 3000:270 %1")
                                  .arg(GetParam().stern));
}

// The distance to the stern is kept but held within 5 to 49 mm, and the height within 10 to 50 mm
// above the stern seam of 180. A point 120 mm before the stern lands at 5400 - 49 = 5351, one 2 mm
// before it at 5395; a height of 480 becomes 230, and 184 becomes 190.
INSTANTIATE_TEST_SUITE_P(Cases, SternFollows,
                         testing::Values(SternCase{"FarBeforeTheStern", {4880, 200}, "5351:200 5400:180"},
                                         SternCase{"CloseToTheStern", {4998, 200}, "5395:200 5400:180"},
                                         SternCase{"HighAboveTheSeam", {4980, 480}, "5380:230 5400:180"},
                                         SternCase{"JustAboveTheSeam", {4980, 184}, "5380:190 5400:180"}),
                         [](const testing::TestParamInfo<SternCase>& info) { return info.param.name; });

TEST_F(DeckProfile, AShorterHullDropsThePointsNearTheNewStern)
{
    sv().BezDeckUpdate(fixtureWrite());
    store(1, 4000);
    sv().DeckProfileDealWithLengthChange(fixtureWrite());
    // Nothing lies beyond 3929 but the stern row, which follows the stern.
    EXPECT_EQ(points(deck()), "0:330 5:340 50:390 1800:220 2350:260 2800:190 3000:270 3980:200 4000:180");

    // The second change starts from the result of the first. The same distance of 71 mm puts the
    // limit at 2929, so 3000:270 goes and 2800:190 stays, while the stern row keeps its 20 mm to
    // the new stern.
    store(1, 3000);
    sv().DeckProfileDealWithLengthChange(fixtureWrite());
    EXPECT_EQ(points(deck()), "0:330 5:340 50:390 1800:220 2350:260 2800:190 2980:200 3000:180");
    EXPECT_EQ(tableText(), "5:340 50:390 1800:220 2350:260 2800:190 2980:200");
}

TEST_F(DeckProfile, AGreatShorteningKeepsTheBowRow)
{
    sv().BezDeckUpdate(fixtureWrite());
    // Taking 71 mm off this length leaves less than nothing, yet the bow row at 5 stays. With the
    // stern row at 60 - 20 = 40 two interior points remain.
    store(1, 60);
    sv().DeckProfileDealWithLengthChange(fixtureWrite());
    EXPECT_EQ(points(deck()), "0:330 5:340 40:200 60:180");
    EXPECT_EQ(stored(50), 2);
}

// ---------------------------------------------------------------- drawings

class DeckDrawing : public DeckProfile {
protected:
    DeckDrawing()
    {
        // The line has to exist before the drawing calls. On the canvas the ranges are set before
        // InitialDimension, which works out the scale and origin that pixelOf reads.
        sv().BezDeckUpdate(fixtureWrite());
        canvas.setImageSize(QSize(1001, 101));
        canvas.xMin = 0;
        canvas.xMax = 5000;
        canvas.yMin = 0;
        canvas.yMax = 500;
        canvas.InitialDimension();
    }
    // Uses the canvas's own scale and origin, so the expected pixel follows any change of size or
    // range. The product is rounded first and the whole-pixel origin added after it.
    QPoint pixelOf(double x, double y) const
    {
        return {static_cast<int>(std::lround(x * canvas.xToPixel)) + canvas.xZeroPix,
                static_cast<int>(std::lround(y * canvas.yToPixel)) + canvas.yZeroPix};
    }
    QColor at(QPoint p) const { return canvas.pixel(p.x(), p.y()); }

    cnIsotropic canvas;
};

TEST_F(DeckDrawing, TheDeckLineOnAnEqualScaleCanvas)
{
    // The drawing call is handed stale controls on purpose: it has to bring them up to date
    // itself, which the lowered flag shows.
    deck().needToRecalcCP = true;
    sv().BezDrawDeckIso(canvas, blue);
    EXPECT_FALSE(deck().needToRecalcCP);
    EXPECT_EQ(canvas.foreColor(), blue);
    // The line passes every point, and nothing is drawn far from it.
    for (int i = 0; i < deck().GetNumBez(); ++i)
        EXPECT_EQ(at(pixelOf(deck().GetBezX(i), deck().GetBezY(i))), blue) << i;
    EXPECT_EQ(at(pixelOf(2500, 100)), white);
    EXPECT_EQ(at(pixelOf(2500, 450)), white);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(DeckDrawing, ThirtyPiecesPerSegmentThroughEveryPoint)
{
    RecordingIso recording;
    sv().BezDrawCurveNoSlopeIso(recording);
    const int n = deck().GetNumBez();
    // Each segment records 31 lines: one without length at its first point, then the thirty
    // pieces. Nine points make 8 segments and 248 lines.
    ASSERT_EQ(recording.lines.size(), 31 * (n - 1));
    for (int i = 1; i < n; ++i) {
        // Segment i fills the entries from 31 * (i - 1) to 31 * i - 1.
        const Line& first = recording.lines[31 * (i - 1)];
        const Line& last = recording.lines[31 * i - 1];
        EXPECT_DOUBLE_EQ(first.x1, deck().GetBezX(i - 1));
        EXPECT_DOUBLE_EQ(first.x2, deck().GetBezX(i - 1));
        EXPECT_NEAR(last.x2, deck().GetBezX(i), 1e-9);
        EXPECT_NEAR(last.y2, deck().GetBezY(i), 1e-9);
    }
}

TEST_F(DeckDrawing, MarkersAtTheInteriorPointsAndAStarAtTheChosenOne)
{
    // Index 3 is the point 1800:220, counted with the bow end as index 0.
    deck().SetChosenBezIndex(3);
    sv().BezDeckSquaresAtPoints(canvas, darkGreen);
    for (int i = 1; i < deck().GetNumBez() - 1; ++i) {
        const QPoint p = pixelOf(deck().GetBezX(i), deck().GetBezY(i));
        EXPECT_EQ(at(p + QPoint(2, 2)), darkGreen) << i;
        EXPECT_EQ(at(p + QPoint(2, -2)), darkGreen) << i;
    }
    const QPoint chosen = pixelOf(1800, 220);
    // The star reaches beyond the square, so these pixels show it alone.
    EXPECT_EQ(at(chosen + QPoint(5, 0)), red);
    EXPECT_EQ(at(chosen + QPoint(0, -7)), red);
    EXPECT_EQ(at(chosen + QPoint(2, 0)), darkGreen);  // the square over the star
    // The two hull ends carry no square, so the loop above leaves them out and this pixel stays
    // white.
    const QPoint bowEnd = pixelOf(0, 330);
    EXPECT_EQ(at(bowEnd + QPoint(2, 2)), white);
}

TEST_F(DeckDrawing, NoChosenPointNoStar)
{
    sv().BezDeckSquaresAtPoints(canvas, darkGreen);
    const QPoint p = pixelOf(1800, 220);
    // Five pixels to the side lies outside the square that this point still gets, so only a star
    // could colour it.
    EXPECT_EQ(at(p + QPoint(5, 0)), white);
}

TEST_F(DeckDrawing, TheSkeleton)
{
    RecordingIso recording;
    sv().BezDeckDrawStraight(recording);
    const int n = deck().GetNumBez();
    // The order of the recorded lines is fixed: n - 1 legs from point to point, one base line and
    // then n handle lines, 18 in all for nine points.
    ASSERT_EQ(recording.lines.size(), (n - 1) + 1 + n);
    // The first leg starts on the base line at (0, 0) and not at the bow point's height of 330.
    EXPECT_DOUBLE_EQ(recording.lines[0].x1, 0.0);
    EXPECT_DOUBLE_EQ(recording.lines[0].y1, 0.0);
    EXPECT_DOUBLE_EQ(recording.lines[0].x2, 5.0);
    const Line& base = recording.lines[n - 1];
    EXPECT_DOUBLE_EQ(base.x2, 5000.0);
    EXPECT_DOUBLE_EQ(base.y2, 0.0);
    // The handle lines begin at index n, and the second of them belongs to the last point.
    const Line& lastHandle = recording.lines[n + 1];
    EXPECT_DOUBLE_EQ(lastHandle.x1, deck().GetCP_LtX(n - 1));
    EXPECT_EQ(recording.foreColor(), black);
}

TEST_F(DeckProfile, TheDeckLineOnAPlainCanvas)
{
    sv().BezDeckUpdate(fixtureWrite());
    // Fixes the sum of the highest deck and stored(31) at 600, so the vertical placing does not
    // hang on the tutor's own highest deck. It has to come after the rebuild.
    sv().iHighestDeck = 600 - stored(31);
    CanvasSurface plain;
    plain.setImageSize(QSize(1001, 200));
    sv().BezDrawDeckGenericCanvas(plain, blue, 50);
    // 0.2 pixel per mm, the waterline on row 100.
    EXPECT_EQ(plain.pixel(470, 100 - 52), blue);   // (2350, 260)
    EXPECT_EQ(plain.pixel(360, 100 - 44), blue);   // (1800, 220)
    // This is (2350, 150), well below the line at that station.
    EXPECT_EQ(plain.pixel(470, 100 - 30), white);
    // The pen is black again afterwards, whereas the equal-scale drawing leaves it blue.
    EXPECT_EQ(plain.foreColor(), black);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// ---------------------------------------------------------------- slope graph

class SlopeGraph : public DeckProfile {
protected:
    // A deck line whose controls lie on the chords, a third along.
    void straight(std::initializer_list<std::pair<int, int>> pts)
    {
        // With controls at the thirds of a chord, station and height both grow evenly with t. The
        // steps are then equally long and the angle is constant: from (0, 0) to (3000, 300) the
        // controls are (1000, 100) and (2000, 200).
        BezierLines::fill(deck(), pts);
        const int n = deck().GetNumBez();
        deck().CP_LXY_RXY.myRedim(n - 1);
        for (int i = 0; i < n; ++i) {
            const double x = deck().GetBezX(i);
            const double y = deck().GetBezY(i);
            // At the ends the index stays on the point itself, so no row outside the list is
            // named, and the outer control is put on the point.
            const int a = i > 0 ? i - 1 : i;
            const int b = i < n - 1 ? i + 1 : i;
            const double lx = i > 0 ? x + (deck().GetBezX(a) - x) / 3 : x;
            const double ly = i > 0 ? y + (deck().GetBezY(a) - y) / 3 : y;
            const double rx = i < n - 1 ? x + (deck().GetBezX(b) - x) / 3 : x;
            const double ry = i < n - 1 ? y + (deck().GetBezY(b) - y) / 3 : y;
            deck().CP_LXY_RXY.set(i, lx, ly, rx, ry);
        }
        // Lowered so that a smooth calculation does not replace the controls just written.
        deck().needToRecalcCP = false;
    }

    RecordingIso canvas;
    OpenGraph graph;
};

TEST_F(SlopeGraph, AStraightRisingSegment)
{
    straight({{0, 0}, {3000, 300}});
    sv().BezDrawCurve(canvas, graph);
    // One line without length and thirty pieces on the canvas, but only thirty angles in the
    // graph, indexes 0 to 29.
    EXPECT_EQ(canvas.lines.size(), 31);
    ASSERT_EQ(graph.D2A.uBound(), 29);
    for (int k = 0; k <= 29; ++k)
        EXPECT_NEAR(graph.D2A.get2(k), std::atan(0.1), 1e-12) << k;
    EXPECT_NEAR(graph.D2A.get1(0), 50.0, 1e-9);  // the midpoint of the first step
    // 31 entries, one of them a never-written 0: the 98 per cent entry is
    // index 29.
    EXPECT_NEAR(graph.yMax, std::atan(0.1), 1e-12);
    EXPECT_NEAR(graph.yMin, -std::atan(0.1), 1e-12);
    // The zero line is red in the middle row. The angle curve is black and, being at the top of
    // the range, runs along row 0.
    EXPECT_EQ(graph.pixel(150, 50), red);
    EXPECT_EQ(graph.pixel(150, 0), black);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(SlopeGraph, AFallingDeckLineIsDrawnTheRightWayUp)
{
    straight({{0, 300}, {3000, 0}});
    sv().BezDrawCurve(canvas, graph);
    // Sorted upwards, the thirty negative angles come before the single 0, so the chosen entry is
    // negative. The range has to use its size without the sign, or top and bottom would change
    // places.
    EXPECT_GT(graph.yMax, graph.yMin);
    EXPECT_NEAR(graph.yMin, std::atan(-0.1), 1e-12);
    // The falling angles lie below the zero line, on the bottom row.
    EXPECT_EQ(graph.pixel(150, 100), black);
    EXPECT_EQ(graph.pixel(150, 0), white);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(SlopeGraph, ALongerFallingDeckLineHasASlopeRange)
{
    // Four segments falling: the 98 per cent entry is one of the zeros.
    straight({{0, 400}, {1000, 300}, {2000, 200}, {3000, 100}, {4000, 0}});
    sv().BezDrawCurve(canvas, graph);
    // The 120 falling steps sort before the four zeros, so the chosen entry gives no range at all.
    // The steepest step, atan(0.1), takes its place.
    EXPECT_NEAR(graph.yMin, -std::atan(0.1), 1e-9);
    EXPECT_NEAR(graph.yMax, std::atan(0.1), 1e-9);
    EXPECT_EQ(graph.pixel(150, 100), black);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

// Four straight segments of different slopes, thirty steps each: of the 124
// entries four are never written (zeros) and the 98 per cent entry, index
// 120, lies among the steepest segment's thirty, not among the gentler ones
// the middle of the list holds. Falling, the zeros sort last and the range is
// the steepest step's angle.
TEST_F(SlopeGraph, TheRangeIsTheAngleNinetyEightPerCentUpTheSortedSteps)
{
    // The index fits the whole part of 0.98 times the entry count, less one: 121 - 1 = 120 here,
    // and 30 - 1 = 29 for the 31 entries of a single segment. When rising, the steepest steps fill
    // indexes 94 to 123, so 120 lies among them.
    const struct {
        const char* name;
        std::initializer_list<std::pair<int, int>> points;
    } decks[] = {
        {"rising", {{0, 0}, {1000, 50}, {2000, 200}, {3000, 500}, {4000, 1000}}},
        {"falling", {{0, 1000}, {1000, 500}, {2000, 200}, {3000, 50}, {4000, 0}}},
        {"steepest first", {{0, 0}, {1000, 500}, {2000, 650}, {3000, 700}, {4000, 750}}},
    };
    for (const auto& d : decks) {
        SCOPED_TRACE(d.name);
        dialogs.messages.clear();
        straight(d.points);
        // The same graph serves all three decks, so each call has to work out the range afresh.
        sv().BezDrawCurve(canvas, graph);
        EXPECT_NEAR(graph.yMax, std::atan(0.5), 1e-9);
        EXPECT_NEAR(graph.yMin, -std::atan(0.5), 1e-9);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
    }
}

TEST_F(SlopeGraph, ALevelDeckLineDrawsItsZeroLine)
{
    straight({{0, 300}, {3000, 300}});
    sv().BezDrawCurve(canvas, graph);
    // Every angle is 0, yet the range must not shrink to nothing, because the scale is worked out
    // from it.
    EXPECT_GT(graph.yMax, 0.0);
    EXPECT_DOUBLE_EQ(graph.yMin, -graph.yMax);
    EXPECT_EQ(graph.yZeroPix, 50);
    EXPECT_EQ(graph.pixel(150, 50), black);  // the angle curve over the zero line
    EXPECT_EQ(graph.pixel(150, 20), white);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST_F(SlopeGraph, OnePointDrawsNothing)
{
    // One point makes no segment. The call reports this and leaves both the canvas and the graph
    // untouched.
    BezierLines::fill(deck(), {{0, 300}});
    sv().BezDrawCurve(canvas, graph);
    EXPECT_TRUE(canvas.lines.isEmpty());
    EXPECT_EQ(graph.pixel(150, 50), white);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: Sideview BezDrawCurve"}));
}

}  // namespace
