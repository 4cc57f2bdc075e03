/*
 * Opens the slice window on the default design and checks its layout, timers, colours and menu
 * state through the window's own widgets. The fixture prepares the design before each test, and
 * open() must run before a test touches w, which is null until then. A test acts on one of the
 * three planes, then reads back the widget, the canvas or the design's palette that the action
 * reaches. The palette belongs to the design, not the window, so it outlives a window that is
 * closed and opened again.
 */
#include "visual/widgets/winSlice.h"
#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "app/widgets/Menu.h"
#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/HeldTimers.h"
#include "support/ScriptedDialogService.h"
#include "support/PlacedControls.h"
#include "support/TextFit.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct SliceWindow : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    // Bound to the design that app owns, so app has to be declared first; dialogs stands before
    // app and therefore outlives it.
    Kayak& k = *app.Vorn;
    // Turns null when the window is deleted, so a test may delete it and the destructor still
    // finds nothing to close.
    QPointer<winSlice> w;

    // Builds the default design and its deck before any window reads them. Messages gathered on
    // the way are dropped last, so a later check for an empty list sees only what the test itself
    // caused.
    SliceWindow()
    {
        k.defaultKayak(fixtureWrite());
        k.SV->BezDeckUpdate(fixtureWrite());
        k.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        k.UM->UpdateEverything();
        dialogs.messages.clear();
    }
    // Runs before the members are destroyed, so the window goes while the app and design it shows
    // still exist.
    ~SliceWindow() override
    {
        if (w)
            w->close();
        delete w.data();
    }
    // The shell lives only for this call, while the window stays open after it. A failed wait
    // returns from here alone and does not end the calling test.
    void open()
    {
        AppShell shell(app);
        shell._VisualizeSlice_Action();
        w = winSlice::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
};

TEST_F(SliceWindow, OpensWithThreeCanvasesAndFitsTheirBoxes)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Slice"));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Slice));
    const QRect canvases[3] = {{2, 20, 1010, 180}, {2, 254, 1010, 180}, {2, 491, 1010, 180}};
    const int thickness[3] = {10, 20, 20};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->planes[static_cast<std::size_t>(i)].host->geometry(), canvases[i]);
        EXPECT_EQ(w->planes[static_cast<std::size_t>(i)].slider->value(), thickness[i]);
    }
    ASSERT_EQ(k.kayakCore->coreNow_Int.get2(WriteReadCore::iSeamMaxWth), 580);
    // Half of the seam width plus 10: (580 + 10) / 2 = 295 on either side of the centre line.
    EXPECT_EQ(w->planes[0].canvas->yMin, -295);
    EXPECT_EQ(w->planes[1].canvas->yMax, 295);
    EXPECT_EQ(w->planes[2].canvas->yMin, -150);
    EXPECT_EQ(w->planes[2].canvas->yMax, k.SV->iHighestDeck + 10);
    k.kayakCore->nowInts(fixtureWrite()).set2(WriteReadCore::iSeamMaxWth, 585);
    w->RefreshDimensionDeck();
    // The refresh takes up the changed width: (585 + 10) / 2 is 297.5, and whole-number division
    // drops the half.
    EXPECT_EQ(w->planes[0].canvas->yMax, 297);
    // The rule along the top is kept hidden, one pixel wider each side.
    EXPECT_EQ(w->seMenu->geometry(), QRect(-1, 0, 1047, 1));
    EXPECT_FALSE(w->seMenu->isVisibleTo(w));
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
}

TEST_F(SliceWindow, DrawTimersFireFirstQuicklyThenEverySecond)
{
    open();
    HeldTimers::fire(w->tiRefresh);
    const int first[3] = {10, 200, 300};
    for (int i = 0; i < 3; ++i) {
        winSlice::Plane& p = w->planes[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.draw->interval(), first[i]);
        // 35 differs from the opening values 10, 20 and 20, so the slider really changes and arms
        // the draw.
        p.slider->setValue(35);
        EXPECT_TRUE(p.draw->isActive());
        EXPECT_EQ(p.thickness->text(), QStringLiteral("35"));
        HeldTimers::fire(p.draw);
        // The short first interval holds for one firing only; the draw itself sets the timer to a
        // second.
        EXPECT_EQ(p.draw->interval(), 1000);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(SliceWindow, SchemesShowTheirSwatchesAndTheContourLegend)
{
    open();
    winSlice::Plane& deck = w->planes[0];
    deck.colours->setCurrentIndex(1);
    EXPECT_FALSE(deck.mono->isVisibleTo(w));
    EXPECT_EQ(deck.legend->pixel(5, 5), k.PAL->cs01);
    EXPECT_EQ(deck.legend->pixel(170, 5), k.PAL->cs12);
    deck.colours->setCurrentIndex(3);
    EXPECT_TRUE(deck.gradStart->isVisibleTo(w));
    EXPECT_EQ(deck.legend->pixel(5, 5), QColor(255, 255, 255));
}

// The legend and the painters choose each contour colour through the palette,
// which keeps the last one chosen.
TEST_F(SliceWindow, ContourColoursPassThroughThePalette)
{
    open();
    ASSERT_EQ(k.kayakCore->coreNow_Int.get2(WriteReadCore::iSeamHtLow), 150);
    ASSERT_EQ(k.SV->iHighestDeck, 392);
    winSlice::Plane& deck = w->planes[0];
    // A marker colour, so that the next check passes only if drawing the legend has chosen a
    // colour since.
    k.PAL->contourColor = QColor(1, 2, 3);
    deck.colours->setCurrentIndex(1);
    EXPECT_EQ(k.PAL->contourColor, k.PAL->cs12);
    // Slabs of 50 mm from 150: the last plane, 350, lies in band 10.
    deck.slider->setValue(50);
    // Marked again, because the legend's last choice would otherwise still be there.
    k.PAL->contourColor = QColor(1, 2, 3);
    // Called directly, without the timer. The planes lie at 150, 200, 250, 300 and 350, as 400
    // would be above the highest deck at 392.
    w->DrawDeckSlabs();
    EXPECT_EQ(k.PAL->contourColor, k.PAL->cs10);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// A colour picked in a slice swatch lasts as long as the window: the palette
// keeps its own, and the next opening starts from it.
TEST_F(SliceWindow, PickedSwatchColoursStayInTheWindow)
{
    const squColor::Picker saved = squColor::colorPicker();
    squColor::colorPicker() = [](const QColor&, const QString&) { return std::optional<QColor>(QColor(12, 34, 56)); };
    // A copy, not a reference, so it keeps the colours from before the clicks to compare with.
    const Palette before = *k.PAL;
    open();
    winSlice::Plane& hull = w->planes[1];
    hull.colours->setCurrentIndex(3);
    for (squColor* s : {w->planes[0].mono, hull.gradStart, hull.gradStop, w->cnPaleWater, w->cnPaleWaterSide}) {
        QTest::mouseClick(s, Qt::LeftButton, Qt::AltModifier, QPoint(7, 7));
        EXPECT_EQ(s->myColor, QColor(12, 34, 56));
    }
    squColor::colorPicker() = saved;
    EXPECT_EQ(k.PAL->colorMonoDeck, before.colorMonoDeck);
    EXPECT_EQ(k.PAL->colorGradStartHull, before.colorGradStartHull);
    EXPECT_EQ(k.PAL->colorGradStopHull, before.colorGradStopHull);
    EXPECT_EQ(k.PAL->colorPaleWater, before.colorPaleWater);

    w->close();
    // Deleting at once clears w, and the second open() has to build its swatches afresh from the
    // palette.
    delete w.data();
    open();
    EXPECT_EQ(w->planes[0].mono->myColor, QColor(255, 0, 0));
    EXPECT_EQ(w->planes[1].gradStart->myColor, QColor(0, 255, 0));
    EXPECT_EQ(w->cnPaleWater->myColor, QColor(223, 255, 255));
}

// Each plane's name stands bold at the window's right, the deck's a pixel
// below its thickness read-out; the read-outs keep their places.
TEST_F(SliceWindow, PlaneNamesStandBoldWhereTheLayoutPutsThem)
{
    open();
    const auto& p = w->planes;
    expectPlaced(w->body, {
        {p[0].name, {877, 202, 55, 20}, "Deck", 13},
        {p[1].name, {877, 439, 55, 20}, "Hull", 13},
        {p[2].name, {877, 676, 55, 20}, "Side", 13},
        {p[0].thickness, {624, 201, 22, 20}, "10", 13},
        {p[0].unit, {649, 201, 26, 20}, "mm", 13},
    });
    for (const winSlice::Plane& plane : p) {
        EXPECT_TRUE(plane.name->font().bold()) << plane.name->text().toStdString();
        // Tests the one flag, so a vertical alignment set beside it makes no difference.
        EXPECT_TRUE(plane.name->alignment() & Qt::AlignLeft) << plane.name->text().toStdString();
        EXPECT_FALSE(plane.thickness->font().bold());
        EXPECT_FALSE(plane.unit->font().bold());
    }
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
}

TEST_F(SliceWindow, ItsOwnMenuCommandIsOffWhileItIsInFront)
{
    open();
    Menu::EnableMenuItems();
    EXPECT_FALSE(app.menuItem(QStringLiteral("VisualizeSlice"))->isEnabled());
    // Other commands must stay on, which shows that the window turns off its own entry and not the
    // whole menu.
    for (const char* other : {"VisualizeThreeD", "DesignBirdview", "DesignCrossX"})
        EXPECT_TRUE(app.menuItem(QLatin1String(other))->isEnabled()) << other;
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

}  // namespace
