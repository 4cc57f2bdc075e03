#include "visual/widgets/win3D.h"
#include "support/DesignWriteFixture.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "controls/Bubble.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/ThreeAxis.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/HeldTimers.h"
#include "support/RealColourPick.h"
#include "support/ScriptedDialogService.h"
#include "support/TextFit.h"
#include "visual/PolarKayak.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include <QToolButton>
#include <gtest/gtest.h>

inline void PrintTo(const QColor& colour, std::ostream* os)
{
    *os << colour.name().toStdString();
}

namespace {

// The tutor design with every result current and the 3-D view opened from
// the menu, its stations loaded.
struct ThreeDWindow : ::testing::Test {
    ScriptedDialogService dialogs;
    App app;
    Kayak& k = *app.Vorn;
    QPointer<win3D> w;

    ThreeDWindow()
    {
        k.defaultKayak(fixtureWrite());
        k.SV->BezDeckUpdate(fixtureWrite());
        k.kayakCore->keepRepairedDeckAsLoaded(fixtureWrite());
        k.UM->UpdateEverything();
        dialogs.messages.clear();
    }
    ~ThreeDWindow() override
    {
        if (w)
            w->close();
        delete w.data();
    }
    // The window as the menu leaves it, before any event is handled: its
    // loading timer may fire while a busy machine exposes the window.
    void openFromMenu()
    {
        AppShell shell(app);
        shell._VisualizeThreeD_Action();
        w = win3D::instance();
    }
    void open()
    {
        openFromMenu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    // The stations loaded and drawn, their timers' time let pass at once.
    void waitForLoad()
    {
        HeldTimers::fire(w->tiWaitUntilWindow);
        HeldTimers::fire(w->tiDraw);
        ASSERT_FALSE(w->tiWaitUntilWindow->isActive());
        ASSERT_FALSE(w->tiDraw->isActive());
    }
    int nonWhitePixels() const
    {
        int count = 0;
        const QImage& image = w->cn3D->image();
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                count += image.pixel(x, y) != qRgb(255, 255, 255);
        return count;
    }
};

TEST_F(ThreeDWindow, OpensAtItsPlaceLoadsTheStationsAndDraws)
{
    openFromMenu();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Performing Initial 3D Calculations"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    // The drawing area is kept from its design size up to three times as
    // wide and twice as tall; the menu bar comes on top of it.
    const int menuBar = w->height() - w->body->height();
    EXPECT_EQ(w->minimumSize(), QSize(1020, 722 + menuBar));
    EXPECT_EQ(w->maximumSize(), QSize(3 * 1020, 2 * 722 + menuBar));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::ThreeD));
    waitForLoad();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: 3D"));
    EXPECT_EQ(w->cn3DHost->geometry(), QRect(1, 1, 797, 717));
    EXPECT_GT(nonWhitePixels(), 1000);
    EXPECT_EQ(w->laStart->value(), 5);
    EXPECT_EQ(w->laStop->value(), 499);
    EXPECT_EQ(w->laInterval->value(), 10);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(ThreeDWindow, ControlsSitAtTheirWindowPixelsAndTheirTextsFit)
{
    open();
    struct Place {
        QWidget* control;
        QRect rect;
    };
    const Place places[] = {
        {w->tpEdgeFill, {802, 4, 210, 300}},       {w->cbSizeConstant, {902, 362, 110, 20}},
        {w->laLongitude_X, {943, 416, 13, 23}},    {w->efStart, {810, 625, 46, 22}},
        {w->pbEntire, {953, 579, 50, 17}},         {w->cbWater, {825, 316, 96, 20}},
        {w->edge.puColors, {849, 48, 141, 20}},    {w->edge.cbFadeFarSide, {808, 177, 103, 20}},
        {w->edge.cbDeck, {823, 275, 50, 20}},      {w->cnAxis, {802, 394, 67, 173}},
        {w->seMenu, {-1, 0, 1020, 1}},
    };
    for (const Place& p : places)
        EXPECT_EQ(QRect(p.control->mapTo(w->body, QPoint(0, 0)), p.control->size()), p.rect)
            << qPrintable(p.control->objectName());
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
    w->edge.puColors->setCurrentIndex(1);
    EXPECT_EQ(textsWiderThanControls(w), QStringList());
    // Widened by 100 pixels: the rule spans it, the right column follows.
    EXPECT_TRUE(w->seMenu->isVisibleTo(w));
    w->body->resize(w->body->width() + 100, w->body->height());
    EXPECT_EQ(w->seMenu->geometry(), QRect(-1, 0, 1120, 1));
    EXPECT_EQ(w->cnAxis->geometry().topLeft(), QPoint(902, 394));
    EXPECT_EQ(w->cn3DHost->geometry(), QRect(1, 1, 897, 717));
}

// Each preset button, pressed after each other one, at two intervals: "Bow"
// runs from the interval to the widest seam's station, "Stern" from that
// station to the hull's last centimetre, "Entire" from the interval to the
// last centimetre; the fields, their arrows and the drawn range follow
// (the polar stations of the run counted from the stern), the interval
// stays.
TEST_F(ThreeDWindow, EachPresetSetsItsOwnStartAndEndAtEveryInterval)
{
    open();
    waitForLoad();
    const int lengthCM = k.storedNow(WriteReadCore::iLength) / 10;
    const int seam = static_cast<int>(k.storedNow(WriteReadCore::iSeamLocMaxWth) * 0.1);
    ASSERT_EQ(lengthCM, 500);
    ASSERT_EQ(seam, 320);
    for (int interval : {10, 7}) {
        w->efInterval->value = interval;
        w->efInterval->value2Text();
        emit w->efInterval->TellWindowLostFocus();
        const struct {
            QPushButton* button;
            const char* name;
            int start, end;
        } presses[] = {{w->pbBowOnly, "Bow", interval, seam},       {w->pbSternOnly, "Stern", seam, lengthCM - 1},
                       {w->pbEntire, "Entire", interval, lengthCM - 1}, {w->pbSternOnly, "Stern", seam, lengthCM - 1},
                       {w->pbBowOnly, "Bow", interval, seam},       {w->pbEntire, "Entire", interval, lengthCM - 1}};
        for (const auto& p : presses) {
            SCOPED_TRACE(testing::Message() << p.name << " at interval " << interval);
            QTest::mouseClick(p.button, Qt::LeftButton);
            EXPECT_EQ(w->efStart->value, p.start);
            EXPECT_EQ(w->laStart->value(), p.start);
            EXPECT_EQ(w->efStart->text(), QString::number(p.start));
            EXPECT_EQ(w->efStop->value, p.end);
            EXPECT_EQ(w->laStop->value(), p.end);
            EXPECT_EQ(w->efStop->text(), QString::number(p.end));
            EXPECT_EQ(w->laInterval->value(), interval);
            const int last = p.start + interval * ((p.end - p.start) / interval);
            EXPECT_EQ(w->model()->start(), lengthCM - last);
            EXPECT_EQ(w->model()->end(), lengthCM - p.start);
            EXPECT_EQ(w->model()->interval(), interval);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(ThreeDWindow, RangeIsKeptAcrossAReopenAndTheEndStaysInsideTheHull)
{
    open();
    waitForLoad();
    QTest::mouseClick(w->pbBowOnly, Qt::LeftButton);
    EXPECT_EQ(w->laStart->value(), 10);
    EXPECT_EQ(w->laStop->value(), 320);
    w->efStart->value = 150;
    w->laStart->setValue(150);
    w->efStop->value = 100;
    emit w->efStop->TellWindowLostFocus();
    EXPECT_EQ(w->laStart->value(), 99);
    EXPECT_EQ(w->laStop->value(), 100);
    QTest::mouseClick(w->pbEntire, Qt::LeftButton);
    EXPECT_EQ(w->model()->start(), 500 - 490);  // 10, 20, ... 490
    EXPECT_EQ(w->model()->end(), 490);
    EXPECT_LE(w->laStop->value(), w->lengthInCM() - 1);
    w->close();
    delete w.data();
    EXPECT_EQ(app.memoryBank.value(QStringLiteral("w3D_Start")), 10);
    EXPECT_EQ(app.memoryBank.value(QStringLiteral("w3D_Stop")), 499);
    open();
    EXPECT_EQ(w->laStart->value(), 10);
    EXPECT_EQ(w->efStop->value, 499);
}

TEST_F(ThreeDWindow, ClosingRemembersTheSizeLimitedToTheScreen)
{
    open();
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(1600, 1000 + (w->height() - w->body->height()));
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->body->width() == 1600; }, 1000));
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    w->close();
    delete w.data();
    EXPECT_EQ(app.WM->ThreeD_Wth, std::min(1600, available.width()));
    EXPECT_EQ(app.WM->ThreeD_Ht, std::min(1000, available.height()));
}

TEST_F(ThreeDWindow, StepsResetsAndDragsTurnTheView)
{
    open();
    waitForLoad();
    w->laLongitude_X->setValue(30);
    emit w->laLongitude_X->click(w->laLongitude_X);
    EXPECT_EQ(w->stLongitude_->text(), QStringLiteral("30"));
    EXPECT_EQ(w->farLeft(), 1);
    EXPECT_TRUE(w->tiDraw->isActive());
    QTest::mouseClick(w->stLongitude, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(w->laLongitude_X->value(), 180);
    EXPECT_EQ(w->bowStern(), -1);
    QTest::mouseClick(w->stLongitude, Qt::LeftButton);
    EXPECT_EQ(w->laLongitude_X->value(), 0);
    emit w->cn3DHost->mouseDown(QPoint(100, 100), false);
    emit w->cn3DHost->mouseUp(QPoint(200, 100), false);
    EXPECT_EQ(w->laLongitude_X->value(), 14);
    EXPECT_EQ(w->tiDraw->interval(), 10);
    w->RefreshUD(120);
    EXPECT_EQ(w->cnAxis->DragUD->GetCenterX(), 23);
    EXPECT_EQ(w->cnAxis->DragUD->GetCenterY(), 69);
    HeldTimers::fire(w->tiDraw);
    EXPECT_EQ(w->tiDraw->interval(), 500);
}

// The control draws its backdrop, spokes and buttons as soon as the window
// is up, before any drag or step moves a button.
TEST_F(ThreeDWindow, TheRotationControlIsDrawnWhenTheWindowOpens)
{
    open();
    const QImage shown = w->cnAxis->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(67, 173));
    // The right/left spoke hangs straight down from (33, 33) to its button at
    // (33, 53), the up/down spoke runs right from (33, 86) to (53, 86).
    EXPECT_EQ(shown.pixelColor(33, 40), QColor(0, 0, 0));
    EXPECT_EQ(shown.pixelColor(40, 86), QColor(0, 0, 0));
    EXPECT_NE(shown.pixelColor(33, 53), QColor(255, 255, 255)) << "right/left button";
    // The picture of the three paths lies behind them: along the row through
    // the top path's centre, left of its spoke, the control shows the picture.
    const QImage backdrop = ThreeAxis::bundlePicture().convertToFormat(QImage::Format_RGB32);
    int pathPixels = 0;
    int shownPathPixels = 0;
    for (int x = 0; x < 28; ++x) {
        if (backdrop.pixelColor(x, 33) == QColor(255, 255, 255))
            continue;
        ++pathPixels;
        shownPathPixels += shown.pixelColor(x, 33) == backdrop.pixelColor(x, 33);
    }
    EXPECT_GT(pathPixels, 0);
    EXPECT_EQ(shownPathPixels, pathPixels);
}

// A drag on the canvas is not held to the up/down stepper's range: at the
// release the stepper takes the angle the drag showed, and its arrows then
// step as they do from the end of their range.
TEST_F(ThreeDWindow, AnUpDownDragPastNinetyCommitsTheAngleItShowed)
{
    open();
    waitForLoad();
    const Qt::KeyboardModifiers big = Qt::ShiftModifier | Qt::ControlModifier;
    for (int press = 0; press < 4; ++press)
        QTest::mouseClick(w->laLatitude_Y->upButton(), Qt::LeftButton, big);
    ASSERT_EQ(w->laLatitude_Y->value(), 80);

    // 200 pixels up raises up/down by floor(asin(200 / 400) x 57.29577951),
    // one short of 30: 80 + 29 = 109.
    const QPoint press(400, 500);
    const QPoint release(400, 300);
    QTest::mousePress(w->cn3DHost, Qt::LeftButton, {}, press);
    QTest::mouseMove(w->cn3DHost, release);
    EXPECT_EQ(w->stLatitude_->text(), QStringLiteral("109"));
    QTest::mouseRelease(w->cn3DHost, Qt::LeftButton, {}, release);
    EXPECT_EQ(w->laLatitude_Y->value(), 109);
    EXPECT_EQ(w->stLatitude_->text(), QStringLiteral("109"));

    const struct {
        bool up;
        Qt::KeyboardModifiers modifiers;
        int value;
    } steps[] = {
        {true, {}, 109},  {false, {}, 108}, {true, {}, 108}, {false, big, 88},
        {true, big, 89},  {true, {}, 90},   {true, {}, 90},
    };
    for (const auto& step : steps) {
        ArrowLimited* a = w->laLatitude_Y;
        QTest::mouseClick(step.up ? a->upButton() : a->downButton(), Qt::LeftButton, step.modifiers);
        EXPECT_EQ(a->value(), step.value);
        EXPECT_EQ(w->stLatitude_->text(), QString::number(step.value));
    }
}

TEST_F(ThreeDWindow, ModePopUpsShowTheirSwatchesAndRecolour)
{
    open();
    waitForLoad();
    EXPECT_TRUE(w->edge.cnGradStart->isVisibleTo(w));
    EXPECT_FALSE(w->edge.cnMonocolor->isVisibleTo(w));
    w->edge.puColors->setCurrentIndex(1);
    EXPECT_TRUE(w->edge.parts[0]->isVisibleTo(w));
    EXPECT_TRUE(w->edge.stPort->isVisibleTo(w));
    EXPECT_FALSE(w->edge.cnGradStart->isVisibleTo(w));
    w->edge.puColors->setCurrentIndex(4);
    EXPECT_FALSE(w->edge.parts[0]->isVisibleTo(w));
    const int station = w->TranslatePositionToPolarPosition(w->laStart->value());
    EXPECT_EQ(w->model()->station(station).cHullLeft, QColor(10, 10, 10));
    // The fill set opens in "Monochrome": every station filled in one colour.
    EXPECT_EQ(w->model()->station(1).cDeckFillRight, k.PAL->colorMonocolorFill);
}

// A colour picked in a custom or single swatch is stored in the palette and
// outlives the window; a gradient colour stays in its swatch.
TEST_F(ThreeDWindow, PickedSwatchColoursReachThePaletteButGradientsDoNot)
{
    const squColor::Picker saved = squColor::colorPicker();
    squColor::colorPicker() = [](const QColor&, const QString&) { return std::optional<QColor>(QColor(12, 34, 56)); };
    const QColor gradStart = k.PAL->colorGradStart;
    const QColor gradStopFill = k.PAL->colorGradStopFill;
    open();
    waitForLoad();
    w->edge.puColors->setCurrentIndex(1);
    QTest::mouseClick(w->edge.parts[0], Qt::LeftButton, Qt::AltModifier, QPoint(7, 7));
    EXPECT_EQ(w->edge.parts[0]->myColor, QColor(12, 34, 56));
    EXPECT_EQ(k.PAL->colorPortHull, QColor(12, 34, 56));
    EXPECT_EQ(w->tiDraw->interval(), 2000);
    // The gradient's first swatch waits one second, not the parts' two.
    w->edge.puColors->setCurrentIndex(3);
    QTest::mouseClick(w->edge.cnGradStart, Qt::LeftButton, Qt::AltModifier, QPoint(7, 7));
    EXPECT_EQ(w->tiDraw->interval(), 1000);
    w->fill.puColors->setCurrentIndex(0);
    QTest::mouseClick(w->fill.cnMonocolor, Qt::LeftButton, Qt::ControlModifier, QPoint(7, 7));
    EXPECT_EQ(k.PAL->colorMonocolorFill, QColor(12, 34, 56));
    EXPECT_EQ(w->model()->station(1).cDeckFillRight, QColor(12, 34, 56));
    w->edge.puColors->setCurrentIndex(3);
    QTest::mouseClick(w->edge.cnGradStart, Qt::LeftButton, Qt::AltModifier, QPoint(7, 7));
    w->fill.puColors->setCurrentIndex(3);
    QTest::mouseClick(w->fill.cnGradStop, Qt::LeftButton, Qt::AltModifier, QPoint(7, 7));
    EXPECT_EQ(w->edge.cnGradStart->myColor, QColor(12, 34, 56));
    EXPECT_EQ(w->tiDraw->interval(), 1000);
    EXPECT_EQ(k.PAL->colorGradStart, gradStart);
    EXPECT_EQ(k.PAL->colorGradStopFill, gradStopFill);
    squColor::colorPicker() = saved;

    w->close();
    delete w.data();
    open();
    EXPECT_EQ(w->edge.parts[0]->myColor, QColor(12, 34, 56));
    EXPECT_EQ(w->edge.cnGradStart->myColor, gradStart);
    EXPECT_EQ(w->fill.cnGradStop->myColor, gradStopFill);
}

// Pixels of the canvas in exactly this colour.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// Each line box draws its line at the redraw it arms, in the colour of its
// square: the palette's until the user picks another.
TEST_F(ThreeDWindow, LineBoxesRedrawWithTheirLines)
{
    open();
    waitForLoad();
    const struct {
        QCheckBox* box;
        QColor colour;
    } boxes[] = {{w->cbWater, k.PAL->colorWater3D}, {w->cbSeamLevel, k.PAL->colorSeam3D}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(qPrintable(b.box->text()));
        ASSERT_EQ(pixelsOf(w->cn3D->image(), b.colour), 0);
        QTest::mouseClick(b.box, Qt::LeftButton);
        EXPECT_TRUE(b.box->isChecked());
        EXPECT_TRUE(w->tiDraw->isActive());
        EXPECT_EQ(w->tiDraw->interval(), 500);
        HeldTimers::fire(w->tiDraw);
        EXPECT_GT(pixelsOf(w->cn3D->image(), b.colour), 100);
        QTest::mouseClick(b.box, Qt::LeftButton);
        EXPECT_TRUE(w->tiDraw->isActive());
        HeldTimers::fire(w->tiDraw);
        EXPECT_EQ(pixelsOf(w->cn3D->image(), b.colour), 0);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// A colour picked in the water or seam square reaches every station, whether
// or not its box is ticked, and a redraw follows 2000 ms later; the palette
// keeps its colours for the next opening.
TEST_F(ThreeDWindow, PickedWaterAndSeamColoursReachEveryStation)
{
    const squColor::Picker saved = squColor::colorPicker();
    QColor picked(12, 34, 56);
    squColor::colorPicker() = [&picked](const QColor&, const QString&) { return std::optional<QColor>(picked); };
    const QColor paletteWater = k.PAL->colorWater3D;
    const QColor paletteSeam = k.PAL->colorSeam3D;
    open();
    waitForLoad();
    const auto everyStation = [this](QColor PolarShape::*colour, const QColor& expected) {
        int matching = 0;
        for (int s = 1; s < w->lengthInCM(); ++s)
            matching += w->model()->station(s).*colour == expected;
        return matching == w->lengthInCM() - 1;
    };
    QTest::mouseClick(w->cnWater, Qt::LeftButton, Qt::AltModifier, QPoint(7, 7));
    EXPECT_EQ(w->cnWater->myColor, picked);
    EXPECT_TRUE(everyStation(&PolarShape::cWaterline, picked));
    EXPECT_TRUE(everyStation(&PolarShape::cSeamLine, paletteSeam));
    EXPECT_TRUE(w->tiDraw->isActive());
    EXPECT_EQ(w->tiDraw->interval(), 2000);

    picked = QColor(200, 10, 90);
    QTest::mouseClick(w->cnSeam, Qt::LeftButton, Qt::ControlModifier, QPoint(7, 7));
    EXPECT_TRUE(everyStation(&PolarShape::cWaterline, QColor(12, 34, 56)));
    EXPECT_TRUE(everyStation(&PolarShape::cSeamLine, picked));
    // Shift-click brings the palette's seam colour back to the stations.
    QTest::mouseClick(w->cnSeam, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 7));
    EXPECT_TRUE(everyStation(&PolarShape::cSeamLine, paletteSeam));
    squColor::colorPicker() = saved;

    QTest::mouseClick(w->cbWater, Qt::LeftButton);
    HeldTimers::fire(w->tiDraw);
    EXPECT_EQ(w->tiDraw->interval(), 500);
    EXPECT_GT(pixelsOf(w->cn3D->image(), QColor(12, 34, 56)), 100);
    EXPECT_EQ(pixelsOf(w->cn3D->image(), paletteWater), 0);
    EXPECT_EQ(k.PAL->colorWater3D, paletteWater);
    EXPECT_EQ(k.PAL->colorSeam3D, paletteSeam);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// With "Water Level" ticked, a colour picked in the water square's own dialog
// reaches the stations and the line drawn: the dialog takes the release of
// the press that opened it.
TEST_F(ThreeDWindow, AColourPickedInTheDialogRedrawsTheWaterLine)
{
    const QColor magenta(255, 0, 255);
    open();
    waitForLoad();
    QTest::mouseClick(w->cbWater, Qt::LeftButton);
    HeldTimers::fire(w->tiDraw);
    ASSERT_EQ(pixelsOf(w->cn3D->image(), magenta), 0);

    ASSERT_TRUE(pickInTheColourDialog(w->cnWater, Qt::ControlModifier, magenta));
    EXPECT_EQ(w->cnWater->myColor, magenta);
    EXPECT_EQ(w->model()->station(1).cWaterline, magenta);
    EXPECT_TRUE(w->tiDraw->isActive());
    HeldTimers::fire(w->tiDraw);
    EXPECT_GT(pixelsOf(w->cn3D->image(), magenta), 100);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// Ticking "Fade Far Half" on either tab with the boat facing straight on
// (left/right angle 0) puts the note in the title, where it stays through
// the redraw until the note's eight seconds are up and the title comes
// back; clearing the box, or ticking it with the boat turned, tells
// nothing.
TEST_F(ThreeDWindow, FadeFarHalfFacingStraightOnNotesThereIsNoFarSide)
{
    open();
    waitForLoad();
    const QString title = QStringLiteral("RazivEvoza: 3D");
    const QString note = QStringLiteral("Boat is facing straight on, so there is no far side.");
    ASSERT_EQ(w->windowTitle(), title);
    ASSERT_EQ(w->laLongitude_X->value(), 0);
    const auto noteRunsOut = [this, &title] {
        // The note's eight seconds let pass at once.
        w->tiTemporaryNote->start();
        HeldTimers::fire(w->tiTemporaryNote);
        EXPECT_EQ(w->windowTitle(), title);
    };
    for (win3D::ColourPage* page : {&w->edge, &w->fill}) {
        SCOPED_TRACE(page == &w->edge ? "Edge" : "Fill");
        w->tpEdgeFill->setCurrentWidget(page->page);
        QCheckBox* box = page->cbFadeFarSide;
        ASSERT_TRUE(QTest::qWaitFor([box] { return box->isVisible(); }, 1000));
        ASSERT_FALSE(box->isChecked());

        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->isChecked());
        EXPECT_EQ(w->windowTitle(), note);
        EXPECT_TRUE(w->tiTemporaryNote->isActive());
        EXPECT_EQ(w->tiTemporaryNote->interval(), 8000);
        waitForLoad();
        EXPECT_EQ(w->windowTitle(), note) << "the redraw keeps the note";
        noteRunsOut();

        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_FALSE(box->isChecked());
        EXPECT_EQ(w->windowTitle(), title);
        EXPECT_FALSE(w->tiTemporaryNote->isActive());

        w->laLongitude_X->setValue(30);
        emit w->laLongitude_X->click(w->laLongitude_X);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->isChecked());
        EXPECT_EQ(w->windowTitle(), title) << "turned, the boat has a far side";
        EXPECT_FALSE(w->tiTemporaryNote->isActive());
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(w->stLongitude, Qt::LeftButton);
        ASSERT_EQ(w->laLongitude_X->value(), 0);
        waitForLoad();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// The junction colours follow the square at each pick and each tick of
// "Seam"; clearing the box leaves them as they are. Turned with "Fade Far
// Half" ticked, the far side takes the faded colour.
TEST_F(ThreeDWindow, SeamJunctionTakesItsSquaresColour)
{
    const squColor::Picker saved = squColor::colorPicker();
    squColor::colorPicker() = [](const QColor&, const QString&) { return std::optional<QColor>(QColor(40, 80, 160)); };
    open();
    waitForLoad();
    QTest::mouseClick(w->cnSeamJunction, Qt::LeftButton, Qt::AltModifier, QPoint(7, 7));
    squColor::colorPicker() = saved;
    EXPECT_EQ(w->model()->seamJunctionLeft(), QColor(40, 80, 160));
    EXPECT_EQ(w->model()->seamJunctionRight(), QColor(40, 80, 160));
    EXPECT_TRUE(w->tiDraw->isActive());
    EXPECT_EQ(w->tiDraw->interval(), 2000);
    HeldTimers::fire(w->tiDraw);
    EXPECT_EQ(pixelsOf(w->cn3D->image(), QColor(40, 80, 160)), 0) << "the box is clear";

    // A colour set without a pick reaches the model when the box is ticked.
    w->cnSeamJunction->myColor = QColor(0, 200, 0);
    QTest::mouseClick(w->cbSeamJunction, Qt::LeftButton);
    EXPECT_EQ(w->model()->seamJunctionLeft(), QColor(0, 200, 0));
    EXPECT_EQ(w->model()->seamJunctionRight(), QColor(0, 200, 0));
    EXPECT_TRUE(w->tiDraw->isActive());
    EXPECT_EQ(w->tiDraw->interval(), 500);
    HeldTimers::fire(w->tiDraw);
    EXPECT_GT(pixelsOf(w->cn3D->image(), QColor(0, 200, 0)), 100);

    w->cnSeamJunction->myColor = QColor(1, 2, 3);
    QTest::mouseClick(w->cbSeamJunction, Qt::LeftButton);
    EXPECT_EQ(w->model()->seamJunctionLeft(), QColor(0, 200, 0));
    EXPECT_TRUE(w->tiDraw->isActive());
    HeldTimers::fire(w->tiDraw);
    EXPECT_EQ(pixelsOf(w->cn3D->image(), QColor(0, 200, 0)), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// A press on "Port" copies each port square to its starboard twin, a press
// on "Starboard" each starboard square to its port twin, on the Edge page
// and on the Fill page alike: the squares and the palette take the copied
// side's colours, and the copied side keeps its own.
TEST_F(ThreeDWindow, PortAndStarboardCopyTheirOwnSideToTheOther)
{
    open();
    waitForLoad();
    Palette& pal = *k.PAL;
    const struct {
        const char* what;
        bool isFill;
        bool fromPort;
    } cases[] = {{"Edge, Port", false, true},
                 {"Edge, Starboard", false, false},
                 {"Fill, Port", true, true},
                 {"Fill, Starboard", true, false}};
    int shade = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        win3D::ColourPage& page = c.isFill ? w->fill : w->edge;
        QColor* stored[6] = {&pal.colorPortHull, &pal.colorPortSide, &pal.colorPortDeck,
                             &pal.colorStarHull, &pal.colorStarSide, &pal.colorStarDeck};
        if (c.isFill) {
            QColor* fills[6] = {&pal.colorPortHullFill, &pal.colorPortSideFill, &pal.colorPortDeckFill,
                                &pal.colorStarHullFill, &pal.colorStarSideFill, &pal.colorStarDeckFill};
            std::copy(std::begin(fills), std::end(fills), std::begin(stored));
        }
        // Six colours unlike each other and unlike every earlier case's.
        QColor given[6];
        for (std::size_t i = 0; i < 6; ++i) {
            given[i] = QColor(shade, 200 - shade, 30 + int(i) * 30);
            shade += 7;
            page.parts[i]->myColor = given[i];
            *stored[i] = given[i];
        }
        w->tpEdgeFill->setCurrentIndex(c.isFill ? 1 : 0);
        page.puColors->setCurrentIndex(1);
        ASSERT_TRUE((c.fromPort ? page.stPort : page.stStarboard)->isVisible());
        QLabel* label = c.fromPort ? page.stPort : page.stStarboard;
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(3, 3));
        for (std::size_t i = 0; i < 3; ++i) {
            const QColor& kept = c.fromPort ? given[i] : given[i + 3];
            const std::size_t to = c.fromPort ? i + 3 : i, from = c.fromPort ? i : i + 3;
            EXPECT_EQ(page.parts[to]->myColor, kept) << "square " << to;
            EXPECT_EQ(page.parts[from]->myColor, kept) << "square " << from;
            EXPECT_EQ(*stored[to], kept) << "palette colour " << to;
            EXPECT_EQ(*stored[from], kept) << "palette colour " << from;
        }
        EXPECT_TRUE(w->tiDraw->isActive());
        HeldTimers::fire(w->tiDraw);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

// A click on an angle's caption puts that angle back to its default in the
// stepper, the number label and the rotation control's handle (radius 20
// about the origins 33,33, 33,86 and 33,140); Shift on the right/left
// caption looks from the stern.
TEST_F(ThreeDWindow, EachAngleCaptionPutsItsAngleBackEverywhereItShows)
{
    open();
    waitForLoad();
    struct Row {
        const char* name;
        QLabel* caption;
        Qt::KeyboardModifiers modifiers;
        ArrowLimited* stepper;
        QLabel* shown;
        std::unique_ptr<Bubble> ThreeAxis::*handle;
        int value;
        QPoint centre;
    };
    const Row rows[] = {
        {"right/left", w->stLongitude, Qt::NoModifier, w->laLongitude_X, w->stLongitude_,
         &ThreeAxis::DragRL, 0, QPoint(33, 53)},
        {"right/left with Shift", w->stLongitude, Qt::ShiftModifier, w->laLongitude_X, w->stLongitude_,
         &ThreeAxis::DragRL, 180, QPoint(33, 13)},
        {"up/down", w->stLatitude, Qt::NoModifier, w->laLatitude_Y, w->stLatitude_,
         &ThreeAxis::DragUD, 0, QPoint(53, 86)},
        {"heel", w->stTilt, Qt::NoModifier, w->laTilt, w->stTilt_, &ThreeAxis::DragTilt, 0,
         QPoint(33, 120)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Moved off its default first, through its stepper.
        r.stepper->setValue(37);
        emit r.stepper->click(r.stepper);
        ASSERT_EQ(r.shown->text(), QStringLiteral("37"));
        QTest::mouseClick(r.caption, Qt::LeftButton, r.modifiers);
        EXPECT_EQ(r.stepper->value(), r.value);
        EXPECT_EQ(r.shown->text(), QString::number(r.value));
        const Bubble* handle = (w->cnAxis->*r.handle).get();
        EXPECT_EQ(QPoint(handle->GetCenterX(), handle->GetCenterY()), r.centre);
    }
}

// Coming to the front redraws the view; going behind another window, or any
// other change to the window while it stays in front, does not.
TEST_F(ThreeDWindow, OnlyComingToTheFrontRedraws)
{
    open();
    waitForLoad();
    const auto activate = [](QWidget* window) {
        QApplication::setActiveWindow(window);
        window->activateWindow();
        return QTest::qWaitForWindowActive(window, 2000);
    };
    ASSERT_TRUE(activate(w));
    HeldTimers::fire(w->tiDraw);
    ASSERT_FALSE(w->tiDraw->isActive());

    w->setWindowTitle(QStringLiteral("Tutor: 3D (noted)"));
    QApplication::processEvents();
    EXPECT_FALSE(w->tiDraw->isActive()) << "a new title";

    QWidget other;
    other.resize(200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    ASSERT_TRUE(activate(&other));
    QApplication::processEvents();
    EXPECT_FALSE(w->tiDraw->isActive()) << "sent behind another window";

    ASSERT_TRUE(activate(w));
    QApplication::processEvents();
    EXPECT_TRUE(w->tiDraw->isActive()) << "brought to the front";
}

}  // namespace
