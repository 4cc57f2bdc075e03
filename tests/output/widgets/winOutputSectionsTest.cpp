// The output window's section range, locator and preview: the stations a
// range selects, the marks on the locator, the preview's snapping and its
// slider, and the skin line.
#include "OutputFixture.h"
#include "support/DesignWriteFixture.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/ArrowLimitedMod.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"
#include "windows/widgets/DrawnSideOutline.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <vector>

namespace {

// Types a value into a range field and moves the focus on, as the user does.
void type(winOutput* w, EditField_PosIntegerMemory* field, int value)
{
    // Selecting all makes the typed digits replace the old text instead of joining it. Moving the
    // focus to the window makes the field commit, and the pending events are handled before the
    // caller reads the result.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::number(value));
    w->setFocus();
    QApplication::processEvents();
}

// Turns a station in millimetres into a pixel column of the canvas, using the canvas's own scale
// and zero column.
int columnOf(cnIsotropic* canvas, double x)
{
    // floor rounds towards the left on both sides of zero; a plain cast would turn -0.5 into 0
    // instead of -1.
    return static_cast<int>(std::floor(x * canvas->xToPixel)) + canvas->xZeroPix;
}

// The colour must match exactly in at least one row; a blended shade doesn't count.
bool columnHolds(cnIsotropic* canvas, int column, const QColor& colour)
{
    for (int row = 0; row < canvas->image().height(); ++row)
        if (canvas->image().pixelColor(column, row) == colour)
            return true;
    return false;
}

}  // namespace

TEST_F(OutputWindow, EntireHullMarksEveryIntervalButTheEnds)
{
    open();
    w->pbEntire->click();
    EXPECT_EQ(w->efStart->text(), "0");
    EXPECT_EQ(w->efEnd->text(), "500");
    // 500 cm at 5 cm makes 100 intervals, with 99 stations between them: 5 to 495 cm, or 50 to
    // 4950 mm in aiLoc.
    ASSERT_EQ(w->numLoc, 99);
    EXPECT_EQ(w->stNumXS_->text(), "99");
    ASSERT_FALSE(w->aiLoc.isEmpty());
    EXPECT_EQ(w->aiLoc.first(), 50);
    EXPECT_EQ(w->aiLoc.last(), 4950);
    EXPECT_TRUE(w->slLocXS->isVisible());
    // The slider counts in centimetres, unlike aiLoc, and steps by the interval.
    EXPECT_EQ(w->slLocXS->minimum(), 5);
    EXPECT_EQ(w->slLocXS->maximum(), 495);
    EXPECT_EQ(w->slLocXS->singleStep(), 5);
    const QColor mark = k.PAL->colorLocation;
    EXPECT_TRUE(columnHolds(w->cnSection, columnOf(w->cnSection, 50), mark));
    EXPECT_TRUE(columnHolds(w->cnSection, columnOf(w->cnSection, 4950), mark));
    EXPECT_FALSE(columnHolds(w->cnSection, columnOf(w->cnSection, 0), mark));
}

TEST_F(OutputWindow, RangeFieldsDragTheOtherBoundAlong)
{
    open();
    type(w, w->efStart, 300);
    EXPECT_EQ(w->efEnd->text(), "300");
    EXPECT_EQ(w->laEnd->Value(), 300);
    EXPECT_EQ(w->numLoc, 1);
    // An end of 50 lies below the start of 300, so this time the start is pulled down.
    type(w, w->efEnd, 50);
    EXPECT_EQ(w->efStart->text(), "50");
    EXPECT_EQ(w->laStart->Value(), 50);
    type(w, w->efEnd, 200);
    type(w, w->efInterval, 30);
    // From 50 to 200 at 30 the stations are 50, 80, 110, 140, 170 and 200, the end included
    // because the interval lands on it.
    EXPECT_EQ(w->stNumXS_->text(), "6");
    // With Shift the arrow moves the start by 5. From 55 the stations are 55, 85, 115, 145 and
    // 175; the next, 205, is past the end.
    QTest::mouseClick(w->laStart->upButton(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(w->efStart->text(), "55");
    EXPECT_EQ(w->stNumXS_->text(), "5");
}

TEST_F(OutputWindow, PreviewSnapsToTheNearestSelectedStation)
{
    open();
    type(w, w->efStart, 100);
    type(w, w->efEnd, 200);
    type(w, w->efInterval, 30);
    // The next station would be 220, past the end of 200, so the list stops at 190 and the end
    // itself is not a station.
    ASSERT_EQ(w->aiLoc, (QVector<int>{1000, 1300, 1600, 1900}));
    const struct {
        int wanted;
        int shown;
    } cases[] = {{1449, 1300}, {1450, 1600}, {900, 1000}, {2500, 1900}, {1600, 1600}};
    // 1449 is 149 from 1300 and 151 from 1600, so it goes down; 1450 is midway and goes up. 900
    // and 2500 lie outside the list and take its first and last station. DrawLocationCrossSection
    // writes the station it chose back into locationXS.
    for (const auto& c : cases) {
        w->locationXS = c.wanted;
        w->DrawLocationCrossSection();
        EXPECT_EQ(w->locationXS, c.shown) << c.wanted;
        EXPECT_EQ(w->stLocXS->text(), QString::number(c.shown / 10)) << c.wanted;
    }
}

// The slider shows the selected station nearer its value, the one above at
// half an interval (15 cm here).
TEST_F(OutputWindow, PreviewSliderPicksTheNearerStation)
{
    open();
    type(w, w->efStart, 100);
    type(w, w->efInterval, 30);
    struct Move {
        int value;
        const char* shown;
    };
    const struct {
        int end;
        QVector<int> stations;
        std::vector<Move> moves;
    } ranges[] = {
        {200, {1000, 1300, 1600, 1900}, {{144, "130"}, {145, "160"}, {131, "130"}, {190, "190"}}},
        // Two stations, the fewest for which the slider shows.
        {130, {1000, 1300}, {{114, "100"}, {130, "130"}, {115, "130"}, {100, "100"}}},
    };
    // Start and interval carry over from one range to the next; only the end is typed again.
    for (const auto& r : ranges) {
        SCOPED_TRACE(testing::Message() << "end " << r.end);
        type(w, w->efEnd, r.end);
        ASSERT_EQ(w->aiLoc, r.stations);
        EXPECT_TRUE(w->slLocXS->isVisible());
        w->tiTurnOnScrollXS_Action();
        for (const Move& c : r.moves) {
            // setValue signals nothing when the value stays the same, so a slider already at the
            // wanted value is first moved one off it.
            w->slLocXS->setValue(c.value == w->slLocXS->value() ? c.value + 1 : c.value);
            w->slLocXS->setValue(c.value);
            EXPECT_EQ(w->stLocXS->text(), c.shown) << c.value;
            EXPECT_EQ(w->locationXS, QString(c.shown).toInt() * 10) << c.value;
        }
    }
}

TEST_F(OutputWindow, DrawingTheSameStationTwiceDrawsOnce)
{
    open();
    // The station was drawn at opening and is remembered in oldLocationXS, so the first call must
    // leave the whitened canvas alone. Had it drawn, both images would be alike and the last check
    // would fail.
    w->cnOutXS->WhiteBackground();
    w->DrawLocationCrossSection();
    const QImage blank = w->cnOutXS->image();
    // -1 matches no station, which forces the next call to draw.
    w->oldLocationXS = -1;
    w->DrawLocationCrossSection();
    EXPECT_NE(w->cnOutXS->image(), blank);
}

// Side type 4 is the old code of the Bezier side: the preview draws it as one.
TEST_F(OutputWindow, AnOldCodeBezierSideDrawsItsSideInThePreview)
{
    // Set before open(), so the window already finds the old code when it opens.
    k.kayakCore->nowInts(fixtureWrite()).set2(WriteReadCore::iSideType, 4);
    open();
    w->cnOutXS->WhiteBackground();
    w->oldLocationXS = -1;
    w->DrawLocationCrossSection();
    // The sections are indexed by whole centimetres: a station of 2500 mm is entry 250.
    const CrossSection& section = k.XG->axXS[static_cast<std::size_t>(w->locationXS / 10)];
    EXPECT_EQ(sideHeightsMissed(*w->cnOutXS, section, QColor(0, 0, 0)), QStringList());
}

TEST_F(OutputWindow, SkinLineIsDrawnInsideTheSectionInTheSkinColour)
{
    open();
    const QColor skin(255, 0, 0);
    w->cnSkin->myColor = skin;
    w->cbPaperSkin->click();
    EXPECT_TRUE(w->laPaperSkin->isVisible());
    EXPECT_TRUE(w->stPaperSkin_->isVisible());
    EXPECT_TRUE(w->tiSkinDraw->isActive());
    // The timer's action is run by hand, so the test needn't wait for it to fire.
    w->tiSkinDraw_Action();
    bool found = false;
    const QImage& image = w->cnOutXS->image();
    for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x)
            found = image.pixelColor(x, y) == skin;
    EXPECT_TRUE(found);
    // Drawing the skin must put the pen back to black, or later lines would come out in the skin
    // colour.
    EXPECT_EQ(w->cnOutXS->foreColor(), QColor(0, 0, 0));
    w->cbPaperSkin->click();
    EXPECT_FALSE(w->laPaperSkin->isVisible());
    // A further run has to redraw the section without the line; hiding the labels alone would
    // leave it on the canvas.
    w->tiSkinDraw_Action();
    found = false;
    for (int y = 0; y < image.height() && !found; ++y)
        for (int x = 0; x < image.width() && !found; ++x)
            found = w->cnOutXS->image().pixelColor(x, y) == skin;
    EXPECT_FALSE(found);
}

TEST_F(OutputWindow, ColourSquaresWriteTheirOwnPaletteColour)
{
    open();
    const QColor green(0, 200, 0);
    const QColor before = k.PAL->colorBirdWater;
    w->cnBirdSeam->myColor = green;
    // The signal is emitted directly after setting myColor, so no colour has to be picked by
    // mouse. The water colour is watched to show that a square leaves its neighbour's entry alone.
    emit w->cnBirdSeam->mouseUp(QPoint());
    EXPECT_EQ(k.PAL->colorBirdSeam, green);
    EXPECT_EQ(k.PAL->colorBirdWater, before);
    w->rbSideLoc->click();
    EXPECT_EQ(w->cnSection->yMin, -(k.kayakCore->coreNow_Int.get2(31) + 10));
}

TEST_F(OutputWindow, AnArrowCommitsItsFieldsTypedTextFirst)
{
    open();
    w->efInterval->setFocus();
    w->efInterval->selectAll();
    QTest::keyClicks(w->efInterval, "20");
    // The field still has the focus, so 20 is not committed yet. An arrow stepping from the
    // opening interval of 5 would give 6 rather than 21.
    QTest::mouseClick(w->laInterval->upButton(), Qt::LeftButton);
    EXPECT_EQ(w->efInterval->text(), "21");
    EXPECT_EQ(w->laInterval->Value(), 21);
}

// The range band behind the marks, read from the locator's pixels: drawn
// for a range of sections, not for one section alone, whether at the start
// station or at the bow's 1 cm.
TEST_F(OutputWindow, TheLocatorShadesARangeButNotALoneSection)
{
    const QColor band(240, 235, 235);
    // 1500 lies between the marks at 1300 and 1600, so no mark covers the band in its column.
    const struct {
        const char* what;
        int start, end, interval;
        QVector<int> stations;
        // A station inside the range, where a band shows; -1 for none.
        int inBand;
    } cases[] = {
        {"the start and end at the station opened", 250, 250, 5, {2500}, -1},
        {"start 0, end 3, interval 5: one section at the bow", 0, 3, 5, {10}, -1},
        {"start 100, end 200, interval 30", 100, 200, 30, {1000, 1300, 1600, 1900}, 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        ASSERT_FALSE(w->cbBow->isChecked());
        ASSERT_FALSE(w->cbStern->isChecked());
        type(w, w->efStart, c.start);
        type(w, w->efEnd, c.end);
        type(w, w->efInterval, c.interval);
        ASSERT_EQ(w->aiLoc, c.stations);
        const QColor mark = k.PAL->colorLocation;
        for (int station : c.stations)
            EXPECT_TRUE(columnHolds(w->cnSection, columnOf(w->cnSection, station), mark)) << station;
        const QImage& image = w->cnSection->image();
        // Counted over the whole image, so that a band in any column fails the case.
        int banded = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                banded += image.pixelColor(x, y) == band ? 1 : 0;
        if (c.inBand < 0)
            EXPECT_EQ(banded, 0) << "a band is drawn behind a lone section";
        else
            EXPECT_TRUE(columnHolds(w->cnSection, columnOf(w->cnSection, c.inBand), band)) << "no band";
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
