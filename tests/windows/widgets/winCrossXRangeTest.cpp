/*
 * Checks the range of stations the cross-section window draws, from the limits and mutual order of
 * start, end and interval to the pictures made from them. Each of the three numbers lives in an
 * edit field and in a pair of arrows, and the tests compare both, because a change through one has
 * to reach the other. Values are typed and left, stepped with the arrows or, where the checks on
 * typed input would interfere, written straight into the fields. Drawing is judged by comparing
 * whole canvas images, so each such test first puts the canvas in a known state.
 */
#include "CrossXFixture.h"
#include "support/DesignWriteFixture.h"

#include "controls/cnIsotropic.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosInteger.h"
#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/squColor.h"
#include "core/Palette.h"
#include "geometry/CrossSection.h"
#include "support/ExpectedFailureBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace {

// Presses the real arrow button instead of calling setValue, so the step, the modifiers and the
// window's reaction are exercised as for a user.
void clickUp(ArrowLimited* arrows, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QTest::mouseClick(arrows->upButton(), Qt::LeftButton, keys);
}

}  // namespace

TEST_F(CrossXWindow, TheTutorRangeIsFiveToTheSternByFive)
{
    open();
    EXPECT_EQ(w->efStart->text(), QStringLiteral("5"));
    EXPECT_EQ(w->efStop->text(), QStringLiteral("500"));
    EXPECT_EQ(w->efInterval->text(), QStringLiteral("5"));
    EXPECT_EQ(w->laStart->value(), 5);
    EXPECT_EQ(w->laStop->value(), 500);
    EXPECT_EQ(w->laInterval->value(), 5);
}

TEST_F(CrossXWindow, TheRangeLimitsFollowTheLength)
{
    const struct {
        int length;
        int startMax;
        int stopMax;
        // A station is a centimetre and the length is in millimetres. For 4995 the end may reach
        // 4995 / 10 = 499 whole stations and the start one less, 498; 4995 / 20 = 249 is capped at
        // 100 for the interval. For 1500 the three are 150, 149 and 75.
        int intervalMax;
    } cases[] = {{4995, 498, 499, 100}, {1500, 149, 150, 75}};
    for (const auto& c : cases) {
        store.set2(WriteReadCore::iLength, c.length);
        // Storing a length does not by itself bring the derived design up to date. The deck is
        // recomputed and the change announced and worked through before the window opens and reads
        // its limits.
        k.SV->BezDeckUpdate(fixtureWrite());
        k.UM->ItemChanged(QStringLiteral("iLen"));
        k.UM->UpdateEverything();
        // Back to 0, so that no station from a longer hull lies beyond the end of a shorter one.
        k.iLocation = 0;
        open();
        EXPECT_EQ(w->efStart->minAllow, 1);
        EXPECT_EQ(w->efStart->maxAllow, c.startMax);
        EXPECT_EQ(w->laStart->maxAllow(), c.startMax);
        EXPECT_EQ(w->efStop->minAllow, 2);
        EXPECT_EQ(w->efStop->maxAllow, c.stopMax);
        EXPECT_EQ(w->laStop->maxAllow(), c.stopMax);
        EXPECT_EQ(w->efInterval->minAllow, 1);
        EXPECT_EQ(w->efInterval->maxAllow, c.intervalMax);
        EXPECT_EQ(w->laInterval->maxAllow(), c.intervalMax);
        closeWindow();
    }
}

TEST_F(CrossXWindow, StartAndEndKeepTheirOrder)
{
    open();
    // A start beyond the end moves the end.
    w->efStop->value = 450;
    // value was assigned directly, so the shown text has to be brought in line by hand.
    w->efStop->value2Text();
    ASSERT_TRUE(typeAndLeave(w->efStart, QStringLiteral("600")));
    // 600 is first cut to the start's maximum, 499. That is still beyond the end of 450, so the
    // end follows to 499; a typed start may equal the end.
    EXPECT_EQ(w->efStart->text(), QStringLiteral("499"));
    EXPECT_EQ(w->efStop->text(), QStringLiteral("499"));
    EXPECT_EQ(w->laStart->value(), 499);
    EXPECT_EQ(w->laStop->value(), 499);
    // An end before the start moves the start below it.
    ASSERT_TRUE(typeAndLeave(w->efStart, QStringLiteral("40")));
    ASSERT_TRUE(typeAndLeave(w->efStop, QStringLiteral("3")));
    // The end of 3 lies before the start of 40, so the start becomes 3 - 1 = 2.
    EXPECT_EQ(w->efStart->text(), QStringLiteral("2"));
    EXPECT_EQ(w->laStart->value(), 2);
    EXPECT_EQ(w->laStop->value(), 3);
    // A start stepped past the end pushes it one beyond.
    ASSERT_TRUE(typeAndLeave(w->efStart, QStringLiteral("100")));
    ASSERT_TRUE(typeAndLeave(w->efStop, QStringLiteral("100")));
    // Both stand at 100, which is allowed. The step takes the start to 101, past the end, and the
    // end goes to 102 rather than to 101 as a typed start would have it.
    clickUp(w->laStart);
    EXPECT_EQ(w->efStart->text(), QStringLiteral("101"));
    EXPECT_EQ(w->efStop->text(), QStringLiteral("102"));
    // Shift and Control on the end's up arrow near the maximum: one step.
    ASSERT_TRUE(typeAndLeave(w->efStop, QStringLiteral("495")));
    clickUp(w->laStop, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(w->laStop->value(), 496);
    EXPECT_EQ(w->efStop->text(), QStringLiteral("496"));
    // A click without modifiers, so that Qt no longer reports Shift and Control as held in the
    // steps that follow.
    QTest::mouseClick(static_cast<QWidget*>(w->stBow), Qt::LeftButton);
    // An emptied interval keeps the interval it showed.
    ASSERT_TRUE(typeAndLeave(w->efInterval, QStringLiteral("7")));
    ASSERT_TRUE(typeAndLeave(w->efInterval, QString()));
    EXPECT_EQ(w->efInterval->text(), QStringLiteral("7"));
    EXPECT_EQ(w->laInterval->value(), 7);
}

// The range of sections is the window's, not the design's: shown the design
// again (after a refused command) the range the user typed stays; a design
// now 1500 mm long keeps it within that hull's limits (start 1 to 149, end 2
// to 150, interval 1 to the smaller of 1500 / 20 and 100, 75).
TEST_F(CrossXWindow, ShownAgainTheTypedRangeStaysWithinTheHullsLimits)
{
    open();
    ASSERT_TRUE(typeAndLeave(w->efStart, QStringLiteral("100")));
    ASSERT_TRUE(typeAndLeave(w->efStop, QStringLiteral("300")));
    ASSERT_TRUE(typeAndLeave(w->efInterval, QStringLiteral("90")));
    // Checks each number in its field and in its arrows; when names the stage in a failure
    // message.
    const auto expectRange = [this](int start, int end, int interval, const char* when) {
        EXPECT_EQ(w->efStart->text(), QString::number(start)) << when;
        EXPECT_EQ(w->efStop->text(), QString::number(end)) << when;
        EXPECT_EQ(w->efInterval->text(), QString::number(interval)) << when;
        EXPECT_EQ(w->laStart->value(), start) << when;
        EXPECT_EQ(w->laStop->value(), end) << when;
        EXPECT_EQ(w->laInterval->value(), interval) << when;
    };
    w->showDesignAgain();
    expectRange(100, 300, 90, "the same design");

    store.set2(WriteReadCore::iLength, 1500);
    k.SV->BezDeckUpdate(fixtureWrite());
    k.UM->ItemChanged(QStringLiteral("iLen"));
    k.UM->UpdateEverything();
    k.iLocation = 0;
    w->showDesignAgain();
    // The start of 100 still fits below 149 and stays. The end is cut from 300 to 150 and the
    // interval from 90 to 75.
    expectRange(100, 150, 75, "a hull of 1500 mm");
    EXPECT_EQ(w->efStart->maxAllow, 149);
    EXPECT_EQ(w->laStart->maxAllow(), 149);
    EXPECT_EQ(w->efStop->maxAllow, 150);
    EXPECT_EQ(w->laStop->maxAllow(), 150);
    EXPECT_EQ(w->efInterval->maxAllow, 75);
    EXPECT_EQ(w->laInterval->maxAllow(), 75);
    EXPECT_EQ(dialogs.failures(), QStringList());
}

TEST_F(CrossXWindow, TheRangeButtonsSetBowSternAndEntire)
{
    open();
    const struct {
        QPushButton* button;
        int start;
        int end;
    } cases[] = {{w->pbBowOnly, 5, 320}, {w->pbSternOnly, 320, 500}, {w->pbEntire, 5, 500}};
    // Kept to show that the three buttons set numbers only: the canvas has to be unchanged after
    // all of them.
    const QImage before = w->cnMainXS->image();
    for (const auto& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(w->efStart->text(), QString::number(c.start));
        EXPECT_EQ(w->efStop->text(), QString::number(c.end));
        EXPECT_EQ(w->laStart->value(), c.start);
        EXPECT_EQ(w->laStop->value(), c.end);
    }
    EXPECT_EQ(w->cnMainXS->image(), before);
    // The interval being typed is committed first.
    ASSERT_TRUE(focus(w->efInterval));
    // The text is set while the field keeps the focus, so the number is not yet committed when the
    // button is pressed.
    w->efInterval->setText(QStringLiteral("20"));
    QTest::mouseClick(w->pbEntire, Qt::LeftButton);
    // The entire range starts one interval from the bow: 5 with the interval of 5 above, 20 with
    // this one.
    EXPECT_EQ(w->efStart->text(), QStringLiteral("20"));
    EXPECT_EQ(w->efStop->text(), QStringLiteral("500"));
}

TEST_F(CrossXWindow, TheOutlineBoxesEnableDraw)
{
    open();
    w->cbDeck->setChecked(false);
    w->cbSide->setChecked(false);
    // Hull is still ticked, and one outline is enough for Draw.
    EXPECT_TRUE(w->pbDrawRange->isEnabled());
    w->cbHull->setChecked(false);
    EXPECT_FALSE(w->pbDrawRange->isEnabled());
    w->cbSide->setChecked(true);
    EXPECT_TRUE(w->pbDrawRange->isEnabled());
}

TEST_F(CrossXWindow, EveryPresentationDrawsTheRange)
{
    open();
    cnIsotropic& c = *w->cnMainXS;
    // The section at the current station is switched off, so any difference from the blank canvas
    // comes from the range.
    w->cbShowLocation->setChecked(false);
    QTest::mouseClick(w->pbEntire, Qt::LeftButton);
    for (int row = 0; row <= 5; ++row) {
        w->puTransparent->setCurrentIndex(row);
        // Cleared after the presentation is chosen, so the blank image belongs to this row and
        // holds nothing of the row before.
        w->ClearMainGraphic();
        const QImage blank = c.image();
        QTest::mouseClick(w->pbDrawRange, Qt::LeftButton);
        EXPECT_NE(c.image(), blank) << row;
        // Clear/Draw gives the same picture on a cleared canvas.
        const QImage drawn = c.image();
        QTest::mouseClick(w->pbClearDraw, Qt::LeftButton);
        EXPECT_EQ(c.image(), drawn) << row;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CrossXWindow, HexDrawsTheSkeletonsOfTheRange)
{
    open();
    cnIsotropic& c = *w->cnMainXS;
    w->cbShowLocation->setChecked(false);
    // The skeletons of stations 3, 6 and 9, one at a time.
    c.WhiteBackground();
    // iLocation is in millimetres, so 30 is station 3. The canvas is not wiped between calls and
    // the three skeletons add up in one picture.
    for (int station : {30, 60, 90}) {
        k.iLocation = station;
        w->DrawLocalHex();
    }
    const QImage expected = c.image();

    c.WhiteBackground();
    const QImage blank = c.image();
    // Writes the values directly. Typed input would put the start and end in order, and the
    // reversed range below could not be set up.
    const auto range = [this](int start, int end, int interval) {
        w->efStart->value = start;
        w->efStop->value = end;
        w->efInterval->value = interval;
    };
    // A start after the end draws nothing: the canvas stays blank.
    range(5, 1, 3);
    QTest::mouseClick(w->pbHexagon, Qt::LeftButton);
    EXPECT_EQ(c.image(), blank);
    // 3, 6 and 9: the end itself is drawn when the interval lands on it.
    range(3, 9, 3);
    QTest::mouseClick(w->pbHexagon, Qt::LeftButton);
    EXPECT_EQ(c.image(), expected);
}

TEST_F(CrossXWindow, TheCanvasRangesFollowTheDisplayModes)
{
    store.set2(WriteReadCore::iSeamMaxWth, 580);
    store.set2(WriteReadCore::iRockMaxDrft, 140);
    store.set2(WriteReadCore::iSeamHtLow, 150);
    k.SV->iHighestDeck = 390;
    open();
    const cnIsotropic& c = *w->cnMainXS;
    // Packs the four world limits into one value, so a single comparison covers them and a failure
    // prints them together.
    const auto box = [&c] { return QRect(QPoint(c.xMin, c.yMin), QPoint(c.xMax, c.yMax)); };
    w->RedimensionCanvas();
    EXPECT_EQ(box(), QRect(QPoint(-292, -141), QPoint(292, 391)));
    w->puBiUniLat->setCurrentIndex(1);
    w->puDeckHull->setCurrentIndex(1);
    // Choosing a row refits the canvas at once, with no call to RedimensionCanvas. The bottom is
    // now the low seam height of 150 less 1, and the top the highest deck itself, 390.
    EXPECT_EQ(box(), QRect(QPoint(-292, 149), QPoint(291, 390)));
    EXPECT_EQ(k.PAL->XS_UniBi, 1);
    EXPECT_EQ(k.PAL->XS_DeckHull, 1);
    w->puBiUniLat->setCurrentIndex(2);
    w->puDeckHull->setCurrentIndex(2);
    // One half of the hull below the waterline: from the centreline at 0 out to 291, and from the
    // draft of -140 up to 0.
    EXPECT_EQ(box(), QRect(QPoint(0, -140), QPoint(291, 0)));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A mode outside the nine keeps the ranges and says so.
    k.PAL->XS_UniBi = 3;
    {
        // The inner block limits the expected failure to the one refresh, so a message box from a
        // later step is not covered by it.
        const ExpectedFailureBoxes failure;
        w->RefreshClick();
    }

    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Cannot decide size of canvas")});
    EXPECT_EQ(box(), QRect(QPoint(0, -140), QPoint(291, 0)));
    // Put back to a valid mode, so that closing the window does not meet the invalid one.
    k.PAL->XS_UniBi = 0;
}
