/*
 * Drives the constraint window through its life: opened by the tool command, replaced by the
 * preferences and brought back, laid out, resized, closed, and opened at stations outside its
 * limits. The tests share the fixture's design, window pointer, solve counter and recorded
 * dialogs, so each one sets the state it depends on before the window opens. Expected pixels
 * belong to a body of 1020 by 722, and stations given to the design are ten times finer than the
 * centimetres the window shows.
 */
#include "ConstraintFixture.h"
#include "support/PlacedControls.h"
#include "support/TextFit.h"

#include "app/widgets/WindowList.h"
#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntSquCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "geometry/XsecGroup.h"
#include "windows/widgets/winPref.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {

// Maps the control's origin up to the body, so a control nested in another container still
// compares in body coordinates. The control must be a descendant of the body, as mapTo requires.
QRect inWindow(const winConstraint* w, const QWidget* control)
{
    return QRect(control->mapTo(w->body, QPoint(0, 0)), control->size());
}

}  // namespace

// Goes through the shell's action instead of open(), so the test itself has to pick the window up
// from the front of the window list. Opening must solve the stale sections yet leave the design
// unchanged and not dirty.
TEST_F(ConstraintWindow, TheToolCommandSolvesStaleSectionsOnceAndShowsTheTutor)
{
    withShell();
    k.UM->allXS_Up2D = false;
    // Zeroed after the shell is up, so that the count of 1 below belongs to the command alone.
    tracker->sectionSolves = 0;
    shell->_ToolConstrainCrossSection_Action();
    QApplication::processEvents();
    EXPECT_EQ(tracker->sectionSolves, 1);
    w = qobject_cast<winConstraint*>(WindowList::front());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Cross-Section Constraints"));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Constraint));
    EXPECT_EQ(w->efMaxWatAng->text(), QStringLiteral("90"));
    EXPECT_EQ(w->efMaxKeelAng->text(), QStringLiteral("90"));
    EXPECT_EQ(w->efAreaTooSmall->text(), QStringLiteral("15"));
    EXPECT_EQ(w->efUnderwaterAngle->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->pbApply->isEnabled());
    EXPECT_FALSE(w->cbUnderwaterAng->isChecked());
    EXPECT_FALSE(k.fDirty);
    EXPECT_TRUE(k.kayakCore->rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    EXPECT_TRUE(app.WindowCompletelyOpen);
    EXPECT_FALSE(w->LocalChange);
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();

    // The preferences replace it, and closing them brings it back.
    shell->_FilePref_Action();
    QApplication::processEvents();
    // processEvents() does not deliver deferred deletions, so they are flushed explicitly before
    // the front window is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(qobject_cast<winPref*>(WindowList::front()));
    WindowList::front()->close();
    QApplication::processEvents();
    // Looked up afresh, because the window that comes back need not be the object w pointed to.
    auto* again = qobject_cast<winConstraint*>(WindowList::front());
    ASSERT_TRUE(again);
    EXPECT_TRUE(app.WindowCompletelyOpen);
    EXPECT_EQ(again->windowTitle(), QStringLiteral("RazivEvoza: Cross-Section Constraints"));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(ConstraintWindow, ControlsStandAtTheirPixelsWithTheirTexts)
{
    open();
    // Each row gives x, y, width and height at the opening body size. Rows with nullptr name no
    // text; the station read-out's is compared with locationCM further down.
    expectPlaced(w->body, {
        {w->cnMaxWatAng, {7, 18, 15, 15}, nullptr, 0},
        {w->stMaxWatAng, {16, 16, 142, 20}, "Maximum Water Angle", 12},
        {w->efMaxWatAng, {160, 15, 29, 22}, nullptr, 12},
        {w->laWatAng, {195, 14, 13, 23}, nullptr, 0},
        {w->stMaxKeelAng, {32, 52, 126, 20}, "Maximum Keel Angle", 12},
        {w->efMaxKeelAng, {160, 51, 29, 22}, nullptr, 12},
        {w->gbUnderwaterAng, {15, 131, 231, 85}, "Side Angle Constrains Underwater", 12},
        {w->cbUnderwaterAng, {27, 157, 203, 20}, "Underwater angle constrained", 12},
        {w->cnAddAng, {27, 188, 15, 15}, nullptr, 0},
        {w->stUnderwaterAng, {44, 186, 100, 20}, "Additional Angle", 12},
        {w->efUnderwaterAngle, {156, 185, 20, 21}, nullptr, 12},
        {w->laAddAng, {182, 184, 13, 23}, nullptr, 0},
        {w->pbApply, {52, 247, 170, 20}, "Apply New Constraints", 12},
        {w->stAreaTooSmall, {15, 349, 181, 37}, "Area Too Small to Determine Water Angle (cm^2)", 12},
        {w->efAreaTooSmall, {198, 349, 29, 22}, nullptr, 12},
        {w->cnXSHost, {258, 7, 742, 516}, nullptr, 0},
        {w->stBow, {179, 527, 100, 20}, "Bow", 13},
        {w->stStern, {901, 528, 100, 20}, "Stern", 13},
        {w->cnSectionHost, {179, 550, 821, 109}, nullptr, 0},
        {w->rbBirdLoc, {85, 565, 74, 20}, "Birdview", 13},
        {w->rbSideLoc, {85, 590, 74, 20}, "Sideview", 13},
        {w->cnBirdWater, {43, 567, 15, 15}, nullptr, 0},
        {w->cnBirdSeam, {65, 567, 15, 15}, nullptr, 0},
        {w->cnRocker, {20, 592, 15, 15}, nullptr, 0},
        {w->cnSideSeam, {43, 592, 15, 15}, nullptr, 0},
        {w->cnSideDeck, {65, 592, 15, 15}, nullptr, 0},
        {w->stLocation, {568, 662, 25, 20}, nullptr, 13},
        {w->cnLocation, {266, 684, 15, 15}, nullptr, 0},
        {w->slLocation, {290, 684, 570, 29}, nullptr, 0},
    });
    EXPECT_EQ(w->cnBirdWater->toolTip(),
              QStringLiteral("Click to display the birdview of the waterline. Option-Click (Alt-Click or Ctrl-Click) "
                             "to change the color of the line."));
    EXPECT_TRUE(w->cnBirdSeam->toolTip().contains(QStringLiteral("birdview of the seamline")));
    EXPECT_TRUE(w->cnRocker->toolTip().isEmpty());

    // The group box is hidden, its radio buttons shown and exclusive.
    EXPECT_FALSE(w->gbBirdSide->isVisible());
    // Qt hides the children of a hidden parent, so these buttons can show only while they are not
    // children of the hidden group box.
    EXPECT_TRUE(w->rbBirdLoc->isVisible() && w->rbSideLoc->isVisible());
    EXPECT_TRUE(w->rbBirdLoc->isChecked());
    QTest::mouseClick(w->rbSideLoc, Qt::LeftButton);
    EXPECT_TRUE(w->rbSideLoc->isChecked());
    EXPECT_FALSE(w->rbBirdLoc->isChecked());

    EXPECT_FALSE(w->seMenu->isVisible());
    // Intervals are in milliseconds. Both timers fire once per start, and opening the window must
    // not arm the angle timer, since nothing has been edited yet.
    EXPECT_EQ(w->tiAngle->interval(), 500);
    EXPECT_EQ(w->tiMarkLocation->interval(), 2000);
    EXPECT_TRUE(w->tiAngle->isSingleShot() && w->tiMarkLocation->isSingleShot());
    EXPECT_FALSE(w->tiAngle->isActive());
    EXPECT_EQ(w->stLocation->text(), QString::number(w->locationCM));
    EXPECT_EQ(w->cnMaxWatAng->myColor, k.PAL->colorWatAng);
    EXPECT_EQ(w->cnLocation->defaultColor, k.PAL->colorLocation);
    // The side controls wait for the switch.
    for (QWidget* c : std::initializer_list<QWidget*>{w->efUnderwaterAngle, w->stUnderwaterAng, w->cnAddAng,
                                                       w->laAddAng})
        EXPECT_FALSE(c->isVisible());
    // The keel angle comes before the water angle in the keyboard order.
    EXPECT_EQ(w->efMaxKeelAng->nextInFocusChain(), static_cast<QWidget*>(w->efMaxWatAng));
}

// The body grows by 100 each way. The cross-section canvas takes both, 742 by 516 becoming 842 by
// 616; the slider moves down from 684 to 784 and widens from 570 to 670; the angle field stays
// put.
TEST_F(ConstraintWindow, ResizingMovesTheLockedControlsAndClosingKeepsTheSize)
{
    open();
    // The window is taller than its body by this much. Without adding it, the body would end up
    // short of the 822 the expectations rest on.
    const int extra = w->height() - w->body->height();
    w->resize(1120, 822 + extra);
    QApplication::processEvents();
    ASSERT_EQ(w->body->size(), QSize(1120, 822));
    EXPECT_EQ(inWindow(w, w->cnXSHost), QRect(258, 7, 842, 616));
    EXPECT_EQ(inWindow(w, w->cnSectionHost), QRect(179, 550, 921, 109));
    EXPECT_EQ(inWindow(w, w->slLocation), QRect(290, 784, 670, 29));
    EXPECT_EQ(inWindow(w, w->cnLocation), QRect(266, 784, 15, 15));
    EXPECT_EQ(inWindow(w, w->efMaxWatAng), QRect(160, 15, 29, 22));

    // Started by hand so that closing has two running timers to stop.
    w->tiAngle->start();
    w->tiMarkLocation->start();
    // The pointers are taken before closing and read straight after it. No events are processed in
    // between, so a deferred deletion could not free the timers first.
    QTimer* angle = w->tiAngle;
    QTimer* mark = w->tiMarkLocation;
    w->close();
    EXPECT_FALSE(angle->isActive());
    EXPECT_FALSE(mark->isActive());
    // Kept as large as the screen allows.
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    // The body's size is kept, without the extra height, and each dimension is capped separately:
    // an available area of 1024 by 900 would give 1024 by 822.
    EXPECT_EQ(app.WM->ConstraintWth, std::min(1120, available.width()));
    EXPECT_EQ(app.WM->ConstraintHt, std::min(822, available.height()));
    delete w.data();
}

// A station outside the limits opens one centimetre inside the nearer one, although the slider's
// own range includes both limits.
TEST_F(ConstraintWindow, TheStationOpensInsideTheLimits)
{
    // The first value lies before the bow limit, the second far beyond the stern limit.
    const int tooFarForward[] = {0, 100000};
    for (int location : tooFarForward) {
        k.iLocation = location;
        open(WindowManager::CrossX);
        ASSERT_LT(w->bowLimitCM, w->sternLimitCM);
        if (location == 0)
            EXPECT_EQ(w->locationCM, w->bowLimitCM + 1);
        else
            EXPECT_EQ(w->locationCM, w->sternLimitCM - 1);
        EXPECT_EQ(w->slLocation->minimum(), w->bowLimitCM);
        EXPECT_EQ(w->slLocation->maximum(), w->sternLimitCM);
        EXPECT_EQ(w->slLocation->value(), w->locationCM);
        // The window has to be closed here so that the next pass opens it with its own station.
        closeWindow();
    }
    // The last digit is dropped, not rounded: 2509 opens at 250, where rounding would give 251.
    // This station must lie between the limits, or it would be moved.
    k.iLocation = 2509;
    open();
    EXPECT_EQ(w->locationCM, 250);
    // Each limit section is too small, the next probed one inwards large
    // enough.
    const double limit = store.get2(WriteReadCore::iAreaTooSmallForAng);
    // Sections are indexed by whole centimetre, and their area is compared with the stored square
    // millimetres, not the square centimetres shown. An area exactly equal to the limit still
    // counts as too small.
    EXPECT_LE(k.XG->axXS[static_cast<std::size_t>(w->bowLimitCM)].rArea, limit);
    EXPECT_LE(k.XG->axXS[static_cast<std::size_t>(w->sternLimitCM)].rArea, limit);
    EXPECT_GT(k.XG->axXS[static_cast<std::size_t>(w->bowLimitCM + 3)].rArea, limit);
    EXPECT_GT(k.XG->axXS[static_cast<std::size_t>(w->sternLimitCM - 3)].rArea, limit);
}
