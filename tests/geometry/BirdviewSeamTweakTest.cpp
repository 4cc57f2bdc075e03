#include "RecordingCanvas.h"
#include "support/DesignWriteFixture.h"
#include "SeamTweakFixture.h"
#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"

#include <QList>

#include <cmath>
#include <functional>
#include <limits>

namespace {

enum { iTotSmWth = 53, iInUse = 58 };

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor green(0, 128, 64);
const QColor blue(0, 0, 255);

class PlanSeamTweak : public SeamTweakFixture {
protected:
    // Controls a third of the way along each chord: every segment is the
    // straight line between its points, sampled at equal steps.
    void makeStraight()
    {
        TwkSmWthBez& c = twk();
        const int n = c.seamWidthPointCount();
        c.CP_LXY_RXY.myRedim(n - 1);
        for (int i = 0; i < n; ++i) {
            const double x = c.getSmWthX(i), y = c.getSmWthY(i);
            double lx = x, ly = y, rx = x, ry = y;
            if (i > 0) {
                lx = x + (c.getSmWthX(i - 1) - x) / 3.0;
                ly = y + (c.getSmWthY(i - 1) - y) / 3.0;
            }
            if (i < n - 1) {
                rx = x + (c.getSmWthX(i + 1) - x) / 3.0;
                ry = y + (c.getSmWthY(i + 1) - y) / 3.0;
            }
            c.CP_LXY_RXY.set(i, lx, ly, rx, ry);
        }
        c.needToRecalcCP_TSW = false;
    }

    // Points on the untweaked seam, dense near the ends, straight between.
    QList<std::pair<int, int>> seamPoints()
    {
        QList<int> stations = {0, 10, 20, 40, 70, 100, 150, 200};
        for (int x = 300; x <= 4800; x += 100)
            stations.append(x);
        stations << 4850 << 4900 << 4950 << 4980 << 4990 << 5000;
        QList<std::pair<int, int>> points;
        for (int x : stations)
            points.append({x, static_cast<int>(std::lround(bv().rSeamWidthHalfAtPointOrig(x)))});
        return points;
    }
    int indexOf(const QList<std::pair<int, int>>& points, int station)
    {
        for (int i = 0; i < points.size(); ++i) {
            if (points[i].first == station)
                return i;
        }
        return -1;
    }
    void straightSeam(QList<std::pair<int, int>> points)
    {
        setPoints(points, indexOf(points, 3200));
        makeStraight();
    }

    static QString at(double station) { return QString::number(station, 'f', 2); }

    // The first of the 31 samples of the straight segment a..b where the half
    // width breaks the test, and its station.
    template <typename Test>
    static double firstSample(std::pair<int, int> a, std::pair<int, int> b, Test test)
    {
        for (int k = 0; k <= 30; ++k) {
            const double x = a.first + (b.first - a.first) * (k / 30.0);
            const double y = a.second + (b.second - a.second) * (k / 30.0);
            if (test(x, y))
                return x;
        }
        return std::numeric_limits<double>::quiet_NaN();
    }
};

}  // namespace

// ---- drawing ----

TEST_F(PlanSeamTweak, TheCurveIsDrawnOnBothSidesInThirtyStepsPerSegment)
{
    setPoints({{0, 0}, {28, 60}, {3200, 290}, {4973, 40}, {5000, 0}}, 2);
    RecordingCanvas canvas;
    canvas.setForeColor(red);
    bv().bezDrawSmTwk(canvas, blue, red);

    ASSERT_EQ(canvas.lines.size(), 4 * 31);
    // Each segment starts with a step of no length at its first point.
    for (int s = 0; s < 4; ++s) {
        const auto& first = canvas.lines[31 * s];
        EXPECT_DOUBLE_EQ(first.x1, first.x2) << s;
        EXPECT_DOUBLE_EQ(first.y1, first.y2) << s;
    }
    EXPECT_NEAR(canvas.lines[31 + 30].x2, 3200.0, 1e-9);
    EXPECT_NEAR(canvas.lines[31 + 30].y2, -290.0, 1e-9);
    EXPECT_NEAR(canvas.lines.last().x2, 5000.0, 1e-9);
    for (const auto& line : canvas.lines)
        ASSERT_EQ(line.colour, blue);
    // The canvas keeps the curve colour.
    EXPECT_EQ(canvas.foreColor(), blue);

    // In use, the plan's seam drawing is the tweak's.
    RecordingCanvas plan;
    store(iInUse, 1);
    bv().DrawBirdSeamIso(plan, blue, red);
    EXPECT_EQ(plan.lines.size(), 4 * 31);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(PlanSeamTweak, PointMarksAndControlPointMarks)
{
    setPoints({{0, 0}, {28, 60}, {3200, 290}, {4973, 40}, {5000, 0}}, 2);
    RecordingCanvas canvas;
    bv().bezSmTwkSquaresAtPoints(canvas, green);
    ASSERT_EQ(canvas.marks.size(), 3);
    EXPECT_EQ(canvas.marks[0].kind, "square");
    EXPECT_DOUBLE_EQ(canvas.marks[0].x, 28);
    EXPECT_DOUBLE_EQ(canvas.marks[0].y, 60);
    EXPECT_EQ(canvas.marks[1].kind, "dot");
    EXPECT_EQ(canvas.marks[1].size, 7);
    EXPECT_DOUBLE_EQ(canvas.marks[1].x, 3200);
    EXPECT_EQ(canvas.marks[2].kind, "square");
    for (const auto& m : canvas.marks)
        EXPECT_EQ(m.colour, green);

    // The chosen point gets a red star first, even at the bow end.
    canvas.marks.clear();
    twk().setChosenSmWthIndex(0);
    bv().bezSmTwkSquaresAtPoints(canvas, green);
    ASSERT_EQ(canvas.marks.size(), 4);
    EXPECT_EQ(canvas.marks[0].kind, "star");
    EXPECT_EQ(canvas.marks[0].colour, red);
    EXPECT_DOUBLE_EQ(canvas.marks[0].x, 0);

    canvas.marks.clear();
    bv().bezSmTwkCircleAtControlPoints(canvas, green);
    ASSERT_EQ(canvas.marks.size(), 10);
    EXPECT_DOUBLE_EQ(canvas.marks[1].x, twk().getCP_RtX(0));
    EXPECT_EQ(canvas.marks[1].size, 5);

    // One point: no segment, no inner point.
    setPoints({{0, 0}}, 0);
    twk().setChosenSmWthIndex(-1);
    canvas.lines.clear();
    canvas.marks.clear();
    bv().bezDrawSmTwk(canvas, blue, red);
    bv().bezSmTwkSquaresAtPoints(canvas, green);
    EXPECT_TRUE(canvas.lines.isEmpty());
    EXPECT_TRUE(canvas.marks.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(PlanSeamTweak, APlainCanvasShowsTheTweakedSeamWhileInUse)
{
    // 1015 / 5000 = 0.203 pixels per mm, centre row 137.
    straightSeam({{0, 0}, {28, 60}, {1000, 100}, {3200, 290}, {4973, 40}, {5000, 0}});
    store(iInUse, 1);
    CanvasSurface surface;
    surface.setImageSize(QSize(1016, 275));
    bv().DrawBirdview(surface, green, blue, red, red);

    // The tweak's point at (1000, 100) is 20 pixels from the centre row.
    EXPECT_EQ(surface.pixel(203, 117), green);
    EXPECT_EQ(surface.pixel(203, 157), green);
    // The untweaked seam there, 208.9 mm (42 pixels), is not drawn.
    EXPECT_NE(surface.pixel(203, 95), green);
    EXPECT_EQ(surface.foreColor(), black);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

// ---- rules ----

TEST_F(PlanSeamTweak, ASeamFollowingCurveBreaksNoRule)
{
    straightSeam(seamPoints());
    EXPECT_FALSE(bv().isRuleViolationSmWthTwk());
    EXPECT_FALSE(bv().fRuleViolation);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(PlanSeamTweak, EachRuleIsShownWithItsStation)
{
    const QList<std::pair<int, int>> seam = seamPoints();
    const int i2000 = indexOf(seam, 2000);
    const auto before = seam[i2000 - 1];
    const int H = 290;

    struct Case {
        const char* what;
        std::pair<int, int> moved;
        QString text;
        double station;
    };
    const std::pair<int, int> wide{2000, 300};
    const std::pair<int, int> low{2000, 100};
    const std::pair<int, int> back{1890, seam[i2000].second};
    const Case cases[] = {
        {"wide", wide, "A location was wider than the designated wide point, reverted to initial points -- Location: ",
         firstSample(before, wide, [&](double, double y) { return y > H + 0.5; })},
        {"midline", low, "A location was too close to the midline, reverted to initial points -- Location: ",
         firstSample(before, low, [&](double x, double y) {
             return y < std::trunc(bv().rSeamWidthHalfAtPointOrig(static_cast<int>(x))) * 0.5;
         })},
        // A station that falls back by a third of a millimetre is a loop.
        {"loop", back, "A loop was present, reverted to initial points -- Location: ", 1900 - 10 / 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(std::isnan(c.station));
        QList<std::pair<int, int>> points = seam;
        points[i2000] = c.moved;
        straightSeam(points);
        dialogs.messages.clear();
        dialogs.beeps = 0;
        EXPECT_TRUE(bv().isRuleViolationSmWthTwk());
        EXPECT_TRUE(bv().fRuleViolation);
        EXPECT_EQ(dialogs.beeps, 1);
        EXPECT_EQ(dialogs.messages, QStringList(c.text + at(c.station)));
    }
}

TEST_F(PlanSeamTweak, TheRulesHoldAlongTheFirstAndTheLastSegment)
{
    // A fault that lies only between the first two points or the last two
    // is found there, at its first sample.
    const QList<std::pair<int, int>> seam = seamPoints();
    const int last = static_cast<int>(seam.size()) - 1;
    const int H = 290;
    const QString wideText = "A location was wider than the designated wide point, reverted to initial points -- Location: ";
    const QString loopText = "A loop was present, reverted to initial points -- Location: ";
    struct Case {
        const char* what;
        int index;
        std::pair<int, int> moved;
        QString text;
        double station;
    };
    const std::pair<int, int> wideStern{5000, 300};
    const Case cases[] = {
        {"the bow end wide", 0, {0, 300}, wideText, 0.0},
        {"the stern end wide", last, wideStern, wideText,
         firstSample(seam[last - 1], wideStern, [&](double, double y) { return y > H + 0.5; })},
        // The bow end ahead of its neighbour at 10: the first step back, a
        // sixth of a millimetre, is the loop.
        {"the bow end ahead of the next point", 0, {15, seam[0].second}, loopText, 15 - 5 / 30.0},
        // The stern end behind its neighbour at 4990.
        {"the stern end behind the point before", last, {4985, seam[last].second}, loopText, 4990 - 5 / 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(std::isnan(c.station));
        QList<std::pair<int, int>> points = seam;
        points[c.index] = c.moved;
        straightSeam(points);
        dialogs.messages.clear();
        dialogs.beeps = 0;
        EXPECT_TRUE(bv().isRuleViolationSmWthTwk());
        EXPECT_EQ(dialogs.beeps, 1);
        // The pattern "-#####.00" writes no digit before the point of a zero.
        const QString where = c.station == 0.0 ? QStringLiteral(".00") : at(c.station);
        EXPECT_EQ(dialogs.messages, QStringList(c.text + where));
    }
}

TEST_F(PlanSeamTweak, OnlyTheWidestPointItselfIsLetOffTheWidthRule)
{
    // The widest point (3200, 290) ends one segment and starts the next; it
    // is the one sample the width rule lets off. A bulge past the limit
    // inside either of its segments, made by lifting the widest point's
    // control on that side to 310, is found at the bulge's first sample.
    const QList<std::pair<int, int>> seam = seamPoints();
    const int w = indexOf(seam, 3200);
    ASSERT_GE(w, 1);
    ASSERT_LT(w + 1, seam.size());
    ASSERT_EQ(seam[w].second, 290);
    const double limit = 290 + 0.5;
    const double lifted = 310;
    const QString wideText = "A location was wider than the designated wide point, reverted to initial points -- Location: ";

    // The first of 31 samples of the cubic from a to b, its controls a third
    // of the way along the chord except the one lifted, past the limit.
    const auto firstWide = [&](std::pair<int, int> a, std::pair<int, int> b, bool liftFirstControl) {
        const double y1 = liftFirstControl ? lifted : a.second + (b.second - a.second) / 3.0;
        const double y2 = liftFirstControl ? b.second + (a.second - b.second) / 3.0 : lifted;
        for (int k = 0; k <= 30; ++k) {
            const double t = k / 30.0, u = 1 - t;
            const double y = u * u * u * a.second + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * b.second;
            if (y > limit)
                return a.first + (b.first - a.first) * t;
        }
        return std::numeric_limits<double>::quiet_NaN();
    };
    struct Case {
        const char* what;
        bool rightControl;  // the widest point's control toward the stern, else toward the bow
        double station;
    };
    const Case cases[] = {
        {"the segment ending at the widest point", false, firstWide(seam[w - 1], seam[w], false)},
        {"the segment starting at the widest point", true, firstWide(seam[w], seam[w + 1], true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(std::isnan(c.station));
        straightSeam(seam);
        if (c.rightControl)
            twk().CP_LXY_RXY.set4(w, lifted);
        else
            twk().CP_LXY_RXY.set2(w, lifted);
        dialogs.messages.clear();
        dialogs.beeps = 0;
        EXPECT_TRUE(bv().isRuleViolationSmWthTwk());
        EXPECT_EQ(dialogs.beeps, 1);
        EXPECT_EQ(dialogs.messages, QStringList(wideText + at(c.station)));
    }
}

TEST_F(PlanSeamTweak, TheWidestPointItselfMayStandPastTheLimit)
{
    // The widest point at 291, past the limit of 290.5, between points at
    // 200 a hundred millimetres either side: the samples next to it on the
    // straight segments, 200 + 91 * 29 / 30 = 287.97, are under the limit,
    // so nothing breaks the rule.
    QList<std::pair<int, int>> points = seamPoints();
    const int w = indexOf(points, 3200);
    ASSERT_GE(w, 1);
    ASSERT_LT(w + 1, points.size());
    ASSERT_EQ(points[w - 1].first, 3100);
    ASSERT_EQ(points[w + 1].first, 3300);
    points[w].second = 291;
    points[w - 1].second = 200;
    points[w + 1].second = 200;
    straightSeam(points);
    EXPECT_FALSE(bv().isRuleViolationSmWthTwk());
    EXPECT_FALSE(bv().fRuleViolation);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(PlanSeamTweak, TheEndZonesAreFreeOfTheMidlineRule)
{
    // Flat on the centreline up to station 20: not tested there; the first
    // sample past it is.
    QList<std::pair<int, int>> points = seamPoints();
    points[1].second = 0;
    points[2].second = 0;
    straightSeam(points);
    EXPECT_TRUE(bv().isRuleViolationSmWthTwk());
    EXPECT_EQ(dialogs.messages,
              QStringList("A location was too close to the midline, reverted to initial points -- Location: " +
                          at(20 + 20 / 30.0)));
}

TEST_F(PlanSeamTweak, AFailedCheckIsNoPass)
{
    straightSeam(seamPoints());
    twk().CP_LXY_RXY.set3(5, std::numeric_limits<double>::quiet_NaN());
    bv().fRuleViolation = false;
    EXPECT_TRUE(bv().isRuleViolationSmWthTwk());
    EXPECT_TRUE(bv().fRuleViolation);
    EXPECT_EQ(dialogs.messages, QStringList("Exception - CLASS: Birdview * METHOD: isRuleViolationSmWthTwk"));
}

// ---- commit ----

TEST_F(PlanSeamTweak, CommitOfNothingAndOfOnePoint)
{
    store(iTotSmWth, 9);
    bv().seamProfileTransferToNowCore(fixtureWrite());
    EXPECT_EQ(stored(iTotSmWth), 9);

    setPoints({{0, 0}}, 0);
    bv().seamProfileTransferToNowCore(fixtureWrite());
    EXPECT_EQ(stored(iTotSmWth), 1);
    EXPECT_FALSE(bv().fRuleViolation);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(PlanSeamTweak, ABrokenCurveIsSwitchedOffEmptiedAndAnnounced)
{
    QList<std::pair<int, int>> points = seamPoints();
    points[indexOf(points, 2000)].second = 100;
    straightSeam(points);
    store(iInUse, 1);
    kayak.UM->allXS_Up2D = true;
    bv().seamProfileTransferToNowCore(fixtureWrite());

    EXPECT_EQ(stored(iInUse), 0);
    EXPECT_EQ(stored(iTotSmWth), 0);
    EXPECT_EQ(twk().seamWidthPointCount(), 0);
    EXPECT_EQ(twk().seamWidthPoints().uBound(), -1);
    EXPECT_TRUE(bv().fRuleViolation);
    EXPECT_FALSE(kayak.UM->allXS_Up2D);
    EXPECT_EQ(dialogs.beeps, 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("A location was too close to the midline, reverted to initial points"));
    // The seam is the untweaked one again.
    EXPECT_DOUBLE_EQ(bv().rSeamWidthHalfAtPoint(1000), bv().rSeamWidthHalfAtPointOrig(1000));
}

TEST_F(PlanSeamTweak, TheCommitPullsAWideCurveUnderTheLimit)
{
    twk().initialValuesProposed(fixtureWrite());
    const int n = twk().seamWidthPointCount();
    // The free point next to the widest point, pushed 5 mm past it.
    const int free = twk().fixWideIndex - 1;
    ASSERT_GE(free, 2);
    twk().seamWidthPoints(fixtureWrite()).set2(free, 295);
    twk().reDoControlPoints();
    store(iInUse, 1);
    kayak.UM->allXS_Up2D = true;
    bv().seamProfileTransferToNowCore(fixtureWrite());

    EXPECT_FALSE(bv().fRuleViolation);
    EXPECT_EQ(stored(iTotSmWth), n);
    EXPECT_EQ(stored(iInUse), 1);
    EXPECT_LE(twk().getSmWthY(free), 290);
    EXPECT_EQ(twk().getSmWthY(twk().fixWideIndex), 290);
    for (int x = 10; x < 5000; x += 10)
        ASSERT_LE(twk().rY_AtPointX(x), 290.1 + 1e-9) << x;
    // The seam in force changed.
    EXPECT_FALSE(kayak.UM->allXS_Up2D);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

// ---- removing a point ----

TEST_F(PlanSeamTweak, RemovingAFreePointCommitsTheShorterCurve)
{
    twk().initialValuesProposed(fixtureWrite());
    store(iInUse, 1);
    const int n = twk().seamWidthPointCount();
    const int wide = twk().fixWideIndex;
    ASSERT_GT(wide, 2);

    for (int i : {-1, 0, 1, wide, n - 2, n - 1}) {
        twk().setChosenSmWthIndex(i);
        twk().removeChosenSmWthPoint(fixtureWrite());
        EXPECT_EQ(twk().seamWidthPointCount(), n) << i;
        EXPECT_EQ(twk().getChosenSmWthIndex(), i);
    }

    const int x = twk().getSmWthX(2);
    twk().setChosenSmWthIndex(2);
    twk().removeChosenSmWthPoint(fixtureWrite());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    EXPECT_EQ(twk().seamWidthPointCount(), n - 1);
    EXPECT_EQ(twk().seamWidthPoints().findValue(1, x), -1);
    EXPECT_EQ(twk().fixWideIndex, wide - 1);
    EXPECT_EQ(twk().getChosenSmWthIndex(), -1);
    EXPECT_EQ(stored(iTotSmWth), n - 1);
    EXPECT_EQ(stored(iInUse), 1);
    EXPECT_FALSE(bv().fRuleViolation);
    EXPECT_EQ(twk().CP_LXY_RXY.uBound(), n - 2);
    EXPECT_TRUE(twk().isFixedPointsMatchFundamentals());
}

TEST_F(PlanSeamTweak, ARemovalThatWouldBreakARuleIsRefusedAndTheCurveKept)
{
    // A curve that already dips too close to the midline at 2000: removing
    // another point would commit a broken curve and lose every point.
    QList<std::pair<int, int>> points = seamPoints();
    points[indexOf(points, 2000)].second = 100;
    setPoints(points, indexOf(points, 3200));
    store(iInUse, 1);
    store(iTotSmWth, points.size());
    const Int2Array kept = twk().seamWidthPoints();

    twk().setChosenSmWthIndex(indexOf(points, 1000));
    twk().removeChosenSmWthPoint(fixtureWrite());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        "Point not removed: the seam would come too close to the midline -- Location: "))
        << dialogs.messages[0].toStdString();
    EXPECT_TRUE(kept.rfSameAsAnother(twk().seamWidthPoints()));
    EXPECT_EQ(twk().seamWidthPointCount(), points.size());
    EXPECT_EQ(stored(iInUse), 1);
    EXPECT_EQ(stored(iTotSmWth), points.size());
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(PlanSeamTweak, EveryPointEditOfTheSeamInForceMarksTheSectionsStale)
{
    const struct {
        const char* name;
        std::function<void(TwkSmWthBez&)> edit;
    } edits[] = {
        {"width", [](TwkSmWthBez& c) { c.setChosenSmWthIndex(2); c.chosenSmWth_WidthChange(fixtureWrite(), -5, 0, 290); }},
        {"station", [](TwkSmWthBez& c) { c.setChosenSmWthIndex(2); c.chosenSmWth_LocationChange(fixtureWrite(), 30, 0, 5000); }},
        {"add", [](TwkSmWthBez& c) { EXPECT_GE(c.addSmWthPoint(fixtureWrite(), 1500, 230), 0); }},
        {"remove", [](TwkSmWthBez& c) { c.setChosenSmWthIndex(2); c.removeChosenSmWthPoint(fixtureWrite()); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        twk().constructor(fixtureWrite());
        twk().initialValuesProposed(fixtureWrite());
        store(iInUse, 1);
        const double before = bv().rSeamWidthHalfAtPoint(1500);
        kayak.UM->allXS_Up2D = true;
        kayak.UM->specificXS_Up2D = true;
        e.edit(twk());
        EXPECT_NE(bv().rSeamWidthHalfAtPoint(1500), before);
        EXPECT_FALSE(kayak.UM->allXS_Up2D);
        EXPECT_FALSE(kayak.UM->specificXS_Up2D);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

TEST_F(PlanSeamTweak, ProposingTheInitialPointsMarksTheSectionsStale)
{
    kayak.UM->allXS_Up2D = true;
    twk().initialValuesProposed(fixtureWrite());
    EXPECT_FALSE(kayak.UM->allXS_Up2D);
}
