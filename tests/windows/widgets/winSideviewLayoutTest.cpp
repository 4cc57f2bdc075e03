#include "SideviewFixture.h"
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

#include <initializer_list>

namespace {

QRect inWindow(const winSideview* w, const QWidget* control)
{
    return QRect(control->mapTo(w->body, QPoint(0, 0)), control->size());
}

}  // namespace

TEST_F(SideviewWindow, ControlsStandAtTheirPixelsWithTheirTexts)
{
    open();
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
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
}

TEST_F(SideviewWindow, HelpTextsLimitsAndWhatWaitsHidden)
{
    open();
    const QString colourTag = QStringLiteral(
        "Option-Click (Alt-Click or Ctrl-Click) to change color.\nShift-Click to revert to default color.");
    for (squColor* s : {w->cnSideDeck, w->cnSideSeam, w->cnRocker})
        EXPECT_EQ(s->toolTip(), colourTag);
    EXPECT_EQ(w->pbRefresh->toolTip(), QStringLiteral("Hitting the spacebar will activate this button."));
    for (EditField_PosIntegerMemory* f : {w->tfSb, w->tfSmb, w->tfRb, w->tfRmb})
        EXPECT_EQ(f->maxLength(), 3);
    for (EditField_PosIntegerMemory* f : {w->tfSms, w->tfSs, w->tfRms, w->tfRs})
        EXPECT_GT(f->maxLength(), 3);
    for (QWidget* c : std::initializer_list<QWidget*>{w->pbDeletePoint, w->stHtChosenBez, w->stLocChosenBez,
                                                      w->stLocation, w->stHeight, w->stHtChosenBezImp,
                                                      w->stLocChosenBezImp, w->udaDeckLocation, w->udaDeckHeight,
                                                      w->cbExaggerate})
        EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(w->cbExaggerate->isEnabled());
    EXPECT_TRUE(w->cbWater->isChecked());
    for (QWidget* c : std::initializer_list<QWidget*>{w->laSb, w->udaChosenPoint, w->cnRocker})
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
}

TEST_F(SideviewWindow, TabVisitsTheFieldsInTheLayoutsOrder)
{
    open();
    QWidget* chain[] = {w->tfSb, w->tfSmb, w->tfSms, w->tfSs, w->tfRb, w->tfRmb, w->tfRms, w->tfRs};
    chain[0]->setFocus();
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), chain[i]) << i;
    }
}

TEST_F(SideviewWindow, TheDimensionFieldsOpenWithTheStoreAndTheirRanges)
{
    open();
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
    const QRect seam = inWindow(w, w->tfSb);
    const QRect water = inWindow(w, w->cbWater);
    const QRect length = inWindow(w, w->tfLength);
    w->resize(w->width() + 100, w->height() + 50);
    QTest::qWait(20);
    EXPECT_EQ(inWindow(w, w->tfSb), seam.translated(0, 50));
    EXPECT_EQ(inWindow(w, w->tfLength), length.translated(0, 50));
    EXPECT_EQ(inWindow(w, w->cbWater), water.translated(100, 50));
    EXPECT_EQ(w->cnMainSideIsoHost->size(), QSize(1116, 250));
}
