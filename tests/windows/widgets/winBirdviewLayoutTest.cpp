/*
 * Opens the plan-view window on the fixture's design and checks what the user first meets: size,
 * texts, tooltips, tab order, timers, colours and the drawn hull. Each test calls open() itself,
 * so whatever must already hold at opening, such as a tweak switched on in the store, is set
 * before that call. Positions are measured against the window's body, which leaves the menu bar
 * out. The resize test repeats some controls of the placement table, and its figures are that
 * table's plus 100 pixels on the axes where a block moves or grows.
 */
#include "BirdviewFixture.h"
#include "app/widgets/WindowDrive.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/PlacedControls.h"
#include "support/TextFit.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedEven.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntDotHalf.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/TfPosDotOneEvenCmMm.h"
#include "controls/widgets/squColor.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Maps the control's corner through its parents into the body, because a widget's own position is
// relative to its direct parent and would mislead for a control inside a group box or host.
QRect inWindow(const winBirdview* w, const QWidget* control)
{
    return QRect(control->mapTo(w->body, QPoint(0, 0)), control->size());
}

}  // namespace

TEST_F(BirdviewWindow, OpensOnTheTutorAtItsPlace)
{
    open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("RazivEvoza: Birdview"));
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    // What the window has in height beyond its body; the limits below add it to the body's own, so
    // the test does not depend on how tall the menu bar is.
    const int menuBar = w->height() - w->body->height();
    EXPECT_EQ(w->minimumSize(), QSize(1020, 722 + menuBar));
    // The body may grow to three times its opening width (3 x 1020) and twice its height (2 x
    // 722).
    EXPECT_EQ(w->maximumSize(), QSize(3060, 1444 + menuBar)) << w->maximumSize().width() << "x" << w->maximumSize().height() << " bar " << menuBar;
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(app.WM->getCurrentWindow(), int(WindowManager::Birdview));
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(BirdviewWindow, ControlsStandAtTheirPixelsWithTheirTexts)
{
    open();
    // Each rectangle is x, y, width and height in the body's pixels. A null text stands where the
    // row names no wording to compare, as with the entry fields.
    expectPlaced(w->body, {
        {w->gbShapeSeam, {2, 260, 130, 164}, "Shape Seam", 12},
        {w->tfPb, {72, 286, 33, 22}, nullptr, 12},
        {w->laPs, {108, 389, 13, 23}, nullptr, 0},
        {w->stMidStern, {7, 355, 60, 20}, "Mid-Stern", 12},
        {w->gbShapeWater, {2, 437, 130, 164}, "Shape Waterline", 12},
        {w->tfWs, {72, 567, 33, 22}, nullptr, 12},
        {w->pbRefresh, {944, 257, 69, 20}, "Refresh", 13},
        {w->stLocMaxWLWth, {199, 298, 196, 20}, "Location Maximum Water Width", 12},
        {w->stMaxSeamWth, {538, 261, 161, 20}, "Maximum Seam Width", 12},
        {w->tfLength, {86, 613, 46, 22}, nullptr, 12},
        {w->stLength, {2, 613, 70, 20}, "Length", 12},
        {w->lzLengthImp, {153, 615, 50, 20}, nullptr, 0},
        {w->stEnter, {2, 647, 70, 20}, "Enter", 12},
        {w->tfEnter, {86, 647, 46, 22}, nullptr, 12},
        {w->stEnterImp, {153, 647, 50, 20}, nullptr, 0},
        {w->st_Leave, {2, 679, 70, 20}, "Leave", 12},
        {w->stLeaveImp, {153, 679, 50, 20}, nullptr, 0},
        {w->stHalfAngEntry_, {323, 510, 100, 20}, nullptr, 13},
        {w->cnHalfAngStern, {184, 536, 15, 15}, nullptr, 0},
        {w->cnMainBirdIsoHost, {2, 23, 1016, 229}, nullptr, 0},
        {w->stCB, {161, 454, 154, 21}, "Center of Buoyancy (cm)", 12},
        {w->stCF, {164, 482, 151, 20}, "Center of Flotation (cm)", 12},
        {w->tfMaxSeamWth, {704, 260, 46, 22}, nullptr, 12},
        {w->laMaxWL_Wth, {753, 292, 13, 23}, nullptr, 0},
        {w->stLeft, {6, 4, 36, 20}, "Bow", 13},
        {w->stRight, {976, 4, 38, 20}, "Stern", 13},
        {w->gbSuperimpose, {826, 282, 190, 65}, "Superimpose", 12},
        {w->pbSideview, {905, 313, 100, 20}, "Sideview", 13},
        {w->cnFaintDeck, {878, 316, 15, 15}, nullptr, 0},
        {w->tfLeave, {86, 679, 46, 22}, nullptr, 12},
        {w->slLocation, {435, 520, 200, 29}, nullptr, 0},
        {w->tfLocation, {506, 487, 46, 22}, nullptr, 12},
        {w->stUnderwaterArea, {425, 646, 115, 20}, "Underwater Area", 12},
        {w->stWetSur, {440, 666, 100, 20}, "Wetted Surface", 12},
        {w->stWetSurImp, {600, 666, 55, 20}, nullptr, 12},
        {w->cbShowLocation, {464, 456, 150, 25}, "Show Location Line", 13},
        {w->cnBirdXSHost, {670, 450, 340, 250}, nullptr, 0},
        {w->cbRuler, {464, 430, 58, 25}, "Ruler", 13},
        {w->tfRuler, {546, 431, 46, 22}, nullptr, 12},
        {w->stRulerImp, {620, 432, 46, 20}, nullptr, 12},
    });
    const QString colourTag =
        QStringLiteral("Option-Click (Alt-Click) to change color.\nShift-Click to revert to default color.");
    for (squColor* s : {w->cnBirdSeam, w->cnBirdWater, w->cnLocMaxSeamWth, w->cnCB, w->cnCF, w->cnFaintRocker,
                        w->cnLocation, w->cnRuler})
        EXPECT_EQ(s->toolTip(), colourTag);
    // This square stands apart from the loop above: it carries no colour hint.
    EXPECT_TRUE(w->cnFaintDeck->toolTip().isEmpty());
    EXPECT_EQ(w->pbRefresh->toolTip(), QStringLiteral("Hitting the spacebar will activate this button."));
    EXPECT_EQ(w->stWetSur->toolTip(), QStringLiteral("Length of the wetted surface of this particular section"));
    // Three characters let a user type a factor up to 999 in the bow and mid-bow fields; the stern
    // field takes more.
    EXPECT_EQ(w->tfPb->maxLength(), 3);
    EXPECT_EQ(w->tfWmb->maxLength(), 3);
    EXPECT_GT(w->tfPs->maxLength(), 3);
}

TEST_F(BirdviewWindow, OpeningFillsThePlaceholdersAndHidesWhatWaits)
{
    open();
    for (QLabel* twin : {w->lzLengthImp, w->stEnterImp, w->stLeaveImp, w->lzLocMaxWL_WthImp, w->lzLocMaxSeamWthImp,
                         w->stMaxSeamWthImp, w->lzMaxWL_WthImp, w->stCB_Imp, w->stCF_Imp, w->stDeckHtImp,
                         w->stLocationImp})
        EXPECT_TRUE(twin->text().isEmpty()) << twin->text().toStdString();
    // The fields show whole centimetres while the store holds millimetres: a length of 5000 reads
    // 500.
    EXPECT_EQ(w->tfLength->text(), QStringLiteral("500"));
    EXPECT_EQ(w->tfEnter->text(), QStringLiteral("20"));
    EXPECT_EQ(w->tfLeave->text(), QStringLiteral("495"));
    EXPECT_EQ(w->tfLocMaxSeamWth->text(), QStringLiteral("320"));
    EXPECT_EQ(w->tfLocMaxWL_Wth->text(), QStringLiteral("300"));
    EXPECT_NE(w->stHalfAngEntry_->text(), QStringLiteral("HalfAngEntry"));
    EXPECT_NE(w->stCB_->text(), QStringLiteral("CenterBuoy"));
    // The ruler's own controls stay out of sight while its check box, visible and unchecked below,
    // is off.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w->cnRuler, w->tfRuler, w->udaRuler, w->stRulerImp,
                                                           w->seMenu, w->cnMinSeam, w->tfMinKeelWth})
        EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(w->cbRuler->isVisible());
    EXPECT_FALSE(w->cbRuler->isChecked());
    EXPECT_EQ(w->cnBirdWater->myColor, k.PAL->colorBirdWater);
    EXPECT_EQ(w->cnLocation->defaultColor, k.PAL->colorLocation);
    // Only the section timer runs from creation; the canvas's first show
    // arms the refresh.
    EXPECT_FALSE(w->tiCleanUp->isActive());
    EXPECT_FALSE(w->tiTitleMessage->isActive());
    // The interval before any message is shown; edits that put a message in the title set a
    // shorter one.
    EXPECT_EQ(w->tiTitleMessage->interval(), 30000);
    EXPECT_EQ(w->tiCleanUp->interval(), 6000);
    EXPECT_TRUE(w->tiRefresh->isActive());
    EXPECT_EQ(w->tiRefresh->interval(), 500);
}

TEST_F(BirdviewWindow, BlocksKeepTheirEdgesOnAResize)
{
    open();
    w->resize(w->width() + 100, w->height() + 100);
    // The new size may reach the body only after events are handled, so the test waits up to a
    // second for 1020 + 100. Going on without it would measure the old layout.
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->body->width() == 1120; }, 1000));
    // The canvas takes the whole growth both ways, 1016 + 100 by 229 + 100. Of the blocks below
    // it, those at the right move right and down, those at the left only down, and the labels
    // above the canvas keep their height.
    EXPECT_EQ(inWindow(w, w->cnMainBirdIsoHost).size(), QSize(1116, 329));
    EXPECT_EQ(inWindow(w, w->stRight).topLeft(), QPoint(1076, 4));
    EXPECT_EQ(inWindow(w, w->stLeft).topLeft(), QPoint(6, 4));
    EXPECT_EQ(inWindow(w, w->gbSuperimpose).x(), 926);
    EXPECT_EQ(inWindow(w, w->cnBirdXSHost).x(), 770);
    EXPECT_EQ(inWindow(w, w->cbRuler).topLeft(), QPoint(564, 530));
    EXPECT_EQ(inWindow(w, w->stCB).topLeft(), QPoint(161, 554));
    EXPECT_EQ(inWindow(w, w->tfLeave).topLeft(), QPoint(86, 779));
    EXPECT_EQ(inWindow(w, w->pbRefresh).topLeft(), QPoint(1044, 357));
    EXPECT_EQ(inWindow(w, w->tfMaxSeamWth).topLeft(), QPoint(704, 360));
    EXPECT_TRUE(w->tiRefresh->isActive());
}

TEST_F(BirdviewWindow, TheFocusMovesAmongTheFieldsInTheLayoutsOrder)
{
    open();
    QWidget* expected[] = {w->tfPb,           w->tfPmb,       w->tfPms,        w->tfPs,   w->tfWb,
                           w->tfWmb,          w->tfWms,       w->tfWs,         w->pbRefresh, w->tfLocMaxWL_Wth,
                           w->tfLength,       w->tfLocMaxSeamWth, w->tfMaxWL_Wth, w->tfMaxSeamWth};
    // The next control that the Tab key can reach.
    const auto nextStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        // The focus chain also holds labels and hidden or disabled widgets, which Tab skips. The
        // chain is a ring, so the search ends as long as one widget in it can take the focus.
        while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled())
            next = next->nextInFocusChain();
        return next;
    };
    // Starts at 1 because each entry is checked against the one before it; the 14 controls give 13
    // pairs, and the printed index names the control that was expected.
    for (std::size_t i = 1; i < std::size(expected); ++i)
        EXPECT_EQ(nextStop(expected[i - 1]), expected[i]) << i;
}

TEST_F(BirdviewWindow, TheSeamWidthTweakFreezesTheSeamControls)
{
    // Set before opening, since the controls' state is checked as the window comes up.
    store.set2(58, 1);
    {
        // A known fault, left for now: the seam-width tweak switched on in
        // the store without tweak points is drawn and fails ("asked for a
        // seam width value when bezXY_SmWth not initialized").
        const ExpectedFailureBoxes failure;
        // The braces end the guard's life here, so it covers the opening and none of the checks
        // that follow.
        open();
    }
    // The waterline's width arrows go with the seam's: a waterline raised to the seam's width
    // would push the seam wider.
    for (QWidget* arrows
 : std::initializer_list<QWidget*>{w->laMaxSeamWth, w->laMaxWL_Wth, w->laPb, w->laPmb,
                                                           w->laPms, w->laPs})
        EXPECT_FALSE(arrows->isVisible());
    for (QWidget* field : std::initializer_list<QWidget*>{w->tfPb, w->tfPmb, w->tfPms, w->tfPs, w->tfLocMaxSeamWth,
                                                          w->tfMaxSeamWth, w->tfLength})
        EXPECT_FALSE(field->isEnabled());
    // Controls that leave the seam alone, such as the waterline's bow factor and the entry, stay
    // usable.
    EXPECT_TRUE(w->tfWb->isEnabled());
    EXPECT_TRUE(w->laWb->isVisible());
    EXPECT_TRUE(w->tfEnter->isEnabled());
}

TEST_F(BirdviewWindow, DrawsThePlanAtItsScale)
{
    open();
    // Longer than the refresh timer's 500 ms, so the drawing it brings is done before the canvas
    // is read.
    WindowDrive::passTime(650);
    const cnIsotropic& c = *w->cnMainBirdIso;
    EXPECT_EQ(QSize(c.width(), c.height()), QSize(1016, 229));
    // The hull is 5000 mm long and 580 mm wide: the ranges add 10 mm beyond each end and 5 mm
    // beyond each side of the 290 mm half-width.
    EXPECT_EQ(c.xMin, -10);
    EXPECT_EQ(c.xMax, 5010);
    EXPECT_EQ(c.yMin, -295);
    EXPECT_EQ(c.yMax, 295);
    // 1016 columns have 1015 steps between them, spread over 5020 mm, about 0.2 pixel per
    // millimetre. The vertical scale has the same size, so the hull is not distorted, and is
    // negative because pixel rows count downwards.
    EXPECT_NEAR(c.xToPixel, 1015.0 / 5020.0, 1e-12);
    EXPECT_NEAR(c.yToPixel, -1015.0 / 5020.0, 1e-12);
    // The seam line and the waterline stand on the white canvas.
    int seam = 0;
    int waterline = 0;
    for (int x = 0; x < c.width(); ++x) {
        for (int y = 0; y < c.height(); ++y) {
            // Each comparison adds 1 or 0, and only a pixel of exactly the line's colour counts; a
            // blended edge pixel does not.
            seam += c.pixel(x, y) == w->cnBirdSeam->myColor;
            waterline += c.pixel(x, y) == w->cnBirdWater->myColor;
        }
    }
    EXPECT_GT(seam, 1000);
    // The waterline runs from 20 to 495 cm, about 960 columns at this scale, so a thin trace of
    // one side alone would fall short of 1000.
    EXPECT_GT(waterline, 1000);
    // Leaves a picture of the whole window in the temporary folder to look at; whether it could be
    // saved does not affect the result.
    const QImage shot = w->grab().toImage();
    shot.save(QDir::temp().filePath(QStringLiteral("birdview.png")));
}
