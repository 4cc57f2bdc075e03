/*
 * Pins the side-view window as it opens: where its controls stand, their texts, colours, help
 * texts, hidden parts, Tab order and the starting ranges of the dimension fields. Positions are
 * measured in the coordinates of the window's body, so controls nested in group boxes compare
 * directly with the others. Two tables of pixels cover the opening size, and the last test
 * enlarges the window and checks which controls shift, which stay and which stretch. Expected
 * dimensions come from the store and expected square colours from the palette, so both sides of
 * those checks follow the loaded design.
 */
#include "SideviewFixture.h"
#include "app/widgets/WindowDrive.h"
#include "support/PlacedControls.h"
#include "support/TextFit.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/CanvasHost.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/TfPosDotOneCmMm.h"
#include "controls/widgets/UpDownArrows.h"
#include "controls/widgets/squColor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QFrame>

#include "controls/widgets/NoChangeSlider.h"
#include "core/Palette.h"

#include <initializer_list>

namespace {

// Gives a control's rectangle in the body's coordinates. A widget's own geometry is relative to
// its direct parent, so a field inside a group box would otherwise seem to stay put when the box
// moves. The control must be a descendant of the body, as mapTo requires.
QRect inWindow(const winSideview* w, const QWidget* control)
{
    return QRect(control->mapTo(w->body, QPoint(0, 0)), control->size());
}

}  // namespace

TEST_F(SideviewWindow, ControlsStandAtTheirPixelsWithTheirTexts)
{
    open();
    // A row holds the control, its x, y, width and height in the body, then its expected text. The
    // text is null for controls without a fixed caption, such as fields and imperial read-outs,
    // whose content depends on the design.
    expectPlaced(w->body, {
        {w->gbDeck, {151, 360, 278, 213}, "Deck", 0},
        {w->stChosenPoint, {259, 399, 100, 20}, "Deck Points", 11},
        {w->pbDeletePoint, {252, 441, 80, 17}, "Delete", 11},
        {w->stLocChosenBezImp, {301, 485, 81, 20}, nullptr, 0},
        {w->udaDeckHeight, {391, 511, 13, 23}, nullptr, 0},
        {w->cnSideDeck, {160, 387, 15, 15}, nullptr, 0},
        {w->udaChosenPoint, {410, 418, 13, 23}, nullptr, 0},
        {w->cnWhereSelectedBezHost, {160, 421, 244, 15}, nullptr, 0},
        {w->pbRefresh, {944, 230, 69, 20}, "Refresh", 13},
        {w->gbShapeSeam, {6, 238, 130, 164}, "Shape Seam", 12},
        {w->tfSb, {76, 264, 33, 22}, nullptr, 12},
        {w->cnSideSeam, {12, 256, 15, 15}, nullptr, 0},
        {w->laSs, {112, 367, 13, 23}, nullptr, 0},
        {w->stBow, {30, 264, 41, 20}, "Bow", 12},
        {w->stMidStern, {11, 333, 60, 20}, "Mid-Stern", 12},
        {w->gbShapeRocker, {6, 409, 130, 164}, "Shape Rocker", 12},
        {w->cnRocker, {12, 427, 15, 15}, nullptr, 0},
        {w->tfRms, {76, 504, 33, 22}, nullptr, 12},
        {w->laRb, {112, 434, 13, 23}, nullptr, 0},
        {w->stBowR, {30, 436, 41, 20}, "Bow", 12},
        {w->stSternR, {11, 538, 60, 20}, "Stern", 12},
        {w->cbExaggerate, {832, 330, 97, 20}, "Exaggerate", 12},
        {w->cbWater, {956, 330, 60, 20}, "Water", 12},
        {w->tfLocLowRk, {337, 300, 46, 22}, nullptr, 12},
        {w->stLocLowRk, {193, 302, 139, 20}, "Location Deepest Draft", 12},
        {w->tfLength, {78, 585, 46, 22}, nullptr, 12},
        {w->lzLengthImp, {130, 587, 50, 20}, nullptr, 12},
        {w->st_Leave, {11, 638, 60, 20}, "Leave", 12},
        {w->stLocLowSeam, {201, 269, 134, 21}, "Location Lowest Seam", 12},
        {w->stSeamHtBow, {151, 237, 161, 20}, "Bow Seam Height", 12},
        {w->stSternSeamHt, {506, 237, 129, 20}, "Stern Seam Height", 12},
        {w->tfLocSeamLow, {340, 267, 46, 22}, nullptr, 12},
        {w->tfDraft, {558, 300, 46, 22}, nullptr, 12},
        {w->laDraft, {608, 300, 13, 23}, nullptr, 0},
        {w->stDraftImp, {628, 301, 63, 21}, nullptr, 12},
        {w->tfSeamHtBow, {317, 233, 46, 22}, nullptr, 12},
        {w->tfSeamHtLow, {640, 266, 46, 22}, nullptr, 12},
        {w->stSeamHtLowImp, {696, 268, 83, 21}, nullptr, 12},
        {w->stSeamHtSternImp, {692, 237, 87, 20}, nullptr, 12},
    });
    // The joined list names the offenders when the check fails; the streamed part is evaluated
    // only then.
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
}

// The second half of the pixel table, followed by the colours and alignments that a table row does
// not carry.
TEST_F(SideviewWindow, TheLowerRightPanelStandsAtItsPixelsWithItsTexts)
{
    open();
    expectPlaced(w->body, {
        {w->stEnterImp, {130, 613, 50, 20}, nullptr, 12},
        {w->stLeaveImp, {130, 638, 50, 21}, nullptr, 12},
        {w->stLocDraftImp, {389, 300, 100, 20}, nullptr, 12},
        {w->stLocLowSeamImp, {392, 268, 84, 21}, nullptr, 12},
        {w->cnLocMaxDft, {174, 304, 15, 15}, nullptr, 0},
        {w->cnLocLowSeam, {182, 271, 15, 15}, nullptr, 0},
        {w->cnMainSideIsoHost, {2, 25, 1016, 200}, nullptr, 0},
        {w->gbSuperimpose, {826, 253, 190, 65}, "Superimpose", 12},
        {w->pbDrawBird, {888, 284, 115, 20}, "Birdview", 13},
        {w->cnFaintBirdSeam, {864, 287, 15, 15}, nullptr, 0},
        {w->cnFaintBirdWaterline, {842, 287, 15, 15}, nullptr, 0},
        {w->stLeft, {6, 5, 36, 20}, "Bow", 13},
        {w->stRight, {972, 4, 38, 20}, "Stern", 13},
        {w->stCB, {798, 372, 118, 20}, "Center of Buoyancy", 12},
        {w->stCB_, {921, 372, 46, 20}, nullptr, 13},
        {w->stCLA, {781, 404, 135, 20}, "Center of Lateral Area", 12},
        {w->stCLA_Imp, {971, 405, 46, 20}, nullptr, 12},
        {w->stWatWth, {440, 606, 100, 20}, "Waterline Width", 12},
        {w->stUnderwaterArea, {425, 646, 115, 20}, "Underwater Area", 12},
        {w->slLocation, {435, 520, 200, 29}, nullptr, 0},
        {w->cnLocation, {484, 490, 15, 15}, nullptr, 0},
        {w->tfLocation, {506, 487, 46, 22}, nullptr, 12},
        {w->laLocation, {561, 487, 13, 23}, nullptr, 0},
        {w->stDeckHt, {440, 546, 100, 20}, "Deck Height", 12},
        {w->stDraftLocal, {440, 626, 100, 20}, "Draft", 12},
        {w->stDraftLocal_, {552, 626, 46, 20}, nullptr, 13},
        {w->stDraftLocalImp, {600, 628, 46, 20}, nullptr, 12},
        {w->stLocationImp, {580, 488, 46, 20}, nullptr, 12},
        {w->stUnderwaterAreaImp, {600, 646, 55, 20}, nullptr, 12},
        {w->cbShowLocation, {464, 456, 150, 25}, "Show Location Line", 13},
        {w->stWetSur, {440, 666, 100, 20}, "Wetted Surface", 12},
        {w->stWetSur_, {552, 666, 46, 20}, nullptr, 13},
        {w->cnSideXSHost, {670, 450, 340, 250}, nullptr, 0},
        {w->cnSlopeHost, {203, 589, 220, 77}, nullptr, 0},
        {w->cnCB, {774, 373, 15, 15}, nullptr, 0},
        {w->cnCLA, {757, 405, 15, 15}, nullptr, 0},
        {w->cbRuler, {464, 430, 58, 25}, "Ruler", 13},
    });
    // WindowText is the palette role a label draws its text with, so this reads the colour of the
    // figures themselves.
    const auto colourOf = [](const QLabel* l) { return l->palette().color(QPalette::WindowText); };
    // Metric read-outs are dark red and their imperial twins, checked next, mid grey, which tells
    // the two units apart.
    for (const QLabel* l : {w->stCB_, w->stCLA_, w->stDeckHt_, w->stWetSur_, w->stUnderwaterArea_})
        EXPECT_EQ(colourOf(l), QColor(127, 0, 0));
    for (const QLabel* l : {w->stEnterImp, w->stCLA_Imp, w->stDeckHtImp, w->stRulerImp})
        EXPECT_EQ(colourOf(l), QColor(127, 127, 127));
    // The mask drops the vertical flags, which share the same value and would make a plain
    // comparison fail.
    EXPECT_EQ(w->stRight->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(w->stCB_->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
}

TEST_F(SideviewWindow, TheRulerAndTheSeparatorWaitHiddenAndTheHelpTextsAreSet)
{
    open();
    // The list's type is spelled out because the pointers are of different widget classes, from
    // which no common type can be deduced. The window itself is open here, so a control that
    // reports not visible is hidden in its own right or through a parent.
    for (QWidget* c : std::initializer_list<QWidget*>{w->cnRuler, w->tfRuler, w->udaRuler, w->stRulerImp, w->seMenu})
        EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(w->cbRuler->isChecked());
    EXPECT_EQ(w->cbRuler->toolTip(),
              QStringLiteral("The distance between the ruler line and the location line is the designated distance."));
    EXPECT_EQ(w->pbDrawBird->toolTip(),
              QStringLiteral("Superimpose a birdview of kayak on the side view of the kayak"));
    EXPECT_EQ(w->stCLA->toolTip(), QStringLiteral("Centroid of the shape of the midline underwater profile"));
    EXPECT_EQ(w->stWetSur->toolTip(), QStringLiteral("Length of the wetted surface of this particular section"));
    // Only the opening of this text is pinned; whatever follows may change without failing the
    // test.
    EXPECT_TRUE(w->cnFaintBirdSeam->toolTip().startsWith(
        QStringLiteral("Click to display the birdview of the seamline.\nOption-Click (Alt-Click or Ctrl-Click)")));
    // Pairs squares with the palette entry they must start from. A new square on this window
    // belongs here if its colour comes from the palette.
    const struct {
        squColor* square;
        QColor colour;
    } squares[] = {{w->cnLocation, k.PAL->colorLocation}, {w->cnCB, k.PAL->colorCB}, {w->cnCLA, k.PAL->colorCLA},
                   {w->cnRuler, k.PAL->colorRuler},       {w->cnLocMaxDft, k.PAL->colorLocMaxDft},
                   {w->cnFaintBirdWaterline, k.PAL->colorFaintBirdWaterline}};
    // The current and the default colour must both equal the palette's. The default is what a
    // Shift-Click goes back to, so a wrong one would stay unnoticed until the user reverts.
    for (const auto& s : squares) {
        EXPECT_EQ(s.square->myColor, s.colour);
        EXPECT_EQ(s.square->defaultColor, s.colour);
        // With NoFocus neither Tab nor a click takes the keyboard focus away from the field being
        // edited.
        EXPECT_EQ(s.square->focusPolicy(), Qt::NoFocus);
    }
}

TEST_F(SideviewWindow, HelpTextsLimitsAndWhatWaitsHidden)
{
    open();
    const QString colourTag = QStringLiteral(
        "Option-Click (Alt-Click or Ctrl-Click) to change color.\nShift-Click to revert to default color.");
    for (squColor* s : {w->cnSideDeck, w->cnSideSeam, w->cnRocker})
        EXPECT_EQ(s->toolTip(), colourTag);
    EXPECT_EQ(w->pbRefresh->toolTip(), QStringLiteral("Hitting the spacebar will activate this button."));
    // Bow-side and mid-bow fields hold at most three characters, while the stern-side ones below
    // must allow more.
    for (EditField_PosIntegerMemory* f : {w->tfSb, w->tfSmb, w->tfRb, w->tfRmb})
        EXPECT_EQ(f->maxLength(), 3);
    for (EditField_PosIntegerMemory* f : {w->tfSms, w->tfSs, w->tfRms, w->tfRs})
        EXPECT_GT(f->maxLength(), 3);
    // These wait hidden when the window opens, among them the read-outs and arrows for a chosen
    // deck point.
    for (QWidget* c : std::initializer_list<QWidget*>{w->pbDeletePoint, w->stHtChosenBez, w->stLocChosenBez,
                                                      w->stLocation, w->stHeight, w->stHtChosenBezImp,
                                                      w->stLocChosenBezImp, w->udaDeckLocation, w->udaDeckHeight,
                                                      w->cbExaggerate})
        EXPECT_FALSE(c->isVisible());
    // Exaggerate is disabled as well as hidden, so showing it alone would not make it usable.
    EXPECT_FALSE(w->cbExaggerate->isEnabled());
    EXPECT_TRUE(w->cbWater->isChecked());
    for (QWidget* c : std::initializer_list<QWidget*>{w->laSb, w->udaChosenPoint, w->cnRocker})
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
}

TEST_F(SideviewWindow, TabVisitsTheFieldsInTheLayoutsOrder)
{
    open();
    // The expected order, with neighbours forming the pairs to test. Inserting a control between
    // two others changes two pairs, so the new one must be added at its exact place.
    QWidget* chain[] = {w->tfSb,       w->tfSmb,  w->tfSms,         w->tfSs,   w->tfRb,
                        w->tfRmb,      w->tfRms,  w->tfRs,          w->cbWater, w->tfLocLowRk,
                        w->tfLength,   w->tfEnter, w->tfLeave,      w->tfLocSeamLow, w->tfDraft,
                        w->tfSeamHtLow, w->tfSeamHtBow, w->tfSeamHtStern, w->pbDrawBird, w->slLocation,
                        w->tfLocation, w->cbShowLocation, w->cbRuler};
    // Starts at 1 because a step presses Tab in the previous control and expects the current one.
    // The 23 controls make 22 pairs, of which the two that leave the length and the entry are
    // skipped.
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        // Committing the length or the entry gives the focus back to the
        // window.
        if (chain[i - 1] == w->tfLength || chain[i - 1] == w->tfEnter)
            continue;
        // The focus is set afresh for the pair, first to the window and then to the control, so
        // one wrong step does not derail those after it.
        ASSERT_TRUE(focus(w) && focus(chain[i - 1])) << i;
        QTest::keyClick(chain[i - 1], Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), chain[i]) << i;
    }
}

TEST_F(SideviewWindow, TheDimensionFieldsOpenWithTheStoreAndTheirRanges)
{
    open();
    // The limits depend on one another: entry and leave keep 200 mm apart, the leave ends 10 mm
    // before the length, the deepest draft stays 100 mm inside entry and leave, and the lowest
    // seam 100 mm inside both ends. With the length at 5000 mm, the leave may reach 4990 and the
    // lowest seam's station 4900.
    const struct {
        Ef_PosIntCmMm* field;
        int value, minAllow, maxAllow;  // mm, from the tutor's store
    } fields[] = {
        {w->tfLength, store.get2(WriteReadCore::iLength), 400, 9999},
        {w->tfEnter, store.get2(WriteReadCore::iEnter), 10, store.get2(WriteReadCore::iLeave) - 200},
        {w->tfLeave, store.get2(WriteReadCore::iLeave), store.get2(WriteReadCore::iEnter) + 200,
         store.get2(WriteReadCore::iLength) - 10},
        {w->tfLocLowRk, store.get2(WriteReadCore::iRockLocMaxDrft), store.get2(WriteReadCore::iEnter) + 100,
         store.get2(WriteReadCore::iLeave) - 100},
        {w->tfLocSeamLow, store.get2(WriteReadCore::iSeamLocHtLow), 100, store.get2(WriteReadCore::iLength) - 100},
    };
    for (const auto& f : fields) {
        EXPECT_EQ(f.field->Value, f.value);
        // The text is whole centimetres: the integer division turns 5000 mm into 500.
        EXPECT_EQ(f.field->text(), QString::number(f.value / 10));
        EXPECT_EQ(f.field->minAllow, f.minAllow);
        EXPECT_EQ(f.field->maxAllow, f.maxAllow);
    }
    EXPECT_EQ(w->tfLength->text(), QStringLiteral("500"));
    EXPECT_TRUE(w->lzLengthImp->text().isEmpty());
}

TEST_F(SideviewWindow, GrowingTheWindowMovesTheLowerPanelDownAndTheRightControlsRight)
{
    open();
    // Taken before the resize, so the shifts below are measured from the real opening positions.
    const QRect seam = inWindow(w, w->tfSb);
    const QRect water = inWindow(w, w->cbWater);
    const QRect length = inWindow(w, w->tfLength);
    // Different amounts across and down, so a control that moves along the wrong axis cannot pass.
    const QSize grown(w->width() + 100, w->height() + 50);
    w->resize(grown);
    // The new size taken, however late the platform tells it, and what it
    // deferred run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == grown; }, 10000));
    WindowDrive::passTime(20);
    // Controls on the lower left follow the bottom edge only; those on the right, such as the
    // Water box, follow both edges.
    EXPECT_EQ(inWindow(w, w->tfSb), seam.translated(0, 50));
    EXPECT_EQ(inWindow(w, w->tfLength), length.translated(0, 50));
    EXPECT_EQ(inWindow(w, w->cbWater), water.translated(100, 50));
    // The main canvas takes up the growth itself, from 1016 by 200 to 1116 by 250, which is what
    // pushes the panel below it down.
    EXPECT_EQ(w->cnMainSideIsoHost->size(), QSize(1116, 250));
    // Absolute positions after growing by 100 and 50. The location field goes from 506, 487 to
    // 606, 537, the slope canvas moves down only, the Stern caption right only, and the Bow
    // caption stays at 6, 5.
    const struct {
        QWidget* control;
        QRect at;
    } moved[] = {{w->tfLocation, {606, 537, 46, 22}}, {w->cnSideXSHost, {770, 500, 340, 250}},
                 {w->gbSuperimpose, {926, 303, 190, 65}}, {w->stCLA_, {1021, 455, 46, 20}},
                 {w->cnSlopeHost, {203, 639, 220, 77}},  {w->stLeft, {6, 5, 36, 20}},
                 {w->stRight, {1072, 4, 38, 20}},       {w->seMenu, {-1, 0, 1120, 1}},
                 {w->stLocDraftImp, {389, 350, 100, 20}}};
    for (const auto& m : moved)
        EXPECT_EQ(inWindow(w, m.control), m.at) << m.control->objectName().toStdString();
}
