#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"

#include "RockerTweakFixture.h"
#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"
#include "core/MathMethods.h"
#include "geometry/UpToDateManager.h"

#include <QList>

#include <functional>
#include <vector>

namespace {

const QColor white(255, 255, 255);
const QColor green(0, 160, 0);
const QColor red(255, 0, 0);

// One point of a hand-made curve with both its handles.
struct Anchor {
    int x, y;
    double lx, ly, rx, ry;
};

// An equal-scale canvas that records the lines and marks drawn on it.
class RecordingIso : public cnIsotropic {
public:
    struct Mark {
        QString kind;
        double x, y;
        int size;
        QColor colour;
    };
    void DrawRealLine(double x1, double y1, double x2, double y2) override
    {
        lines.append({x1, y1, x2, y2});
    }
    void DrawID_Star(double x, double y, const QColor& c) override { marks.append({"star", x, y, 0, c}); }
    void DrawID_SquareNine(double x, double y, const QColor& c) override { marks.append({"square", x, y, 0, c}); }
    void drawDotSmallSize(double x, double y, int size, const QColor& c) override
    {
        marks.append({"dot", x, y, size, c});
    }
    QList<std::vector<double>> lines;
    QList<Mark> marks;
};

class RockerTweakProfile : public RockerTweakFixture {
protected:
    // Sets points and handles as given; the control points count as current.
    void setCurve(const std::vector<Anchor>& anchors, int low)
    {
        const int n = static_cast<int>(anchors.size());
        twk().rockPoints(fixtureWrite()).myRedim(-1);
        for (const Anchor& a : anchors)
            twk().rockPoints(fixtureWrite()).append(a.x, a.y);
        twk().setRockPointCount(fixtureWrite(), n);
        twk().CP_LXY_RXY.myRedim(n - 1);
        for (int i = 0; i < n; ++i)
            twk().CP_LXY_RXY.set(i, anchors[i].lx, anchors[i].ly, anchors[i].rx, anchors[i].ry);
        twk().fixEntryIndex = 0;
        twk().fixLowIndex = low;
        twk().fixLeaveIndex = n - 1;
        twk().setNeedToRecalcCP(false);
    }

    // A segment between two stations with level ends at e and both handles
    // at height c, a third of the way in: its samples reach e + 0.75 (c - e)
    // half way.
    void levelSegment(int x0, int x1, double e, double c)
    {
        const double third = (x1 - x0) / 3.0;
        setCurve({{x0, static_cast<int>(e), static_cast<double>(x0), e, x0 + third, c},
                  {x1, static_cast<int>(e), x1 - third, c, static_cast<double>(x1), e}},
                 -1);
    }

    void markSectionsCurrent()
    {
        kayak.UM->allXS_Up2D = true;
        kayak.UM->specificXS_Up2D = true;
        kayak.UM->CLA_Up2D = true;
    }
    bool sectionsStale() const
    {
        return !kayak.UM->allXS_Up2D && !kayak.UM->specificXS_Up2D && !kayak.UM->CLA_Up2D;
    }
};

}  // namespace

// Stations of the tutor: entry 200, leave 4950, length 5000; the greatest
// draft is 140 mm, so the low limit lies at -140.5 mm.
TEST_F(RockerTweakProfile, RuleCheckLimits)
{
    struct Case {
        const char* name;
        std::function<void()> curve;
        bool broken;
    } cases[] = {
        {"underwater, 0.4 mm under the low limit's tolerance",
         [&] { levelSegment(1000, 2000, -140, -140 - 0.4 / 0.75); }, false},
        {"underwater, 0.6 mm below the greatest draft", [&] { levelSegment(1000, 2000, -140, -140.8); }, true},
        {"underwater, 0.45 mm above the waterline", [&] { levelSegment(1000, 2000, 0, 0.6); }, false},
        {"underwater, 0.6 mm above the waterline", [&] { levelSegment(1000, 2000, 0, 0.8); }, true},
        {"bow overhang, 0.45 mm under the waterline", [&] { levelSegment(50, 150, 0, -0.6); }, false},
        {"bow overhang, 0.6 mm under the waterline", [&] { levelSegment(50, 150, 0, -0.8); }, true},
        {"bow overhang, above the seam", [&] { levelSegment(50, 150, 400, 400); }, true},
        {"stern overhang, 0.45 mm under the waterline", [&] { levelSegment(4960, 4990, 0, -0.6); }, false},
        {"stern overhang, 0.6 mm under the waterline", [&] { levelSegment(4960, 4990, 0, -0.8); }, true},
        // Stations ascend from point to point but the second handle reaches
        // behind the first point: the curve turns back.
        {"loop", [&] { setCurve({{1000, -50, 1000, -50, 1000, -50}, {2000, -50, 500, -50, 2000, -50}}, -1); }, true},
        // The fixed low point itself 1 mm below the greatest draft, its
        // neighbouring samples above the limit.
        {"the fixed low point is exempt",
         [&] {
             setCurve({{1000, -100, 1000, -100, 1300, -100},
                       {2700, -141, 2500, -100, 2900, -100},
                       {4000, -100, 3800, -100, 4000, -100}},
                      1);
         },
         false},
        {"the same point when it is not the fixed low point",
         [&] {
             setCurve({{1000, -100, 1000, -100, 1300, -100},
                       {2700, -141, 2500, -100, 2900, -100},
                       {4000, -100, 3800, -100, 4000, -100}},
                      -1);
         },
         true},
        {"one point", [&] { setCurve({{1000, 500, 1000, 500, 1000, 500}}, -1); }, false},
        {"no point", [&] { setCurve({}, -1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.curve();
        dialogs.beeps = 0;
        EXPECT_EQ(sv().isRuleViolationTweakRock(), c.broken);
        EXPECT_EQ(dialogs.beeps, c.broken ? 1 : 0);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RockerTweakProfile, RoundingAtASegmentJoinIsNoLoop)
{
    // The first segment's last sample lands a rounding step beyond the point
    // that the second segment starts from exactly.
    const double c1 = 307.530932624663, c2 = 903.0715615352989;
    double a, b, c, d;
    MathMethods::bezier(a, b, c, d, 233, 972, c1, c2);
    ASSERT_GT(MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t(a, b, c, d, 1.0), 972.0);

    setCurve({{233, -50, 233, -50, c1, -50}, {972, -60, c2, -60, 1100, -60}, {1500, -70, 1400, -70, 1500, -70}}, -1);
    EXPECT_FALSE(sv().isRuleViolationTweakRock());
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(RockerTweakProfile, AFailedRuleCheckCountsAsBroken)
{
    nineTutorPoints();
    twk().CP_LXY_RXY.myRedim(5);  // control points of fewer points than the curve has
    EXPECT_TRUE(sv().isRuleViolationTweakRock());
    EXPECT_EQ(dialogs.beeps, 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Exception - CLASS: Sideview * METHOD: isRuleViolationTweakRock");
}

TEST_F(RockerTweakProfile, CommitOutcomes)
{
    // Nothing to commit: no repair, no check, the store keeps its values.
    store(iTotRock, 7);
    store(iInUse, 1);
    sv().rockerProfileTransferToNowCore(fixtureWrite());
    EXPECT_EQ(stored(iTotRock), 7);
    EXPECT_EQ(stored(iInUse), 1);
    EXPECT_EQ(dialogs.beeps, 0);

    // Usable points: their count is stored, the switch is left as it is.
    store(iInUse, 0);
    nineTutorPoints();
    markSectionsCurrent();
    sv().rockerProfileTransferToNowCore(fixtureWrite());
    EXPECT_EQ(stored(iTotRock), 9);
    EXPECT_EQ(stored(iInUse), 0);
    EXPECT_EQ(dialogs.beeps, 0);
    // Nothing moved, so the sections stay current.
    EXPECT_TRUE(kayak.UM->allXS_Up2D);

    // Rows without a count: unusable without a beep; switched off and emptied.
    store(iInUse, 1);
    twk().setRockPointCount(fixtureWrite(), 0);
    sv().rockerProfileTransferToNowCore(fixtureWrite());
    EXPECT_EQ(stored(iInUse), 0);
    EXPECT_EQ(stored(iTotRock), 0);
    EXPECT_EQ(twk().rockPoints().uBound(), -1);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RockerTweakProfile, CommitRepairsABulgeAndKeepsTheTweakInForce)
{
    setPoints({{0, 330}, {10, 60}, {200, 0}, {1000, -100}, {2700, -140}, {4000, -80}, {4950, 0}, {4990, 150},
               {5000, 180}},
              2, 4, 6);
    store(iInUse, 1);
    markSectionsCurrent();
    sv().rockerProfileTransferToNowCore(fixtureWrite());
    EXPECT_EQ(stored(iInUse), 1);
    EXPECT_EQ(stored(iTotRock), 9);
    EXPECT_GT(twk().getRockX(1), 10);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The rocker in force moved, so the sections are stale.
    EXPECT_TRUE(sectionsStale());
}

TEST_F(RockerTweakProfile, SwitchAndPointEditsMarkTheSectionsStale)
{
    const auto tenPoints = [&] {
        setPoints({{0, 330}, {40, 280}, {200, 0}, {1000, -100}, {1500, -125}, {2700, -140}, {4000, -80}, {4950, 0},
                   {4990, 150}, {5000, 180}},
                  2, 5, 7);
    };
    struct Case {
        const char* name;
        std::function<void()> edit;
        bool marks;
    } cases[] = {
        {"switch on", [&] { sv().setTweakActive(fixtureWrite(), true); }, true},
        {"switch off", [&] { sv().setTweakActive(fixtureWrite(), false); }, true},
        {"add a point", [&] { EXPECT_GE(twk().addRockerPoint(fixtureWrite(), 100, 40), 0); }, true},
        {"raise the chosen point",
         [&] {
             twk().setChosenRockIndex(8);
             twk().chosenRockHeightChange(fixtureWrite(), 5, 1, 170);
         },
         true},
        {"move the chosen point",
         [&] {
             twk().setChosenRockIndex(8);
             twk().chosenRockLocationChange(fixtureWrite(), -5, 4955, 4995);
         },
         true},
        {"remove the chosen point",
         [&] {
             twk().setChosenRockIndex(4);
             twk().removeChosenRockerPoint(fixtureWrite());
             EXPECT_EQ(twk().rockPointCount(), 9);
         },
         true},
        {"a refused point", [&] { EXPECT_EQ(twk().addRockerPoint(fixtureWrite(), 0, 100), -1); }, false},
        {"a step at its limit",
         [&] {
             twk().setChosenRockIndex(8);
             twk().chosenRockHeightChange(fixtureWrite(), 5, 1, 150);
         },
         false},
        {"no chosen point",
         [&] {
             twk().setChosenRockIndex(-1);
             twk().chosenRockHeightChange(fixtureWrite(), 5, 1, 170);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tenPoints();
        markSectionsCurrent();
        c.edit();
        if (c.marks)
            EXPECT_TRUE(sectionsStale());
        else
            EXPECT_TRUE(kayak.UM->allXS_Up2D && kayak.UM->specificXS_Up2D && kayak.UM->CLA_Up2D);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(RockerTweakProfile, TheTweakedRockerIsDrawnOnBothCanvases)
{
    nineTutorPoints();
    store(iInUse, 1);

    RecordingIso iso;
    sv().drawRockerIso(iso, green);
    ASSERT_EQ(iso.lines.size(), 8 * 30);
    EXPECT_NEAR(iso.lines.first()[0], 0, 1e-9);
    EXPECT_NEAR(iso.lines.first()[1], 330, 1e-9);
    EXPECT_NEAR(iso.lines.last()[2], 5000, 1e-6);
    EXPECT_NEAR(iso.lines.last()[3], 180, 1e-6);
    EXPECT_TRUE(iso.marks.isEmpty());

    // The plain canvas shows the tweaked curve instead of nothing.
    CanvasSurface plain;
    plain.setImageSize(QSize(1000, 200));
    sv().iHighestDeck = 300;
    sv().drawRockerCanvas(plain, green, 30);
    int coloured = 0;
    for (int x = 0; x < plain.width(); ++x)
        for (int y = 0; y < plain.height(); ++y)
            coloured += plain.pixel(x, y) == green ? 1 : 0;
    EXPECT_GT(coloured, 900);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RockerTweakProfile, PointAndControlPointMarks)
{
    nineTutorPoints();
    RecordingIso iso;
    sv().bezTwkRockSquaresAtPoints(iso, green);
    ASSERT_EQ(iso.marks.size(), 7);
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        const RecordingIso::Mark& m = iso.marks[i - 1];
        EXPECT_EQ(m.kind, i % 2 == 0 ? "dot" : "square");
        EXPECT_EQ(m.size, i % 2 == 0 ? 7 : 0);
        EXPECT_EQ(m.x, twk().getRockX(i));
        EXPECT_EQ(m.y, twk().getRockY(i));
        EXPECT_EQ(m.colour, green);
    }

    // A chosen end point gets its star, drawn first, though no mark of its own.
    iso.marks.clear();
    twk().setChosenRockIndex(8);
    sv().bezTwkRockSquaresAtPoints(iso, green);
    ASSERT_EQ(iso.marks.size(), 8);
    EXPECT_EQ(iso.marks[0].kind, "star");
    EXPECT_EQ(iso.marks[0].x, 5000);
    EXPECT_EQ(iso.marks[0].y, 180);
    EXPECT_EQ(iso.marks[0].colour, red);

    iso.marks.clear();
    sv().bezTwkRockCircleAtControlPoints(iso, green);
    ASSERT_EQ(iso.marks.size(), 18);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(iso.marks[2 * i].size, 5);
        EXPECT_DOUBLE_EQ(iso.marks[2 * i].x, twk().getCP_LtX(i));
        EXPECT_DOUBLE_EQ(iso.marks[2 * i + 1].y, twk().getCP_RtY(i));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A removal is judged with the repairs its commit makes: without the free
// point at 60 cm the curve from the entry dips below the greatest draft
// ahead of the low point, and the profile lifts the free point at 240 cm.
// That point is the designer's: the removal tells its move, with where it
// stood, in its one box; every other point stays; the commit after it finds
// nothing more to repair. Without the free point at 400 cm the curve still
// dips below the greatest draft behind the low point, whose neighbours are
// fixed: the removal is refused, and the curve stays whole, its point still
// chosen.
TEST_F(RockerTweakProfile, ARemovalTellsThePointsItsRepairsMoveOrIsRefusedWhole)
{
    store(iInUse, 1);
    setPoints({{0, 330}, {40, 280}, {200, 0}, {600, -20}, {2400, -120}, {2700, -140}, {4000, -80}, {4950, 0},
               {4990, 150}, {5000, 180}},
              2, 5, 7);
    const Int2Array before = twk().rockPoints();
    twk().setChosenRockIndex(3);
    twk().removeChosenRockerPoint(fixtureWrite());
    ASSERT_EQ(twk().rockPointCount(), 9);
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
    const int lifted = twk().getRockY(3);
    EXPECT_GT(lifted, -120);
    EXPECT_EQ(dialogs.messages[0].toStdString(),
              QStringLiteral("The point is removed, and the profile's rules move the rocker tweak's other points: "
                             "point 4, at station 240 cm, to %1 cm high (it was -12 cm high).")
                  .arg(lifted / 10.0)
                  .toStdString());
    for (int i = 0; i < 9; ++i) {
        if (i == 3)
            continue;
        const int was = i < 3 ? i : i + 1;
        EXPECT_EQ(twk().getRockX(i), before.get1(was)) << i;
        EXPECT_EQ(twk().getRockY(i), before.get2(was)) << i;
    }
    EXPECT_EQ(twk().getRockX(3), 2400);
    EXPECT_EQ(stored(iTotRock), 9);
    EXPECT_EQ(stored(iInUse), 1);
    int location = 0;
    EXPECT_EQ(twk().whichRuleViolated(location), TwkRckBez::noRuleBroken) << location;
    const Int2Array committed = twk().rockPoints();
    sv().enforceReasonableTweakRock(fixtureWrite());
    EXPECT_TRUE(twk().rockPoints().rfSameAsAnother(committed));

    dialogs.messages.clear();
    setPoints({{0, 330}, {40, 280}, {200, 0}, {1000, -100}, {2700, -140}, {4000, -80}, {4950, 0}, {4990, 150},
               {5000, 180}},
              2, 4, 6);
    TwkRckBez whole(twk());
    twk().setChosenRockIndex(5);
    twk().removeChosenRockerPoint(fixtureWrite());
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join('|').toStdString();
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Point not removed: ")));
    EXPECT_TRUE(twk().rockPoints().rfSameAsAnother(whole.rockPoints()));
    EXPECT_EQ(twk().rockPointCount(), 9);
    EXPECT_EQ(twk().getChosenRockIndex(), 5);
    EXPECT_EQ(twk().fixedPointIndices(), whole.fixedPointIndices());
    for (int i = 0; i < 9; ++i)
        EXPECT_DOUBLE_EQ(twk().getCP_LtY(i), whole.getCP_LtY(i)) << i;
    EXPECT_EQ(stored(iInUse), 1);
}
