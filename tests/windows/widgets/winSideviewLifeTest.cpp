#include "SideviewFixture.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/squColor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

namespace {

int colourPixels(const cnIsotropic& canvas, const QColor& colour)
{
    int count = 0;
    for (int x = 0; x < canvas.width(); ++x)
        for (int y = 0; y < canvas.height(); ++y)
            count += canvas.pixel(x, y) == colour;
    return count;
}

}  // namespace

TEST_F(SideviewWindow, TheMenuCommandOpensItAtItsPlaceAndSize)
{
    AppShell shell(app);
    app.WM->NewWindowIs(WindowManager::CurveArea);
    shell._DesignSideview_Action();
    w = winSideview::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Sideview"));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Sideview));
    EXPECT_FALSE(w->LocalChange);
    EXPECT_EQ(w->Orig_iRs, store.get2(WriteReadCore::iRock_S));
    EXPECT_EQ(w->Orig_iLength, 5000);
    EXPECT_EQ(w->magnifyLocation, -1);
}

// A size the window was left at, larger than its design size, is the size
// of its content when it opens again, the menu bar above it not counted.
TEST_F(SideviewWindow, OpensAtTheSizeItWasLeftAt)
{
    app.WM->SideWth = 1100;
    app.WM->SideHt = 800;
    open();
    EXPECT_EQ(w->body->size(), QSize(1100, 800));
}

TEST_F(SideviewWindow, TheRefreshDrawsTheProfileOverTheWaterAndTheSpaceBarRefreshes)
{
    open();
    w->cnMainSideIso->ColorBackground(QColor(1, 2, 3));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(w, &space);
    const cnIsotropic& canvas = *w->cnMainSideIso;
    EXPECT_EQ(colourPixels(canvas, QColor(1, 2, 3)), 0);
    EXPECT_GT(colourPixels(canvas, k.PAL->colorWater), 0);
    EXPECT_GT(colourPixels(canvas, w->cnSideDeck->myColor), 0);
    // The whole hull and its deck fit the canvas.
    EXPECT_EQ(canvas.xMin, -10);
    EXPECT_EQ(canvas.xMax, 5010);
    EXPECT_EQ(canvas.yMax, k.SV->iHighestDeck + 10);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(SideviewWindow, ClosingAfterADeckEditAloneCopiesTheDeckWithoutMarkingTheDesign)
{
    open();
    BezierStartEndY0& line = *k.SV->deckBL;
    const int at1800 = line.GetBezIndexToLeft(1800);
    line.SetBezY(at1800, 250);
    w->LocalChange = true;  // as a drag on the canvas sets it
    closeWindow();
    const TwoIntArray& table = k.kayakCore->coreNowDeck;
    EXPECT_EQ(store.get2(WriteReadCore::iTotDeckPoint), table.UBound() + 1);
    EXPECT_EQ(table.get2(at1800 - 1), 250);
    EXPECT_FALSE(k.fDirty);
}

TEST_F(SideviewWindow, ClosingAfterASternRockerEditMarksTheDesign)
{
    open();
    store.set2(WriteReadCore::iRock_S, store.get2(WriteReadCore::iRock_S) + 5);
    closeWindow();
    EXPECT_TRUE(k.fDirty);
}

TEST_F(SideviewWindow, ClosingWithNothingChangedLeavesTheDesignAlone)
{
    open();
    const auto rows = [&] {
        QStringList all;
        const TwoIntArray& t = k.kayakCore->coreNowDeck;
        for (int i = 0; i <= t.UBound(); ++i)
            all << QStringLiteral("%1:%2").arg(t.get1(i)).arg(t.get2(i));
        return all;
    };
    const QStringList before = rows();
    closeWindow();
    EXPECT_FALSE(k.fDirty);
    EXPECT_EQ(rows(), before);
}

TEST_F(SideviewWindow, ClosingStopsEveryTimer)
{
    open();
    QList<QPointer<QTimer>> timers;
    for (QTimer* t : {w->tiTitleMessage, w->tiCleanUp, w->tiTurnOnLocation, w->tiDrawXS, w->tiRefresh,
                      w->tiDrawDeck, w->tiShortlyAfterOpen}) {
        t->start();
        timers << t;
    }
    w->close();
    for (const auto& t : timers) {
        if (t) {
            EXPECT_FALSE(t->isActive());
        }
    }
}

TEST_F(SideviewWindow, AFailedHandOverKeepsTheOpenDesignAndCountsAsAChange)
{
    open();
    w->LocalChange = true;
    k.BV.reset();  // the hand-over cannot keep the waterline inside the seam
    AppShell shell(app);
    {
        const ExpectedFailureBoxes failure;
        shell._FileOpen_Action();
    }
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(dialogs.messages, QStringList{"Exception: winSideview deckProfileTransferToNowCoreDeck"});
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Sideview));

    dialogs.messages.clear();
    {
        const ExpectedFailureBoxes failure;
        closeWindow();
    }
    EXPECT_TRUE(k.fDirty);

    EXPECT_EQ(dialogs.messages, QStringList{"Exception: winSideview deckProfileTransferToNowCoreDeck"});
}

TEST_F(SideviewWindow, TheStripMarksEveryDeckPointAndTheChosenPointsRange)
{
    open();
    BezierStartEndY0& line = *k.SV->deckBL;
    line.BezXY.myRedim(-1);
    for (const auto& [x, y] : {std::pair{0, 330}, {50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270},
                               {4980, 200}, {5000, 180}})
        line.BezXY.Append(x, y);
    line.SetNumBez(8);
    line.SetChosenBezIndex(-1);
    w->DrawWhereSelectedBez();
    const cnIsotropic& strip = *w->cnWhereSelectedBez;
    const QColor dark(0x33, 0x33, 0x33), grey(0xCC, 0xCC, 0xCC), band(0xC0, 0xC0, 0xFF), red(0xFF, 0, 0);
    const QList<int> marks{2, 87, 113, 135, 145, 241};
    for (int c = 0; c < strip.width(); ++c)
        EXPECT_EQ(strip.pixel(c, 7), marks.contains(c) ? dark : grey) << c;

    // The last deck point chosen: its range 4950..4995, the red mark over
    // its dark one.
    line.SetChosenBezIndex(6);
    w->DrawWhereSelectedBez();
    EXPECT_EQ(strip.pixel(241, 7), red);
    EXPECT_EQ(strip.pixel(240, 7), band);
    EXPECT_EQ(strip.pixel(242, 7), band);
    EXPECT_EQ(strip.pixel(238, 7), grey);
    EXPECT_EQ(strip.pixel(145, 7), dark);

    // The first inner point chosen, the bow's end of the choice: its red
    // mark over its dark one, and the last one's dark again.
    line.SetChosenBezIndex(1);
    w->DrawWhereSelectedBez();
    EXPECT_EQ(strip.pixel(2, 7), red);
    EXPECT_EQ(strip.pixel(241, 7), dark);
}

// The strip spans the hull and 10 mm beyond each end over its 244 pixels,
// centred: a deck point's mark stands in column station * 243 / (length +
// 20), rounded down, which these stations leave a hundredth of a pixel or
// less over a whole column.
TEST_F(SideviewWindow, TheStripsColumnsSpanTheHullAndTenMillimetresBeyondEachEnd)
{
    open();
    const int length = store.get2(WriteReadCore::iLength);
    ASSERT_EQ(length, 5000);
    const cnIsotropic& strip = *w->cnWhereSelectedBez;
    ASSERT_EQ(strip.width(), 244);
    const auto columnOf = [length](int station) { return int(std::floor(station * 243.0 / (length + 20))); };
    const QList<int> stations{1219, 2500, 3822};
    BezierStartEndY0& line = *k.SV->deckBL;
    line.BezXY.myRedim(-1);
    line.BezXY.Append(0, 330);
    for (int station : stations)
        line.BezXY.Append(station, 250);
    line.BezXY.Append(length, 180);
    line.SetNumBez(static_cast<int>(stations.size()) + 2);
    line.SetChosenBezIndex(-1);
    w->DrawWhereSelectedBez();
    QList<int> marks;
    for (int station : stations)
        marks.append(columnOf(station));
    ASSERT_EQ(marks, (QList<int>{59, 121, 185}));
    const QColor dark(0x33, 0x33, 0x33), grey(0xCC, 0xCC, 0xCC);
    for (int c = 0; c < strip.width(); ++c)
        EXPECT_EQ(strip.pixel(c, 7), marks.contains(c) ? dark : grey) << c;
}

TEST_F(SideviewWindow, AnAltClickMagnifiesAroundThePressedStationAndASecondShowsTheWholeHull)
{
    open();
    store.set2(WriteReadCore::iRockMaxDrft, 140);
    w->RefreshButtonClick();
    ASSERT_EQ(w->cnMainSideIsoHost->size(), QSize(1016, 200));
    QWidget* canvas = w->cnMainSideIsoHost;
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::AltModifier, QPoint(508, 100));
    EXPECT_TRUE(w->LocalChange);
    EXPECT_NEAR(w->magnifyLocation, 2500, 10);
    // The stretch: the deck's and the draft's heights, the draft's scaled to
    // the canvas's shape (586 mm either side with a 400 mm deck).
    const int half = static_cast<int>((k.SV->iHighestDeck + 10) + 150 * (1016.0 / 200.0)) / 2;
    EXPECT_EQ(w->cnMainSideIso->xMin, w->magnifyLocation - half);
    EXPECT_EQ(w->cnMainSideIso->xMax, w->magnifyLocation + half);

    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(508, 100));
    EXPECT_EQ(w->magnifyLocation, -1);
    EXPECT_EQ(w->cnMainSideIso->xMin, -10);
    EXPECT_EQ(w->cnMainSideIso->xMax, 5010);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(SideviewWindow, WhileMagnifiedOnAWideCanvasAPressLeavesTheStationWhereItIs)
{
    // Magnified, the stretch is drawn to the height's scale (200 px for the
    // 560 mm of deck and draft, against 1016 px for the stretch's 1172 mm),
    // so a column no longer names one station and a press moves none.
    k.fLocationLine = true;
    k.iLocation = 1200;
    open();
    store.set2(WriteReadCore::iRockMaxDrft, 140);
    w->RefreshButtonClick();
    ASSERT_EQ(w->cnMainSideIsoHost->size(), QSize(1016, 200));
    ASSERT_TRUE(w->cbShowLocation->isChecked());
    QWidget* canvas = w->cnMainSideIsoHost;
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::AltModifier, QPoint(508, 100));
    ASSERT_NE(w->magnifyLocation, -1);
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(700, 5));
    EXPECT_EQ(k.iLocation, 1200);
    EXPECT_EQ(w->tfLocation->Value, 1200);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}
