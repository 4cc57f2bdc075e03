#include "controls/EntryKeys.h"

#include <gtest/gtest.h>

TEST(EntryKeys, NumberFilter)
{
    EXPECT_TRUE(EntryKeys::numberKeyPasses(Qt::Key_7, QStringLiteral("7"), false));
    EXPECT_FALSE(EntryKeys::numberKeyPasses(Qt::Key_Period, QStringLiteral("."), false));
    EXPECT_TRUE(EntryKeys::numberKeyPasses(Qt::Key_Period, QStringLiteral("."), true));
    for (int key : {Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Enter, Qt::Key_Tab})
        EXPECT_TRUE(EntryKeys::numberKeyPasses(key, QString(), false)) << key;
    for (int key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete, Qt::Key_Minus, Qt::Key_Comma, Qt::Key_A})
        EXPECT_FALSE(EntryKeys::numberKeyPasses(key, QString(), true)) << key;
    EXPECT_FALSE(EntryKeys::numberKeyPasses(Qt::Key_Minus, QStringLiteral("-"), true));
    EXPECT_TRUE(EntryKeys::endsEdit(Qt::Key_Enter));
    EXPECT_FALSE(EntryKeys::endsEdit(Qt::Key_Return));
}

TEST(EntryKeys, ModifiersAndCommandsBypassTheFilters)
{
    EXPECT_TRUE(EntryKeys::bypassesFilter(Qt::Key_Shift, Qt::ShiftModifier));
    EXPECT_TRUE(EntryKeys::bypassesFilter(Qt::Key_V, Qt::ControlModifier));
    EXPECT_FALSE(EntryKeys::bypassesFilter(Qt::Key_A, Qt::ShiftModifier));
    EXPECT_FALSE(EntryKeys::bypassesFilter(Qt::Key_5, Qt::KeypadModifier));
}
