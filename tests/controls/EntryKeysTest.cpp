/*
 * Checks which key presses a number field lets through, which skip that filtering, and which
 * losses of focus commit an edit. The number filter judges a key code and its text against a
 * validator of one of two kinds, differing here in whether a point is taken. The bypass and focus
 * checks need no validator.
 */
#include "controls/EntryKeys.h"
#include "controls/NumberKeysValidator.h"

#include <gtest/gtest.h>

TEST(EntryKeys, NumberFilter)
{
    const NumberKeysValidator digits(NumberKeysValidator::Kind::Digits);
    const NumberKeysValidator point(NumberKeysValidator::Kind::DigitsAndPoint);
    EXPECT_TRUE(EntryKeys::numberKeyPasses(Qt::Key_7, QStringLiteral("7"), digits));
    EXPECT_FALSE(EntryKeys::numberKeyPasses(Qt::Key_Period, QStringLiteral("."), digits));
    EXPECT_TRUE(EntryKeys::numberKeyPasses(Qt::Key_Period, QStringLiteral("."), point));
    for (int key : {Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Enter, Qt::Key_Tab})
        EXPECT_TRUE(EntryKeys::numberKeyPasses(key, QString(), digits)) << key;
    // The wider of the two kinds is used, so these keys are refused even where a point is taken.
    // Qt tells the keypad's Enter from the main Return: the first passes and ends the edit, the
    // second does neither.
    for (int key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete, Qt::Key_Minus, Qt::Key_Comma, Qt::Key_A})
        EXPECT_FALSE(EntryKeys::numberKeyPasses(key, QString(), point)) << key;
    EXPECT_FALSE(EntryKeys::numberKeyPasses(Qt::Key_Minus, QStringLiteral("-"), point));
    EXPECT_TRUE(EntryKeys::endsEdit(Qt::Key_Enter));
    EXPECT_FALSE(EntryKeys::endsEdit(Qt::Key_Return));
}

TEST(EntryKeys, ModifiersAndCommandsBypassTheFilters)
{
    EXPECT_TRUE(EntryKeys::bypassesFilter(Qt::Key_Shift, Qt::ShiftModifier));
    EXPECT_TRUE(EntryKeys::bypassesFilter(Qt::Key_V, Qt::ControlModifier));
    EXPECT_FALSE(EntryKeys::bypassesFilter(Qt::Key_A, Qt::ShiftModifier));
    // Qt marks keypad digits with this modifier, so letting it bypass would leave numbers typed
    // there unfiltered.
    EXPECT_FALSE(EntryKeys::bypassesFilter(Qt::Key_5, Qt::KeypadModifier));
}

// Leaving a field commits its edit, except when the focus only steps aside
// and comes back: a context menu over the field, the menu bar taking the
// keyboard, another window coming to the front.
TEST(EntryKeys, EveryLossOfFocusCommitsButTheOnesThatHandItBack)
{
    const struct {
        Qt::FocusReason reason;
        bool commits;
    } cases[] = {{Qt::MouseFocusReason, true},         {Qt::TabFocusReason, true},
                 {Qt::BacktabFocusReason, true},       {Qt::ShortcutFocusReason, true},
                 {Qt::OtherFocusReason, true},         {Qt::PopupFocusReason, false},
                 {Qt::ActiveWindowFocusReason, false}, {Qt::MenuBarFocusReason, false}};
    for (const auto& c : cases)
        EXPECT_EQ(EntryKeys::focusLossCommits(c.reason), c.commits) << c.reason;
}
