/*
 * Drives the cross-section window through its own pop-ups, sliders, boxes and colour squares, then
 * checks what each edit leaves in the design store, the change flags, the palette and the drawn
 * pixels. A test puts special store values in first, calls open(), works a control and reads the
 * result back, so anything the window must load has to be stored before open(). The slider tests
 * depend on the scale between a slider's position and its stored value. The colour tests replace
 * the picker shared by the colour squares and put the former one back when they end.
 */
#include "CrossXFixture.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "geometry/CrossSection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

// Opening must only read. The stored 95 lies between two slider positions: it shows as 9 (95 / 10,
// the fraction dropped) and would become 90 if loading the slider wrote its position back. The
// arch fairing counts in fives, so 65 shows as 13.
TEST_F(CrossXWindow, OpeningLoadsTheShapesAndChangesNothing)
{
    store.set2(WriteReadCore::iFairStraightSide, 95);
    store.set2(WriteReadCore::iFairArchDeck, 65);
    store.set2(WriteReadCore::iSideType, 1);
    store.set2(WriteReadCore::iDeckType, 1);
    open();
    // The menu pass can itself mark the design changed, so it runs before the flags are expected
    // to be false.
    w->EnableMenuItems();
    EXPECT_EQ(w->sbFairRadius->value(), 9);
    EXPECT_EQ(w->stFairRadius->text(), QStringLiteral("9"));
    EXPECT_EQ(store.get2(WriteReadCore::iFairStraightSide), 95);
    EXPECT_EQ(w->slArchFairCircle->value(), 13);
    EXPECT_EQ(w->stArchFairCircle->text(), QStringLiteral("13"));
    EXPECT_EQ(w->puSide->currentText(), QStringLiteral("Straight"));
    EXPECT_EQ(w->puDeck->currentText(), QStringLiteral("Arch"));
    EXPECT_FALSE(k.fDirty);
    EXPECT_FALSE(w->LocalChange);
    EXPECT_FALSE(openingKeys.contains(QStringLiteral("sectionShape")));
    EXPECT_TRUE(tracker->keys.isEmpty());
}

// The way back from slider to store: 7 * 10 = 70 for the straight side's fairing and 13 * 5 = 65
// for the arch deck's, while the peak and the two Cp sliders store their position unscaled.
TEST_F(CrossXWindow, SlidersStoreTheirScaledValues)
{
    open();
    w->sbFairRadius->setValue(7);
    EXPECT_EQ(store.get2(WriteReadCore::iFairStraightSide), 70);
    EXPECT_EQ(w->stFairRadius->text(), QStringLiteral("7"));
    w->slArchFairCircle->setValue(13);
    EXPECT_EQ(store.get2(WriteReadCore::iFairArchDeck), 65);
    EXPECT_EQ(w->stArchFairCircle->text(), QStringLiteral("13"));
    w->sbPeak->setValue(12);
    EXPECT_EQ(store.get2(WriteReadCore::iDeckPeak), 12);
    w->sbDeckCp->setValue(3);
    EXPECT_EQ(store.get2(WriteReadCore::iDeckCP), 3);
    w->sbSideCp->setValue(8);
    EXPECT_EQ(store.get2(WriteReadCore::iSideCP), 8);
    EXPECT_TRUE(k.fDirty);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CrossXWindow, AShapeEditMarksTheVolumeStaleAtOnce)
{
    open();
    // Set by hand, so that the false expected after the edit can only come from the edit.
    k.UM->totalVolumeUp2D = true;
    // One above the stored value, so that the slider really moves and the edit counts as a change.
    w->sbSideCp->setValue(store.get2(WriteReadCore::iSideCP) + 1);
    // No menu has opened: the tracker heard of the edit itself.
    EXPECT_EQ(tracker->keys, QStringList{QStringLiteral("sectionShape")});
    EXPECT_FALSE(k.UM->totalVolumeUp2D);
    EXPECT_TRUE(w->LocalChange);
    EXPECT_TRUE(k.fDirty);
    // The menu-enabling event keeps marking it while the window is open.
    k.UM->totalVolumeUp2D = true;
    w->EnableMenuItems();
    EXPECT_FALSE(k.UM->totalVolumeUp2D);

    // Setting a slider to the stored value writes nothing but draws.
    tracker->keys.clear();
    k.fDirty = false;
    // This move brings slider and store to one known value. The marks it makes are wiped
    // afterwards, so any mark found at the end comes from setting that same value again.
    w->sbPeak->setValue(store.get2(WriteReadCore::iDeckPeak) + 1);
    tracker->keys.clear();
    k.fDirty = false;
    w->sbPeak->setValue(w->sbPeak->value());
    EXPECT_TRUE(tracker->keys.isEmpty());
    EXPECT_FALSE(k.fDirty);
}

TEST_F(CrossXWindow, OnlyTheChosenFamiliesShowTheirSliders)
{
    open();
    // Each case picks one row of a pop-up and lists controls that must then show or be hidden. The
    // row number is also the type stored, and a family without sliders, such as side row 0 or 3,
    // has an empty shown list.
    const struct {
        NoChangePopUp* popUp;
        int row;
        std::vector<QWidget*> shown;
        std::vector<QWidget*> hidden;
    } cases[] = {
        {w->puSide, 0, {}, {w->sbSideCp, w->stSideCp, w->sbFairRadius, w->stFairSmooth}},
        {w->puSide, 1, {w->sbFairRadius, w->stFairRadius, w->stFairAngular}, {w->sbSideCp, w->stSideFull}},
        {w->puSide, 2, {w->sbSideCp, w->stSideShallow}, {w->sbFairRadius}},
        {w->puSide, 3, {}, {w->sbSideCp, w->sbFairRadius, w->stFairRadius}},
        {w->puDeck, 0, {}, {w->sbPeak, w->slArchFairCircle, w->sbDeckCp}},
        {w->puDeck, 1, {w->sbPeak, w->stPeak, w->stFlat, w->slArchFairCircle, w->stArchRound}, {w->sbDeckCp}},
        {w->puDeck, 2, {w->sbDeckCp, w->stDeckCp, w->stDeckFull}, {w->sbPeak, w->slArchFairCircle}},
    };
    // The order matters: one window runs through all cases, so a row also has to hide what the row
    // before it showed. Side row 2 hides the fairing slider of row 1, and row 3 hides the Cp
    // slider of row 2.
    for (const auto& c : cases) {
        c.popUp->setCurrentIndex(c.row);
        // isVisible() is true only when the parents show too, so a control inside a hidden group
        // would fail here.
        for (QWidget* s : c.shown)
            EXPECT_TRUE(s->isVisible()) << c.row;
        for (QWidget* s : c.hidden)
            EXPECT_FALSE(s->isVisible()) << c.row;
    }
    // The last row chosen in each pop-up is the one left in the store: 3 for the side, 2 for the
    // deck.
    EXPECT_EQ(store.get2(WriteReadCore::iSideType), 3);
    EXPECT_EQ(store.get2(WriteReadCore::iDeckType), 2);
    EXPECT_TRUE(w->gbSideOptions->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CrossXWindow, ADeckEditDrawsTheNewDeckOverThePicture)
{
    open();
    w->cbSameColor->setChecked(false);
    const cnIsotropic& c = *w->cnMainXS;
    // Counts the pixels of exactly one colour, each match adding 1. It holds the canvas by
    // reference, so each call reads the picture as it stands at that moment.
    const auto pixelsOf = [&c](const QColor& colour) {
        int count = 0;
        for (int x = 0; x < c.width(); ++x)
            for (int y = 0; y < c.height(); ++y)
                count += c.pixel(x, y) == colour;
        return count;
    };
    // Writing the station alone draws nothing; the call after it brings the picture to 2000 mm.
    k.iLocation = 2000;
    w->RefreshLocationDraw();
    const QColor deck = w->cnBowDeckXS->myColor;
    // Were the two colours equal, the counts below could not tell the new deck from the section
    // under it.
    ASSERT_NE(deck, w->cnLocation->myColor);
    EXPECT_EQ(pixelsOf(deck), 0);
    // Taken before the edit, as the measure of how much of the old section is still there
    // afterwards.
    const int station = pixelsOf(w->cnLocation->myColor);
    w->puDeck->setCurrentIndex(1);
    // The arch deck in the bow deck colour over the section as it was.
    EXPECT_GT(pixelsOf(deck), 20);
    // More than half of the section's pixels must remain. A canvas cleared before the deck was
    // drawn would leave too few, while the new deck may cover some of them.
    EXPECT_GT(pixelsOf(w->cnLocation->myColor), station / 2);
}

TEST_F(CrossXWindow, MonocolorAndThePresentationShowTheColourGroups)
{
    open();
    w->cbSameColor->setChecked(false);
    for (QWidget* c : std::initializer_list<QWidget*>{w->gbDeck, w->gbHull, w->gbSide, w->cnBowDeckXS,
                                                      w->stSternSide})
        EXPECT_TRUE(c->isVisible());
    // Row 3 of the presentation hides the colour groups along with the monocolor box itself, and
    // draws in black. Going back to row 0 has to bring them back without the box being touched.
    w->puTransparent->setCurrentIndex(3);
    for (QWidget* c : std::initializer_list<QWidget*>{w->gbDeck, w->gbSide, w->cbSameColor, w->cnHullXS, w->cbDeck,
                                                      w->cbHull})
        EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(w->cnMainXS->foreColor(), QColor(0, 0, 0));
    w->puTransparent->setCurrentIndex(0);
    EXPECT_TRUE(w->gbDeck->isVisible());
    EXPECT_TRUE(w->cbDeck->isVisible());
    w->cbSameColor->setChecked(true);
    EXPECT_FALSE(w->gbHull->isVisible());
}

// A colour picked in one of the window's squares goes into that square's
// entry of the design's palette, which the other windows and the next
// opening read; every other entry keeps its colour.
TEST_F(CrossXWindow, APickedColourGoesIntoItsOwnPaletteEntryAlone)
{
    // Restores the picker in its destructor, so it is put back even when a failed ASSERT leaves
    // the test early. Otherwise later tests would get this test's colour.
    struct PickerBack {
        squColor::Picker saved = squColor::colorPicker();
        ~PickerBack() { squColor::colorPicker() = saved; }
    } back;
    const QColor picked(1, 2, 3);
    squColor::colorPicker() = [&](const QColor&, const QString&) { return std::optional<QColor>(picked); };
    open();
    Palette& pal = *k.PAL;
    // The position in this list is what the table below refers to: 0 is the water, 8 the hex, 9
    // the seam, 10 the bird seam and 13 the rocker. An entry inserted in the middle shifts those
    // numbers.
    QColor* const entries[] = {&pal.colorWater,      &pal.colorHullXS,     &pal.colorBowDeckXS, &pal.colorSternDeckXS,
                               &pal.colorBowSideXS,  &pal.colorSternSideXS, &pal.colorBowHullXS, &pal.colorSternHullXS,
                               &pal.colorHex,        &pal.colorSeam,       &pal.colorBirdSeam,  &pal.colorBirdWater,
                               &pal.colorSideSeam,   &pal.colorRocker,     &pal.colorSideDeck};
    // The squares and the place of their entries in the list above.
    const struct {
        squColor* square;
        std::size_t entry;
    } squares[] = {{w->cnWater, 0}, {w->cnHex, 8}, {w->cnSeam, 9}, {w->cnRocker, 13}, {w->cnBirdSeam, 10}};
    for (const auto& s : squares) {
        SCOPED_TRACE("palette entry " + std::to_string(s.entry));
        // Every entry distinct from the pick before it is made.
        for (QColor* e : entries)
            *e = QColor(200, 200, 200);
        ASSERT_TRUE(s.square->isVisible());
        const QPoint centre(s.square->width() / 2, s.square->height() / 2);
        // The Alt key makes the click ask the picker for a colour.
        QTest::mouseClick(s.square, Qt::LeftButton, Qt::AltModifier, centre);
        // Checked first, since without a pick taken by the square the palette comparison would say
        // nothing about where it went.
        ASSERT_EQ(s.square->myColor, picked);
        for (std::size_t i = 0; i < std::size(entries); ++i)
            EXPECT_EQ(*entries[i], i == s.entry ? picked : QColor(200, 200, 200)) << i;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// A colour picked for a line of the side view under the section draws that
// line in it at once: the rocker along the bottom, the side seam above it.
TEST_F(CrossXWindow, APickedSideViewColourDrawsItsOwnLine)
{
    struct PickerBack {
        squColor::Picker saved = squColor::colorPicker();
        ~PickerBack() { squColor::colorPicker() = saved; }
    } back;
    QColor picked;
    // The lambda refers to the variable and not to a copy, so assigning picked in the loop below
    // changes what the next click receives.
    squColor::colorPicker() = [&](const QColor&, const QString&) { return std::optional<QColor>(picked); };
    open();
    w->ArbSideLoc->click();
    const cnIsotropic& c = *w->cnLocateXS;
    // The count and the mean pixel row of a colour on the locator.
    const auto rowsOf = [&c](const QColor& colour) {
        // Pixels in rows 10, 12 and 14 give a count of 3 and a mean row of 12. Without a match the
        // mean is 0.0, which avoids dividing by zero, so the count has to be looked at before the
        // mean.
        int count = 0;
        double rows = 0;
        for (int x = 0; x < c.width(); ++x)
            for (int y = 0; y < c.height(); ++y)
                if (c.pixel(x, y) == colour) {
                    ++count;
                    rows += y;
                }
        return std::pair<int, double>{count, count > 0 ? rows / count : 0.0};
    };
    const QColor rocker(3, 200, 7);
    const QColor seam(200, 3, 7);
    // Neither colour may be on the locator beforehand, or the counts afterwards would include
    // pixels that the picks did not draw.
    ASSERT_EQ(rowsOf(rocker).first, 0);
    ASSERT_EQ(rowsOf(seam).first, 0);
    for (const auto& [square, colour] : {std::pair{w->cnRocker, rocker}, std::pair{w->cnSideSeam, seam}}) {
        picked = colour;
        ASSERT_TRUE(square->isVisible());
        QTest::mouseClick(square, Qt::LeftButton, Qt::AltModifier, QPoint(square->width() / 2, square->height() / 2));
        ASSERT_EQ(square->myColor, colour);
    }
    // Both colours are counted after both picks, so the redraw for the seam must also have kept
    // the rocker in its new colour.
    const auto [rockerPixels, rockerRow] = rowsOf(rocker);
    const auto [seamPixels, seamRow] = rowsOf(seam);
    EXPECT_GT(rockerPixels, 20);
    EXPECT_GT(seamPixels, 20);
    // Rows count down the canvas: the seam stands higher than the rocker.
    EXPECT_LT(seamRow, rockerRow);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
