// The output window's opening: title, size, controls hidden and disabled at
// first, the station it starts from, and the menu item it disables.
#include "OutputFixture.h"

#include "app/widgets/Menu.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedMod.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "output/DXF.h"
#include "support/TextFit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <set>

TEST_F(OutputWindow, OpensTitledAtItsFixedSizeAndPlace)
{
    open();
    EXPECT_EQ(w->windowTitle(), "RazivEvoza: Output");
    EXPECT_EQ(w->body->size(), QSize(1020, 722));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->pos(), QPoint(1, 44));
    EXPECT_EQ(app.WM->getCurrentWindow(), 16);
    Menu::EnableMenuItems();
    EXPECT_FALSE(app.menuItem(QStringLiteral("FileOutput"))->isEnabled());
    EXPECT_TRUE(textsWiderThanControls(w).isEmpty()) << textsWiderThanControls(w).join('\n').toStdString();
}

TEST_F(OutputWindow, HidesAndDisablesExactlyTheControlsOfItsLayout)
{
    open();
    // The first two conditions are tested apart: a control listed below but missing from this set
    // must be visible, and the two disabled ones are picked out by name in the loop.
    const std::set<QString> hidden{"stGridSkin",     "stGridSkin_",   "laGridSkin", "stGridX_Imp",
                                   "stGridSkinImp",  "stPaperSkin",   "stPaperSkin_", "laPaperSkin",
                                   "stPaperSkinImp", "stProfileLengthImp", "prbDXF", "cbToLine", "seMenu"};
    const std::pair<QWidget*, const char*> controls[] = {
        {w->stGridSkin, "stGridSkin"},   {w->stGridSkin_, "stGridSkin_"},       {w->laGridSkin, "laGridSkin"},
        {w->stGridX_Imp, "stGridX_Imp"}, {w->stGridSkinImp, "stGridSkinImp"},   {w->stPaperSkin, "stPaperSkin"},
        {w->stPaperSkin_, "stPaperSkin_"}, {w->laPaperSkin, "laPaperSkin"},     {w->stPaperSkinImp, "stPaperSkinImp"},
        {w->stProfileLengthImp, "stProfileLengthImp"}, {w->prbDXF, "prbDXF"}, {w->cbToLine, "cbToLine"},
        {w->seMenu, "seMenu"},           {w->efStart, "efStart"},               {w->rbXYZ, "rbXYZ"},
        {w->pbDXF_File, "pbDXF_File"},   {w->cbBothSide, "cbBothSide"},         {w->stScaleLength, "stScaleLength"},
        {w->pbLifesize, "pbLifesize"},   {w->pbPrintProfile, "pbPrintProfile"}, {w->cnSkin, "cnSkin"}};
    for (const auto& [control, name] : controls) {
        // isVisibleTo(w) tells whether the control would show if the window did, so the answer
        // doesn't depend on the window being on screen.
        EXPECT_EQ(control->isVisibleTo(w), !hidden.count(name)) << name;
        // The name is wrapped in a QString because == on two char pointers would compare
        // addresses, not text. A hidden control must still be enabled, as prbDXF is.
        const bool disabled = QString(name) == "pbLifesize" || QString(name) == "pbPrintProfile";
        EXPECT_EQ(control->isEnabled(), !disabled) << name;
    }
    EXPECT_TRUE(w->rbBirdLoc->isChecked());
    EXPECT_TRUE(w->rbXY_Pair->isChecked());
    EXPECT_TRUE(w->rbTab->isChecked());
    EXPECT_EQ(w->DL, "\t");
}

TEST_F(OutputWindow, StartsAtTheCurrentStationWithOneSection)
{
    // Stations are kept in millimetres and the fields show centimetres: 3070 gives 307. Start and
    // end are equal here, and such a range still selects one section.
    open(3070);
    EXPECT_EQ(w->efStart->text(), "307");
    EXPECT_EQ(w->efEnd->text(), "307");
    EXPECT_EQ(w->efInterval->text(), "5");
    EXPECT_EQ(w->numLoc, 1);
    EXPECT_EQ(w->aiLoc, QVector<int>{3070});
    EXPECT_EQ(w->stLocXS->text(), "307");
    EXPECT_EQ(w->locationXS, 3070);
    // With a single station there is nothing to choose between, so the preview's slider stays
    // hidden.
    EXPECT_FALSE(w->slLocXS->isVisible());
    EXPECT_EQ(dialogs.beeps, 1);
}

TEST_F(OutputWindow, OpeningValuesAreClampedIntoTheFields)
{
    // At the stern tip the start cannot be the length's whole centimetres:
    // it opens one centimetre short, with its section.
    open(5000);
    // 5000 mm is 500 cm, but a start goes no higher than 499; the end may be 500. The one section
    // follows the start, hence 4990 and not 5000.
    EXPECT_EQ(w->efStart->text(), "499");
    EXPECT_EQ(w->efEnd->text(), "500");
    EXPECT_EQ(w->stNumXS_->text(), "1");
    EXPECT_EQ(w->aiLoc, QVector<int>{4990});
    EXPECT_EQ(w->locationXS, 4990);
}

TEST_F(OutputWindow, EveryOpeningStartsFromItsOpeningValues)
{
    open();
    // Four settings are moved off their opening values first, so that a value carried over into
    // the next window would show.
    w->rbComma->click();
    w->cbBothSide->click();
    w->slDXF_Accurate->setValue(0);
    QTest::mouseClick(w->laScale->downButton(), Qt::LeftButton);
    w->close();
    // Objects released through deleteLater outlive close() until their DeferredDelete event is
    // delivered. This call delivers those events for every receiver before the next window opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
    EXPECT_EQ(w->DL, "\t");
    EXPECT_EQ(w->laScale->value(), 10);
    EXPECT_FALSE(w->cbBothSide->isChecked());
    EXPECT_EQ(w->slDXF_Accurate->value(), 50);
    // The accuracies are read from TheDXF as well as from the slider: a slider back at 50 with the
    // export still set for 0 would fail here.
    EXPECT_DOUBLE_EQ(w->TheDXF->GetAccuracyXS(), 8.7);
    EXPECT_DOUBLE_EQ(w->TheDXF->GetAccuracyProfileReal(), 4.4);
    EXPECT_FALSE(w->TheDXF->GetBothSides());
    EXPECT_TRUE(w->TheDXF->CheckPointToLine);
    EXPECT_TRUE(w->cbToLine->isChecked());
}
