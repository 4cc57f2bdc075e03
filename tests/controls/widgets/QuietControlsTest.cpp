/*
 * Checks a label that changes its text only when told to, and a slider and a pop-up that signal a
 * change only while respondToChange is true. The flag starts out false, so a window can set
 * ranges, rows and first values before arming it. Once it is armed, changes by key and by code are
 * both told; selectQuietly is the way to move the pop-up without a signal while the flag stays on.
 */
#include "FieldHarness.h"

#include "controls/widgets/NoChangePopUp.h"
#include "controls/widgets/NoChangeSlider.h"
#include "controls/widgets/st_Real.h"
#include "support/ExpectedFailureBoxes.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

TEST(NumberLabel, ShowsTheValueWithTheChosenDecimals)
{
    st_Real label;
    label.valueDisplay();
    EXPECT_EQ(label.text(), QStringLiteral("0"));
    // round is the number of decimals shown, and it stops at 8: asking for 9 gives the same text
    // as 8. Thousands are grouped with commas, so 1234.56 with round 0 becomes "1,235".
    const struct {
        double value;
        int round;
        const char* shown;
    } cases[] = {{1234.56, 0, "1,235"},        {1234.56, 1, "1,234.6"},      {0.5, 3, "0.500"},
                 {-1234.5678, 2, "-1,234.57"}, {1.5, 8, "1.50000000"},       {1.5, 9, "1.50000000"},
                 {1234567.0, 0, "1,234,567"},  {-0.25, 4, "-0.2500"}};
    for (const auto& c : cases) {
        label.value = c.value;
        label.round = c.round;
        label.valueDisplay();
        EXPECT_EQ(label.text(), QString::fromLatin1(c.shown)) << c.value << " to " << c.round;
    }
}

TEST(NumberLabel, TextChangesOnlyThroughValueDisplay)
{
    ScriptedDialogService dialogs;
    st_Real label;
    label.value = 85;
    label.valueDisplay();
    label.value = 92;
    EXPECT_EQ(label.text(), QStringLiteral("85"));
    // A negative round is refused: the label reports it and keeps the old text, 85, although value
    // is already 92.
    label.round = -1;
    {
        const ExpectedFailureBoxes failure;
        label.valueDisplay();
    }

    EXPECT_EQ(label.text(), QStringLiteral("85"));
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Improper minus value in rt_Real.round - HV")});
}

TEST(QuietSlider, TheFlagDecidesNotTheSource)
{
    FieldHarness<NoChangeSlider> h;
    NoChangeSlider& slider = *h.control;
    QSignalSpy told(&slider, &NoChangeSlider::TellWindowValueChanged);
    slider.setRange(0, 5000);
    slider.setValue(1200);
    ASSERT_TRUE(h.focusControl());
    QTest::keyClick(&slider, Qt::Key_Right);
    // This proves that the key reached the slider; without it, the silence checked next would show
    // nothing.
    ASSERT_EQ(slider.value(), 1201);
    EXPECT_EQ(told.count(), 0);

    slider.respondToChange = true;
    slider.setValue(2000);
    QTest::keyClick(&slider, Qt::Key_Left);
    ASSERT_EQ(slider.value(), 1999);
    // One signal is for the move to 2000 by code and one for the key step to 1999.
    ASSERT_EQ(told.count(), 2);
    // The signal carries the slider itself, so one receiver can tell several sliders apart.
    EXPECT_EQ(told.at(0).at(0).value<NoChangeSlider*>(), &slider);

    // A window moving the station by code keeps it quiet meanwhile.
    slider.respondToChange = false;
    slider.setValue(3000);
    slider.respondToChange = true;
    // Arming the flag again sends nothing for the move to 3000 made while it was off.
    EXPECT_EQ(told.count(), 2);
}

TEST(QuietPopUp, FillingAndSelectingByCodeStayQuiet)
{
    FieldHarness<NoChangePopUp> h;
    NoChangePopUp& popUp = *h.control;
    QSignalSpy told(&popUp, &NoChangePopUp::TellWindowChange);
    // Filling an empty combo box moves its current row from -1 to 0, so this is already a change
    // that must stay quiet.
    popUp.addItems({QStringLiteral("Hollow"), QStringLiteral("Straight"), QStringLiteral("Bezier"),
                    QStringLiteral("Sponson")});
    popUp.setCurrentIndex(2);
    EXPECT_EQ(told.count(), 0);

    popUp.respondToChange = true;
    ASSERT_TRUE(h.focusControl());
    QTest::keyClick(&popUp, Qt::Key_Down);
    ASSERT_EQ(popUp.currentIndex(), 3);
    popUp.setCurrentIndex(0);
    EXPECT_EQ(told.count(), 2);
    // Row 0 is already current, so choosing it again is no change and the count stays at 2.
    popUp.setCurrentIndex(0);
    EXPECT_EQ(told.count(), 2);
}

// A row chosen quietly is shown without telling the window, the first and the
// last rows among them; a row the pop-up does not hold shows none.
TEST(QuietPopUp, EveryRowChosenQuietlyIsShownAndNoneTold)
{
    FieldHarness<NoChangePopUp> h;
    NoChangePopUp& popUp = *h.control;
    popUp.addItems({QStringLiteral("Hollow"), QStringLiteral("Straight"), QStringLiteral("Bezier"),
                    QStringLiteral("Sponson")});
    popUp.respondToChange = true;
    popUp.setCurrentIndex(1);
    // The spy is attached after the armed move to row 1, which would otherwise be counted.
    QSignalSpy told(&popUp, &NoChangePopUp::TellWindowChange);
    // Each pair gives the row asked for and the row shown. Every step changes the shown row, so a
    // signal that slipped through would be counted; 4 and 7 lie past the last row, 3.
    const std::pair<int, int> rows[] = {{0, 0}, {3, 3}, {2, 2}, {4, -1}, {1, 1}, {-1, -1}, {0, 0}, {7, -1}};
    for (const auto& [chosen, shown] : rows) {
        popUp.selectQuietly(chosen);
        EXPECT_EQ(popUp.currentIndex(), shown) << chosen;
    }
    EXPECT_EQ(told.count(), 0);
    EXPECT_TRUE(popUp.respondToChange) << "the window's answer to the user's choices is left armed";
}
