/*
 * Drives a live cross-section window through opening, resizing, activation, refreshing and
 * closing, and checks its layout, its solving of sections and what it remembers. The tests share
 * the fixture's pointer w, so the window is opened before a control is read. State that outlives
 * one window sits in app.WM for the size and in app.memoryBank for the range and the check box, so
 * tests close the window before they read it and open again to see it restored. Timers, activation
 * and posted events arrive through the event loop, so tests wait for a condition or deliver the
 * events before they check results.
 */
#include "CrossXFixture.h"
#include "support/TextFit.h"

#include "app/widgets/AppShell.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStandardPaths>

namespace {

// The place is measured from body's top-left corner, whatever parent widget the control sits in,
// so one table can list nested and direct children alike. body has to be an ancestor of the
// control, as mapTo requires. The menu bar lies outside body and does not shift the numbers.
QRect inWindow(const winCrossX* w, const QWidget* control)
{
    return QRect(control->mapTo(w->body, QPoint(0, 0)), control->size());
}

// Swallows the quit request the window posts and counts it.
class QuitCatcher : public QObject {
public:
    int quits = 0;

protected:
    // Installed on the application object, the filter sees the events of the other objects too, so
    // everything but Quit is passed on with false. Returning true stops the event there: the
    // application never acts on it and the test run goes on.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Quit)
            return false;
        ++quits;
        return true;
    }
};

}  // namespace

// Goes through the shell's menu action instead of open(), so the path from the command to the
// shown window is covered, together with the size limits and the window manager's record.
TEST_F(CrossXWindow, TheMenuCommandOpensTheTutorAtItsPlace)
{
    AppShell shell(app);
    // Another window is made current first, so the later check for CrossX shows that opening
    // changed the record.
    app.WM->NewWindowIs(WindowManager::CurveArea);
    shell._DesignCrossX_Action();
    w = winCrossX::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Cross-Section"));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    // The window's height includes the menu bar and body's does not. The difference is measured
    // because it depends on the platform's style, and is added to the limits: the minimum is 1020
    // by 722 of body, the maximum three times that width (3060) and twice that height (1444).
    const int menuBar = w->height() - w->body->height();
    EXPECT_EQ(w->minimumSize(), QSize(1020, 722 + menuBar));
    EXPECT_EQ(w->maximumSize(), QSize(3060, 1444 + menuBar));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::CrossX));
    EXPECT_FALSE(w->seMenu->isVisible());
    // The offending controls are printed on failure, since a caption may fit with one font and be
    // cut off with another.
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Pins place, font size and caption of the controls from one table. Places are left, top, width
// and height inside body, at the size the window has when open() returns.
TEST_F(CrossXWindow, ControlsStandAtTheirPixelsWithTheirTexts)
{
    open();
    const struct {
        QWidget* control;
        QRect place;
        const char* text;  // nullptr: not a text control
        // The font's pixel size; 0 skips the font check, as for canvases, sliders and arrows.
        int pixels;
    } controls[] = {
        {w->gbSideOptions, {804, 4, 212, 135}, "Side", 12},
        {w->sbSideCp, {877, 69, 100, 16}, nullptr, 0},
        {w->stSideShallow, {823, 63, 47, 20}, "Shallow", 12},
        {w->stSideFull, {981, 63, 28, 20}, "Full", 12},
        {w->stSideCp, {920, 47, 23, 20}, nullptr, 13},
        {w->stFairAngular, {807, 101, 48, 22}, "Angular", 12},
        {w->stFairSmooth, {969, 101, 44, 20}, "Smooth", 12},
        {w->stFairRadius, {907, 83, 23, 20}, nullptr, 13},
        {w->puSide, {862, 23, 120, 20}, nullptr, 13},
        {w->cnMainXSHost, {2, 3, 788, 422}, nullptr, 0},
        {w->cbSameColor, {921, 424, 91, 20}, "Monocolor", 13},
        {w->cnHullXS, {903, 426, 15, 15}, nullptr, 0},
        {w->gbHull, {873, 450, 66, 72}, "Hull", 13},
        {w->stBowHull, {907, 470, 32, 20}, "Bow", 12},
        {w->stSternHull, {907, 497, 32, 20}, "Stern", 12},
        {w->cnSternHullXS, {880, 497, 15, 15}, nullptr, 0},
        {w->cnBowHullXS, {880, 470, 15, 15}, nullptr, 0},
        {w->gbDeck, {800, 450, 66, 72}, "Deck", 13},
        {w->stBowDeck, {834, 470, 32, 20}, "Bow", 12},
        {w->stSternDeck, {834, 497, 32, 20}, "Stern", 12},
        {w->cnBowDeckXS, {807, 470, 15, 15}, nullptr, 0},
        {w->cnSternDeckXS, {807, 497, 15, 15}, nullptr, 0},
        {w->gbSide, {946, 450, 66, 72}, "Side", 13},
        {w->cnBowSideXS, {951, 469, 15, 15}, nullptr, 0},
        {w->cnSternSideXS, {951, 497, 15, 15}, nullptr, 0},
        {w->stBowSide, {978, 470, 32, 20}, "Bow", 12},
        {w->stSternSide, {978, 497, 32, 20}, "Stern", 12},
        {w->pbRefresh, {725, 581, 69, 20}, "Refresh", 13},
        {w->PushButton6, {56, 612, 69, 20}, "RovevFile", 11},
        {w->puBiUniLat, {865, 365, 145, 20}, nullptr, 13},
        {w->tfLocation, {294, 649, 46, 22}, nullptr, 12},
        {w->laLocation, {349, 649, 13, 23}, nullptr, 0},
        {w->slLocation, {190, 679, 229, 30}, nullptr, 0},
        {w->cbShowLocation, {204, 614, 210, 25}, "Show Location Cross-Section", 13},
        {w->cnLocateXSHost, {2, 448, 788, 127}, nullptr, 0},
        {w->ArbSideLoc, {71, 688, 74, 20}, "Sideview", 13},
        {w->stUnderwaterArea, {475, 680, 115, 20}, "Underwater Area", 12},
        {w->stWetSur, {489, 700, 100, 20}, "Wetted Surface", 12},
        {w->stAreaTooBig, {31, 580, 156, 20}, "Underwater Area Too Big", 13},
        {w->gbDeckOptions, {804, 142, 212, 180}, "Deck", 12},
        {w->slArchFairCircle, {867, 293, 100, 16}, nullptr, 0},
        {w->stArchRound, {971, 289, 43, 20}, "Round", 12},
        {w->stStern, {746, 429, 46, 20}, "Stern", 13},
        {w->gbMultiple, {804, 524, 212, 173}, "Multiple Sections", 12},
        {w->cbSeam, {243, 584, 62, 21}, "Seam", 13},
        {w->cbHex, {357, 584, 80, 20}, "Hex", 13},
        {w->efStart, {807, 630, 46, 22}, nullptr, 12},
        {w->efStop, {877, 630, 46, 22}, nullptr, 12},
        {w->efInterval, {947, 630, 46, 22}, nullptr, 12},
        {w->laStart, {857, 630, 13, 23}, nullptr, 0},
        {w->laStop, {927, 629, 13, 23}, nullptr, 0},
        {w->cbDeck, {822, 550, 50, 20}, "Deck", 12},
        {w->cbSide, {887, 550, 50, 20}, "Side", 12},
        {w->cbHull, {947, 550, 50, 20}, "Hull", 12},
        {w->pbDrawRange, {821, 663, 69, 20}, "Draw", 13},
        {w->pbBowOnly, {817, 582, 50, 17}, "Bow", 11},
        {w->pbSternOnly, {880, 582, 50, 17}, "Stern", 11},
        {w->stStart, {804, 606, 49, 20}, "Start", 13},
        {w->stEnd, {874, 606, 49, 20}, "End", 13},
        {w->stInterval, {947, 606, 49, 20}, "Interval", 13},
        {w->laInterval, {997, 629, 13, 23}, nullptr, 0},
        {w->pbEntire, {950, 582, 50, 17}, "Entire", 11},
        {w->pbClearDraw, {904, 663, 95, 20}, "Clear/Draw", 13},
        {w->puTransparent, {865, 393, 145, 20}, nullptr, 13},
        // The station's read-outs at 13 and their imperial twins at 12.
        {w->stLocationImp, {368, 650, 46, 20}, nullptr, 12},
        {w->stDeckHt_, {601, 580, 46, 20}, nullptr, 13},
        {w->stWatWth_, {601, 640, 46, 20}, nullptr, 13},
        {w->stUnderwaterArea_, {601, 680, 46, 20}, nullptr, 13},
        {w->stWetSur_, {601, 700, 46, 20}, nullptr, 13},
        {w->stDeckHtImp, {650, 580, 46, 20}, nullptr, 12},
        {w->stSeamHtImp, {650, 600, 46, 20}, nullptr, 12},
        {w->stSeamWthImp, {650, 620, 46, 20}, nullptr, 12},
        {w->stWatWthImp, {650, 640, 46, 20}, nullptr, 12},
        {w->stDraftImp, {650, 660, 46, 20}, nullptr, 12},
        {w->stUnderwaterAreaImp, {650, 680, 55, 20}, nullptr, 12},
        {w->stWetSurImp, {650, 700, 55, 20}, nullptr, 12},
    };
    for (const auto& c : controls) {
        // The caption names the row in a failure message, the class name where there is none.
        // Captions such as "Bow" occur in several rows, and there the expected rectangle tells
        // which one failed.
        const char* name = c.text ? c.text : c.control->metaObject()->className();
        EXPECT_EQ(inWindow(w, c.control), c.place) << name;
        if (c.pixels > 0) {
            EXPECT_EQ(c.control->font().pixelSize(), c.pixels) << name;
        }
        if (c.text) {
            // A group box keeps its caption in the property title, labels, buttons and check boxes
            // in text. Asking by property name lets one table serve both; an invalid variant means
            // the control has no text property.
            const QVariant text = c.control->property("text").isValid() ? c.control->property("text")
                                                                        : c.control->property("title");
            EXPECT_EQ(text.toString(), QLatin1String(c.text));
        }
    }
    EXPECT_EQ(w->puTransparent->count(), 6);
    // Rows count from 0, so row 5 is the last of the six.
    EXPECT_EQ(w->puTransparent->itemText(5), QStringLiteral("Contour"));
    EXPECT_EQ(w->puDeckHull->itemText(2), QStringLiteral("Underwater Only"));
    EXPECT_EQ(w->puBiUniLat->itemText(1), QStringLiteral("Bow Lt, Stern Rt"));
    // Monocolor is ticked: the bow and stern colour groups are hidden.
    for (QWidget* c : std::initializer_list<QWidget*>{w->gbDeck, w->gbHull, w->gbSide, w->PushButton6, w->stSpeed})
        EXPECT_FALSE(c->isVisible());
}

// Groups the controls by the edges they hold to, then enlarges the window by 50 by 30 pixels.
// Those at the top right move by 50 across, those at the bottom right by both, those at the bottom
// left by 30 down.
TEST_F(CrossXWindow, ControlsKeepTheirDistancesToTheirEdges)
{
    open();
    const QRect canvas = inWindow(w, w->cnMainXSHost);
    const QRect locator = inWindow(w, w->cnLocateXSHost);
    QWidget* rightTop[] = {w->gbSideOptions, w->puTransparent, w->gbDeckOptions, w->cbWater};
    QWidget* rightBottom[] = {w->gbMultiple, w->pbRefresh, w->stStern};
    QWidget* leftBottom[] = {w->cbSeam, w->cnHex, w->tfLocation, w->stWetSur_, w->stBow};
    std::vector<QRect> before;
    for (QWidget* c : rightTop)
        before.push_back(inWindow(w, c));
    for (QWidget* c : rightBottom)
        before.push_back(inWindow(w, c));
    for (QWidget* c : leftBottom)
        before.push_back(inWindow(w, c));

    w->resize(w->width() + 50, w->height() + 30);
    // Waits for body itself to reach 1020 + 50 = 1070, because the places are read relative to it
    // and the resize may be delivered later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->body->width() == 1070; }, 1000));
    // One index runs through before across the three groups, so these loops have to visit the
    // groups in the order in which they were recorded.
    std::size_t i = 0;
    for (QWidget* c : rightTop)
        EXPECT_EQ(inWindow(w, c), before[i++].translated(50, 0));
    for (QWidget* c : rightBottom)
        EXPECT_EQ(inWindow(w, c), before[i++].translated(50, 30));
    for (QWidget* c : leftBottom)
        EXPECT_EQ(inWindow(w, c), before[i++].translated(0, 30));
    // The main canvas keeps its top-left corner and grows by 50 and 30.
    EXPECT_EQ(inWindow(w, w->cnMainXSHost), canvas.adjusted(0, 0, 50, 30));
    // The locator's top and bottom both go down by 30, so it moves and widens but keeps its
    // height.
    EXPECT_EQ(inWindow(w, w->cnLocateXSHost), locator.adjusted(0, 30, 50, 30));
    // The resize defers one refresh, which fits the ranges to the new canvas.
    EXPECT_TRUE(w->tiRefresh->isActive());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !w->tiRefresh->isActive(); }, 2000));
    // The canvas follows its host: 788 pixels at the opening size plus 50.
    EXPECT_EQ(w->cnMainXS->width(), 838);
    // Having fired, the refresh waits its 500 ms again.
    EXPECT_EQ(w->tiRefresh->interval(), 500);
}

TEST_F(CrossXWindow, OnlyTheFirstActivationSolvesTheSections)
{
    // Opened over a window whose leaving solves nothing.
    k.UM->allXS_Up2D = false;
    // The counter starts from 0 here, so solving done while the fixture was set up does not count.
    group->passes = 0;
    open(WindowManager::Constraint);
    EXPECT_TRUE(w->haveActivated);
    EXPECT_EQ(group->passes, 1);
    EXPECT_TRUE(k.UM->allXS_Up2D);

    // Another window in front, then this one again: nothing is solved.
    QWidget other;
    // A second top-level window takes the activation away and gives it back, which sends w another
    // activation event without closing it.
    other.show();
    QApplication::setActiveWindow(&other);
    // Activation is reported through the event loop; without this wait the next call could hand it
    // back before w had lost it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(group->passes, 1);

    // A new instance solves once again at its first activation.
    closeWindow();
    // The sections are marked out of date again, so the new instance has something to solve.
    // passes is not reset, hence 2 below: one for each instance.
    k.UM->allXS_Up2D = false;
    open(WindowManager::Constraint);
    EXPECT_EQ(group->passes, 2);
}

TEST_F(CrossXWindow, ClosingRemembersTheSizeTheRangeAndShowLocation)
{
    open();
    // From 1020 by 722 this makes body 1400 by 900, the size looked for after closing.
    w->resize(w->width() + 380, w->height() + 178);
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->body->width() == 1400; }, 1000));
    w->efStart->value = 40;
    w->laStart->setValue(40);
    w->laStop->setValue(300);
    w->laInterval->setValue(20);
    w->cbShowLocation->setChecked(false);
    // The locator's timer is left running, so the window is closed with a redraw still pending.
    w->tiLocatorGraphic->start();
    closeWindow();
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    // The remembered size is cut to the screen's available area. On a screen with 1280 available
    // pixels across, 1280 is expected instead of 1400; taking the minimum lets the test run on
    // small screens too.
    EXPECT_EQ(app.WM->CrossX_Wth, std::min(1400, available.width()));
    EXPECT_EQ(app.WM->CrossX_Ht, std::min(900, available.height()));
    EXPECT_EQ(app.memoryBank.value(QStringLiteral("xSec_Start")), 40);
    EXPECT_EQ(app.memoryBank.value(QStringLiteral("xSec_Stop")), 300);
    EXPECT_EQ(app.memoryBank.value(QStringLiteral("xSec_Interval")), 20);
    EXPECT_EQ(app.memoryBank.value(QStringLiteral("xSec_cbShowLocation_State")), 0);

    // A size kept for a 1280 by 800 screen opens at that size; the range and
    // the box come back.
    app.WM->CrossX_Wth = 1280;
    app.WM->CrossX_Ht = 800;
    open();
    EXPECT_EQ(w->body->size(), QSize(1280, 800));
    EXPECT_EQ(w->efStart->text(), QStringLiteral("40"));
    EXPECT_EQ(w->efStop->text(), QStringLiteral("300"));
    EXPECT_EQ(w->efInterval->text(), QStringLiteral("20"));
    EXPECT_EQ(w->laStop->value(), 300);
    EXPECT_FALSE(w->cbShowLocation->isChecked());
    // Restoring the range writes to the fields and arrows, and the flag has to be down again
    // afterwards.
    EXPECT_FALSE(w->LocalChange);
}

TEST_F(CrossXWindow, RefreshRedrawsAndWithShiftAndControlAsksToQuit)
{
    open();
    cnIsotropic& c = *w->cnMainXS;
    // A blank canvas first, so the water found below can only come from the click on Refresh.
    c.WhiteBackground();
    QTest::mouseClick(w->pbRefresh, Qt::LeftButton);
    // The water is back below the waterline.
    EXPECT_EQ(c.pixel(5, c.height() - 2), w->cnWater->myColor);

    // Shift wipes the canvas, water and section alike.
    QTest::mouseClick(w->pbRefresh, Qt::LeftButton, Qt::ShiftModifier);
    // The pixel lies near the bottom left corner, in the water, so white there means the water was
    // wiped as well.
    EXPECT_EQ(c.pixel(5, c.height() - 2), QColor(255, 255, 255));
    // The space bar pushes Refresh.
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(c.pixel(5, c.height() - 2), w->cnWater->myColor);

    QuitCatcher catcher;
    qApp->installEventFilter(&catcher);
    QTest::mouseClick(w->pbRefresh, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    // The request is posted, not sent, so it reaches the filter only when posted events are
    // delivered. The filter has to stay installed until then, or the application would receive the
    // quit.
    QCoreApplication::sendPostedEvents(qApp, QEvent::Quit);
    qApp->removeEventFilter(&catcher);
    EXPECT_EQ(catcher.quits, 1);
    // Qt takes its current keyboard modifiers from the latest input event. A plain click at the
    // end clears Shift and Control, which code run later could otherwise still read as held.
    QTest::mouseClick(static_cast<QWidget*>(w->stBow), Qt::LeftButton);
}

TEST_F(CrossXWindow, TheHiddenButtonWritesTheSectionFile)
{
    open();
    const QDir desktop(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    // The names already on the desktop are noted, so the new file can be told from older ones that
    // match the pattern.
    const QStringList before = desktop.entryList({QStringLiteral("*Rovev_*")}, QDir::Files);
    EXPECT_FALSE(w->PushButton6->isVisible());
    // click() works on a button that is enabled but hidden, which a user's mouse could not reach.
    w->PushButton6->click();
    const QStringList after = desktop.entryList({QStringLiteral("*Rovev_*")}, QDir::Files);
    ASSERT_EQ(after.size(), before.size() + 1);
    // Only names absent from the first list are deleted; matching files that were there before
    // stay.
    for (const QString& name : after) {
        if (!before.contains(name))
            QFile::remove(desktop.filePath(name));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CrossXWindow, TheCanvasHasItsRangesBeforeAnythingDraws)
{
    store.set2(WriteReadCore::iSeamMaxWth, 580);
    store.set2(WriteReadCore::iRockMaxDrft, 140);
    store.set2(WriteReadCore::iSeamHtLow, 150);
    k.SV->iHighestDeck = 390;
    // The window is shown directly, without waiting for events, to catch it between its
    // construction and its first refresh.
    w = winCrossX::instance();
    w->show();
    // The deferred refresh has not run yet.
    ASSERT_TRUE(w->tiRefresh->isActive());
    const cnIsotropic& c = *w->cnMainXS;
    // The seam's 580 gives a half width of 290, and 2 more on either side make -292 to 292. The
    // draft of 140 and the highest deck of 390 each get 1 more: -141 and 391. QRect serves here as
    // a holder for the four limits.
    EXPECT_EQ(QRect(QPoint(c.xMin, c.yMin), QPoint(c.xMax, c.yMax)), QRect(QPoint(-292, -141), QPoint(292, 391)));
    EXPECT_GT(c.xToPixel, 0.0);
    // World y grows upwards and pixel rows downwards, so the vertical scale is negative. A scale
    // of 0 would mean that no ranges had been fitted yet.
    EXPECT_LT(c.yToPixel, 0.0);
}

// "Show Location Cross-Section" is remembered as 1 when ticked and 0 when not,
// and the next opening shows the box as it was left.
TEST_F(CrossXWindow, ClosingRemembersShowLocationAsOneOrZero)
{
    // The three rounds cover the change from ticked to unticked and back, so a value left over
    // from the round before cannot pass for the new one.
    for (const bool ticked : {true, false, true}) {
        SCOPED_TRACE(ticked ? "ticked" : "unticked");
        open();
        w->cbShowLocation->setChecked(ticked);
        closeWindow();
        EXPECT_EQ(app.memoryBank.value(QStringLiteral("xSec_cbShowLocation_State")), ticked ? 1 : 0);
        // Opened a second time with the box untouched: its state can only come from what closing
        // stored.
        open();
        EXPECT_EQ(w->cbShowLocation->isChecked(), ticked);
        closeWindow();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
