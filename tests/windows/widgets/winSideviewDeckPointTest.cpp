#include "SideviewFixture.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"
#include "core/Location.h"
#include "core/NowCopy.h"
#include "design/DesignDoor.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

// The tutor's deck: bow end, six inner points (one within 50 mm of each end,
// as every design opens with), stern end.
const std::pair<int, int> TutorDeck[] = {{0, 330},    {49, 390},   {1800, 220}, {2350, 260},
                                         {2800, 190}, {3000, 270}, {4980, 200}, {5000, 180}};

struct SideviewDeckPoints : SideviewWindow {
    BezierStartEndY0& line = *k.SV->deckBL;

    void openWithTutorDeck()
    {
        open();
        line.BezXY.myRedim(-1);
        for (const auto& [x, y] : TutorDeck)
            line.BezXY.Append(x, y);
        line.SetNumBez(static_cast<int>(std::size(TutorDeck)));
        line.SetChosenBezIndex(-1);
        line.CalcAllControlPointsSmooth();
        // The store holds the deck the window shows, as after any edit.
        DesignDoor::run(k, [this](const DesignWrite& write) { k.kayakCore->UpdateCoreDeckDataFromSV_DeckBL(write); });
        w->LocalChange = false;
        tracker->keys.clear();
    }
    static void press(QToolButton* arrow, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(arrow, Qt::LeftButton, modifiers);
    }
    // The strip's pixel column of a station.
    int stripColumn(int station) const { return w->cnWhereSelectedBez->xPixelFromX(station); }
    QPoint canvasPixel(int i) const
    {
        return {w->cnMainSideIso->xPixelFromX(line.GetBezX(i)), w->cnMainSideIso->yPixelFromY(line.GetBezY(i))};
    }
    void dragTo(QWidget* canvas, QPoint to)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    // The point chosen with the chooser's arrows (-1: none).
    void choosePoint(int point)
    {
        for (int presses = 0; presses < 40 && line.GetChosenBezIndex() != point; ++presses)
            press(w->udaChosenPoint->upButton());
        ASSERT_EQ(line.GetChosenBezIndex(), point);
    }
    bool chosenControlsShown() const
    {
        bool all = true;
        for (QWidget* c : std::initializer_list<QWidget*>{w->stLocChosenBez, w->stHtChosenBez, w->pbDeletePoint,
                                                          w->udaDeckLocation, w->udaDeckHeight})
            all = all && c->isVisible();
        return all;
    }
};

}  // namespace

TEST_F(SideviewDeckPoints, TheChooserStepsThroughTheInnerPointsAndNone)
{
    openWithTutorDeck();
    QToolButton* up = w->udaChosenPoint->upButton();
    QToolButton* down = w->udaChosenPoint->downButton();
    for (int expected : {1, 2, 3, 4, 5, 6, -1, 1}) {
        press(up);
        EXPECT_EQ(line.GetChosenBezIndex(), expected);
        EXPECT_EQ(chosenControlsShown(), expected != -1) << expected;
    }
    press(down);
    EXPECT_EQ(line.GetChosenBezIndex(), -1);
    press(down);
    EXPECT_EQ(line.GetChosenBezIndex(), 6);
    EXPECT_EQ(w->stLocChosenBez->text(), QStringLiteral("498.0"));
    EXPECT_EQ(w->stHtChosenBez->text(), QStringLiteral("20.0"));
    // Choosing is not an edit, and clean-up follows ten seconds later.
    EXPECT_FALSE(w->LocalChange);
    EXPECT_TRUE(tracker->keys.isEmpty());
    EXPECT_TRUE(w->tiCleanUp->isActive());
    EXPECT_EQ(w->tiCleanUp->interval(), 10000);
}

TEST_F(SideviewDeckPoints, DeleteRemovesOnlyPointsBetweenTheNearEndPoints)
{
    openWithTutorDeck();
    for (int nearEnd : {1, 6}) {
        line.SetChosenBezIndex(nearEnd);
        w->ChosenChangeRedrawControls();
        w->pbDeletePoint->click();
        EXPECT_EQ(line.GetNumBez(), 8) << nearEnd;
        EXPECT_FALSE(w->LocalChange);
    }
    line.SetChosenBezIndex(3);
    w->ChosenChangeRedrawControls();
    w->pbDeletePoint->click();
    EXPECT_EQ(line.GetNumBez(), 7);
    EXPECT_EQ(line.GetBezX(3), 2800);
    EXPECT_EQ(line.GetChosenBezIndex(), -1);
    EXPECT_FALSE(w->pbDeletePoint->isVisible());
    EXPECT_TRUE(w->LocalChange);
}

// Every point of the eight: the two at each end stay, each of the four
// between, down to the third from either end, goes.
TEST_F(SideviewDeckPoints, DeleteTakesEachPointFromTheThirdToTheThirdLast)
{
    for (int point = 0; point < 8; ++point) {
        openWithTutorDeck();
        line.SetChosenBezIndex(point);
        w->ChosenChangeRedrawControls();
        w->pbDeletePoint->click();
        const bool goes = point >= 2 && point <= 5;
        EXPECT_EQ(line.GetNumBez(), goes ? 7 : 8) << "point " << point;
        EXPECT_EQ(w->LocalChange, goes) << "point " << point;
        closeWindow();
    }
}

// Pressed through to their ends, the station arrows stop where the design
// keeps the point: the near-end points inside their 50 mm end zones, the
// others 20 mm from their neighbours as these then stand (the second and
// second-last 20 mm beyond the end zones). Each step is one command with the
// deck's repair: as a point nears a lower stretch the repair lifts the deck
// clear of the seam, so the point goes on; where the point and a neighbour
// would make a steep fold it pushes the two apart, at most until they stand
// 20 mm apart; a near-end point it moves back at most 2 mm from the edge of
// its end zone. Every step is kept, and the deck then needs nothing more.
TEST_F(SideviewDeckPoints, LocationArrowsStopAtThePointsStationLimits)
{
    constexpr int length = 5000;
    constexpr int crowd = 20;
    constexpr int nearEndLeeway = 2;
    const Qt::KeyboardModifiers twenty = Qt::ShiftModifier | Qt::ControlModifier;
    const auto layTutorDeck = [this](const DesignWrite& write) {
        auto deck = k.kayakCore->nowDeck(write);
        deck.myRedim(-1);
        for (size_t i = 1; i + 1 < std::size(TutorDeck); ++i)
            deck.Append(TutorDeck[i].first, TutorDeck[i].second);
        k.SV->BezDeckUpdate(write);
    };
    open();
    // The deck above, the design's through the door.
    const DesignDoor::Outcome laid = DesignDoor::run(k, layTutorDeck);
    ASSERT_FALSE(laid.refused()) << laid.refusal.toStdString();
    const int n = static_cast<int>(std::size(TutorDeck));
    ASSERT_EQ(line.GetNumBez(), n);
    for (int point = 1; point <= n - 2; ++point) {
        for (const bool up : {false, true}) {
            SCOPED_TRACE(std::to_string(point) + (up ? " up" : " down"));
            choosePoint(-1);
            w->RefreshButtonClick();
            choosePoint(point);
            ASSERT_EQ(line.GetBezX(point), TutorDeck[point].first);
            for (const Qt::KeyboardModifiers keys : {twenty, Qt::KeyboardModifiers()}) {
                for (int presses = 0; presses < 300; ++presses) {
                    const int before = line.GetBezX(point);
                    press(up ? w->udaDeckLocation->upButton() : w->udaDeckLocation->downButton(), keys);
                    if (line.GetBezX(point) == before)
                        break;
                }
            }
            const int x = line.GetBezX(point);
            if (point == 1 || point == n - 2) {
                // The end zone's edge, towards the end or towards the middle.
                const bool towardsEnd = up == (point == n - 2);
                const int edge = point == 1 ? (up ? 49 : 5) : (up ? length - 5 : length - 49);
                EXPECT_LE(std::abs(x - edge), towardsEnd ? nearEndLeeway : 0) << x;
            } else {
                int edge = up ? line.GetBezX(point + 1) - crowd : line.GetBezX(point - 1) + crowd;
                if (point == 2 && !up)
                    edge = std::max(edge, 49 + crowd);
                if (point == n - 3 && up)
                    edge = std::min(edge, length - 49 - crowd);
                EXPECT_EQ(x, edge);
            }
            EXPECT_EQ(k.kayakCore->coreNowDeck.get1(point - 1), x);
            EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
            dialogs.messages.clear();
            EXPECT_TRUE(w->LocalChange);
            EXPECT_EQ(w->tiCleanUp->interval(), 5000);
            // The repaired deck needs nothing more.
            const WriteReadCore::CopyParts held = k.kayakCore->keepNow();
            w->RefreshButtonClick();
            EXPECT_TRUE(k.kayakCore->nowEquals(held)) << "Refresh changed the deck";
            // The deck back as it was laid, through the door.
            const DesignDoor::Outcome back = DesignDoor::run(k, layTutorDeck);
            ASSERT_FALSE(back.refused()) << back.refusal.toStdString();
        }
    }
    // Steps of 1, 10 and 20 mm; Control alone is a plain step.
    choosePoint(3);
    const std::pair<Qt::KeyboardModifiers, int> steps[] = {
        {Qt::NoModifier, 2351}, {Qt::ControlModifier, 2352}, {Qt::ShiftModifier, 2362}, {twenty, 2382}};
    for (const auto& [modifiers, x] : steps) {
        press(w->udaDeckLocation->upButton(), modifiers);
        EXPECT_EQ(line.GetBezX(3), x);
    }
    EXPECT_EQ(w->stLocChosenBez->text(), QStringLiteral("238.2"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// Pressed down, a deck point's height arrows bring it to 10 mm above the
// seam where it stands, never lower; the deck's repair, part of the step,
// lifts it a few millimetres more where the curve beside the point would dip
// under that mark, so the deck clears the seam between its neighbours. A
// ceiling below the floor gives way to the floor: a press up leaves the
// point where it stands.
TEST_F(SideviewDeckPoints, HeightArrowsKeepThePointTenMillimetresAboveTheSeam)
{
    constexpr int repairLift = 5;  // mm
    openWithTutorDeck();
    line.SetChosenBezIndex(4);
    w->ChosenChangeRedrawControls();
    const int floor = static_cast<int>(k.SV->rSeamHeightAtPoint(2800) + 10);
    line.SetChosenBezY(floor + 4);
    press(w->udaDeckHeight->downButton(), Qt::ShiftModifier);
    const int lowest = line.GetBezY(4);
    EXPECT_GE(lowest, floor);
    EXPECT_LE(lowest, floor + repairLift);
    for (int x = line.GetBezX(3); x <= line.GetBezX(5); ++x)
        EXPECT_LT(static_cast<int>(k.SV->rSeamHeightAtPoint(x) + 10), k.SV->rBezDeckHeightAtPoint(x)) << x;
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
    line.SetMaxAllowedY(floor - 30);
    press(w->udaDeckHeight->upButton());
    EXPECT_EQ(line.GetBezY(4), lowest);
}

TEST_F(SideviewDeckPoints, AStripClickChoosesTheNearestInnerPointAndShiftInsertsOne)
{
    openWithTutorDeck();
    QWidget* strip = w->cnWhereSelectedBezHost;
    const struct {
        int station, chosen;
    } clicks[] = {{0, 1}, {2000, 2}, {2700, 4}, {5000, 6}};
    for (const auto& c : clicks) {
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(stripColumn(c.station), 7));
        EXPECT_EQ(line.GetChosenBezIndex(), c.chosen) << c.station;
    }
    EXPECT_TRUE(w->LocalChange);
    EXPECT_TRUE(tracker->keys.isEmpty());
    EXPECT_TRUE(chosenControlsShown());

    // Near the bow the nearest free station is 100 mm, after point 1.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::ShiftModifier, QPoint(stripColumn(20), 7));
    EXPECT_EQ(line.GetNumBez(), 9);
    EXPECT_EQ(line.GetChosenBezIndex(), 2);
    EXPECT_EQ(line.GetBezX(2), 100);
    EXPECT_TRUE(tracker->keys.contains(QStringLiteral("deck")));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(SideviewDeckPoints, AFullDeckLineRefusesAShiftClickAndKeepsTheChoice)
{
    openWithTutorDeck();
    line.BezXY.myRedim(-1);
    line.BezXY.Append(0, 330);
    for (int i = 1; i <= Sideview::mostDeckPoints; ++i)
        line.BezXY.Append(i == 1 ? 50 : 100 * i, 300);
    line.BezXY.Append(5000, 180);
    line.SetNumBez(Sideview::mostDeckPoints + 2);
    line.SetChosenBezIndex(5);
    QTest::mouseClick(w->cnWhereSelectedBezHost, Qt::LeftButton, Qt::ShiftModifier, QPoint(stripColumn(4000), 7));
    EXPECT_EQ(dialogs.messages, QStringList{"No more deck points can be specified"});
    EXPECT_EQ(line.GetNumBez(), Sideview::mostDeckPoints + 2);
    EXPECT_EQ(line.GetChosenBezIndex(), 5);
    EXPECT_TRUE(w->tiCleanUp->isActive());
}

TEST_F(SideviewDeckPoints, APressPicksThePointUnderThePointerAndADragMovesIt)
{
    openWithTutorDeck();
    w->RefreshButtonClick();
    QWidget* canvas = w->cnMainSideIsoHost;
    const QPoint at = canvasPixel(5);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at + QPoint(3, -3));
    EXPECT_EQ(line.GetChosenBezIndex(), 5);
    EXPECT_TRUE(chosenControlsShown());
    EXPECT_TRUE(w->LocalChange);
    EXPECT_EQ(tracker->keys, QStringList{"deck"});

    // A few pixels toward the stern and up: the point follows the pointer.
    const QPoint to = at + QPoint(20, -5);
    dragTo(canvas, to);
    w->cnMainSideIso->PixelToXY(to.x(), to.y());
    EXPECT_NEAR(line.GetBezX(5), w->cnMainSideIso->PixelToX, 1.0);
    EXPECT_GT(line.GetBezY(5), 270);
    const int draggedX = line.GetBezX(5);
    // Beyond the stern-side limit the point stays where it was.
    dragTo(canvas, QPoint(w->cnMainSideIso->xPixelFromX(4990), to.y()));
    EXPECT_EQ(line.GetBezX(5), draggedX);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_FALSE(w->tiCleanUp->isActive());

    // A press far from every point chooses none and hides the controls.
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(canvasPixel(2).x() + 100, 5));
    EXPECT_EQ(line.GetChosenBezIndex(), -1);
    EXPECT_FALSE(chosenControlsShown());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(SideviewDeckPoints, AShiftPressOnTheProfileInsertsAtTheNearestFreeStation)
{
    const struct {
        int pressed, inserted, index;
    } cases[] = {{1790, 1740, 2}, {4000, 4000, 6}, {4990, 4900, 6}};
    for (const auto& c : cases) {
        openWithTutorDeck();
        w->RefreshButtonClick();
        const QPoint at(w->cnMainSideIso->xPixelFromX(c.pressed), w->cnMainSideIso->yPixelFromY(250));
        QTest::mouseClick(w->cnMainSideIsoHost, Qt::LeftButton, Qt::ShiftModifier, at);
        EXPECT_EQ(line.GetNumBez(), 9) << c.pressed;
        EXPECT_EQ(line.GetChosenBezIndex(), c.index) << c.pressed;
        // A pixel column spans about 5 mm of the hull.
        EXPECT_NEAR(line.GetBezX(c.index), c.inserted, 5) << c.pressed;
        EXPECT_TRUE(chosenControlsShown());
    }
}

TEST_F(SideviewDeckPoints, TheStationPanelShowsTheDeckADragLeftAtItsRelease)
{
    k.iLocation = 3000;
    openWithTutorDeck();
    w->RefreshButtonClick();
    EXPECT_EQ(w->stDeckHt_->text(), QStringLiteral("27.0"));
    QWidget* canvas = w->cnMainSideIsoHost;
    const QPoint at = canvasPixel(5);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(line.GetChosenBezIndex(), 5);
    const QPoint to = at + QPoint(0, -30);
    dragTo(canvas, to);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    // The point went up by some 100 mm: the panel and the section at the
    // station read the deck line as it now stands.
    const double deck = k.SV->rBezDeckHeightAtPoint(3000);
    EXPECT_GT(deck, 350.0);
    EXPECT_EQ(w->stDeckHt_->text(), Location::rsCentimetres(deck));
    EXPECT_NEAR(k.XG->axXS[300].rDeckHt, deck, 1e-9);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(SideviewDeckPoints, TheStationPanelShowsTheDeckTheHeightArrowsAndTheCleanUpLeft)
{
    // The chosen point stands at the station: the deck there is its height.
    k.iLocation = 3000;
    openWithTutorDeck();
    line.SetChosenBezIndex(5);
    w->ChosenChangeRedrawControls();
    for (int i = 0; i < 3; ++i)
        press(w->udaDeckHeight->upButton(), Qt::ShiftModifier);
    ASSERT_EQ(line.GetBezY(5), 300);
    ASSERT_TRUE(w->tiCleanUp->isActive());
    w->tiCleanUp->start(0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !w->tiCleanUp->isActive() && !w->tiDrawXS->isActive(); }, 2000));
    EXPECT_EQ(w->stDeckHt_->text(), QStringLiteral("30.0"));
    EXPECT_NEAR(k.XG->axXS[300].rDeckHt, 300.0, 1e-9);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// A deck point moved by its arrows is the design's at once: the store holds
// it, so the edit is judged as any other. The near-bow point stepped at the
// edge of its end zone stays there, kept. A step that carries a deck line
// that would not open again (the near-bow point moved out of its end zone
// behind the window's back) is refused and undone whole: the store and the
// line shown are the design's again, and the stepped point stays chosen.
TEST_F(SideviewDeckPoints, AnArrowStepIsTheDesignsAndOneThatWouldNotOpenAgainIsUndone)
{
    openWithTutorDeck();
    line.SetChosenBezIndex(3);
    w->ChosenChangeRedrawControls();
    press(w->udaDeckLocation->upButton());
    const TwoIntArray& stored = k.kayakCore->coreNowDeck;
    ASSERT_EQ(stored.UBound(), 5);
    EXPECT_EQ(stored.get1(2), 2351) << "the store holds the stepped point";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));

    line.SetChosenBezIndex(1);
    w->ChosenChangeRedrawControls();
    press(w->udaDeckLocation->upButton());
    EXPECT_EQ(stored.get1(0), 49);
    EXPECT_EQ(line.GetBezX(1), 49);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));

    line.SetBezX(1, 50);
    line.SetChosenBezIndex(3);
    w->ChosenChangeRedrawControls();
    press(w->udaDeckLocation->upButton());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.messages.isEmpty(); }, 60000));
    EXPECT_EQ(dialogs.messages.join('\n').toStdString(),
              "The deck cannot be kept as the profile shows it: the deck's rules add a deck point at station 0.5 cm, "
              "34 cm high: a design keeps one deck point within 5 cm of each end of the hull. It comes with deck "
              "point 1 at station 5 cm (it was station 4.9 cm). Keep deck point 1 nearer station 4.9 cm, as it was. "
              "The change was undone.");
    EXPECT_EQ(stored.get1(0), 49);
    EXPECT_EQ(stored.get1(2), 2351) << "the earlier step stays";
    EXPECT_EQ(line.GetChosenBezIndex(), 3);
    EXPECT_TRUE(chosenControlsShown());
    for (int i = 1; i <= line.GetNumBez() - 2; ++i) {
        EXPECT_EQ(line.GetBezX(i), stored.get1(i - 1)) << i;
        EXPECT_EQ(line.GetBezY(i), stored.get2(i - 1)) << i;
    }
}

// Wherever a drag leaves a deck point, the deck the window shows once the
// drag is let go is the deck the design holds: the repair of the deck line
// after the release is part of the drag's command.
TEST_F(SideviewDeckPoints, AfterADragTheStoreHoldsTheDeckTheWindowShows)
{
    const QPoint moves[] = {{0, -400}, {0, -60}, {40, -200}, {-40, -200}, {0, 80}, {25, 25}, {-25, 40}};
    for (int point = 1; point <= 6; ++point) {
        for (const QPoint& by : moves) {
            SCOPED_TRACE(std::to_string(point) + " by " + std::to_string(by.x()) + "," + std::to_string(by.y()));
            openWithTutorDeck();
            w->RefreshButtonClick();
            QWidget* canvas = w->cnMainSideIsoHost;
            const QPoint at = canvasPixel(point);
            QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
            ASSERT_EQ(line.GetChosenBezIndex(), point);
            dragTo(canvas, at + by);
            QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, at + by);
            const TwoIntArray& held = k.kayakCore->coreNowDeck;
            ASSERT_EQ(held.UBound() + 3, line.GetNumBez());
            for (int i = 1; i + 1 < line.GetNumBez(); ++i) {
                EXPECT_EQ(held.get1(i - 1), line.GetBezX(i)) << "point " << i;
                EXPECT_EQ(held.get2(i - 1), line.GetBezY(i)) << "point " << i;
            }
            EXPECT_TRUE(dialogs.failures().isEmpty()) << qPrintable(dialogs.messages.join('\n'));
            dialogs.messages.clear();
        }
    }
}

// Every inner point follows a drag, the two beside the ends as much as the
// middle ones: a few pixels towards its own end for a point beside an end
// (inside its end zone), towards the stern for the others.
TEST_F(SideviewDeckPoints, EveryInnerPointFollowsADragInsideItsLimits)
{
    const int n = static_cast<int>(std::size(TutorDeck));
    for (int point = 1; point <= n - 2; ++point) {
        SCOPED_TRACE("point " + std::to_string(point));
        openWithTutorDeck();
        w->RefreshButtonClick();
        QWidget* canvas = w->cnMainSideIsoHost;
        const QPoint at = canvasPixel(point);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, at);
        ASSERT_EQ(line.GetChosenBezIndex(), point);
        const QPoint by = point == 1 ? QPoint(-3, 0) : point == n - 2 ? QPoint(2, 0) : QPoint(5, 0);
        const QPoint to = at + by;
        dragTo(canvas, to);
        w->cnMainSideIso->PixelToXY(to.x(), to.y());
        EXPECT_NEAR(line.GetBezX(point), w->cnMainSideIso->PixelToX, 1.0);
        EXPECT_NE(line.GetBezX(point), TutorDeck[point].first);
        for (int other = 0; other < n; ++other) {
            if (other != point)
                EXPECT_EQ(line.GetBezX(other), TutorDeck[other].first) << "point " << other;
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_TRUE(dialogs.failures().isEmpty()) << qPrintable(dialogs.messages.join('\n'));
        dialogs.messages.clear();
    }
}

// The tutor deck's highest inner point is 270 mm (at 3000 mm): a bow seam of
// 9.0 cm is exactly a third of it and is kept, the point beside the bow
// moving with the seam from 390 to 390 + 90 - 330 = 150 mm; a millimetre
// lower leaves that point above three times the seam and is refused. Kept,
// the seam takes the lowest seam down with it.
TEST_F(SideviewDeckPoints, ABowSeamOfExactlyAThirdOfTheHighestDeckPointIsKept)
{
    openWithTutorDeck();
    const auto bowSeam = [this] { return k.kayakCore->coreNow_Int.get2(WriteReadCore::iSeamHtBow); };
    ASSERT_EQ(bowSeam(), 330);
    ASSERT_TRUE(typeAndLeave(w->tfSeamHtBow, QStringLiteral("9.0")));
    EXPECT_EQ(bowSeam(), 90);
    EXPECT_EQ(line.GetBezY(0), 90);
    EXPECT_EQ(line.GetBezY(1), 150);
    EXPECT_EQ(line.GetBezY(5), 270);
    // The lowest seam (150 mm) goes to 1 cm under the lower end seam, the
    // bow's 90 mm, and its field takes no more.
    EXPECT_EQ(k.kayakCore->coreNow_Int.get2(WriteReadCore::iSeamHtLow), 80);
    EXPECT_EQ(w->tfSeamHtLow->maxAllow, 80);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("With the bow seam 9 cm high, the profile lowers the lowest "
                                                           "seam from 15 cm to 8 cm high, to keep it at least 1 cm "
                                                           "below the lower end seam.")});

    dialogs.messages.clear();
    ASSERT_TRUE(typeAndLeave(w->tfSeamHtBow, QStringLiteral("8.9")));
    EXPECT_EQ(bowSeam(), 90);
    EXPECT_EQ(line.GetBezY(5), 270);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().contains(QStringLiteral("Raise the bow seam to at least 9 cm")))
        << dialogs.messages.first().toStdString();
}
