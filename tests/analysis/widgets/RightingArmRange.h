#pragma once

#include "controls/widgets/ArrowLimited.h"
#include "core/WindowManager.h"
#include "support/ScriptedDialogService.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

// The righting-arm range of a stability window: the upper limit runs from 1
// to 20 cm, the lower from -30 to -1, each from the remembered 3 and -2; the
// plain step is 1, with Shift 2; the quickest step (Shift and Control, 5)
// stops at each end, the label with it. The upper limit is left at its
// greatest and the lower at its least.
inline void expectRightingArmRangeStops(ArrowLimited* high, QLabel* highLabel, ArrowLimited* low, QLabel* lowLabel)
{
    const Qt::KeyboardModifiers quickest = Qt::ShiftModifier | Qt::ControlModifier;
    const struct {
        const char* name;
        ArrowLimited* arrows;
        QLabel* label;
        int opening;
        int least;
        int greatest;
    } steppers[] = {
        {"upper limit", high, highLabel, 3, 1, 20},
        {"lower limit", low, lowLabel, -2, -30, -1},
    };
    for (const auto& s : steppers) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(s.arrows->value(), s.opening);
        // A plain step is 1, with Shift 2, each taken away from the nearer
        // end and back.
        const int away = s.greatest - s.opening > s.opening - s.least ? 1 : -1;
        QToolButton* out = away > 0 ? s.arrows->upButton() : s.arrows->downButton();
        QToolButton* back = away > 0 ? s.arrows->downButton() : s.arrows->upButton();
        QTest::mouseClick(out, Qt::LeftButton);
        EXPECT_EQ(s.arrows->value(), s.opening + away);
        QTest::mouseClick(out, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(s.arrows->value(), s.opening + 3 * away);
        EXPECT_EQ(s.label->text(), QString::number(s.opening + 3 * away));
        QTest::mouseClick(back, Qt::LeftButton, Qt::ShiftModifier);
        EXPECT_EQ(s.arrows->value(), s.opening + away);
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(s.arrows->value(), s.opening);
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(s.arrows->upButton(), Qt::LeftButton, quickest);
        EXPECT_EQ(s.arrows->value(), s.greatest);
        EXPECT_EQ(s.label->text(), QString::number(s.greatest));
        QTest::mouseClick(s.arrows->upButton(), Qt::LeftButton);
        EXPECT_EQ(s.arrows->value(), s.greatest) << "a plain step stops there too";
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(s.arrows->downButton(), Qt::LeftButton, quickest);
        EXPECT_EQ(s.arrows->value(), s.least);
        EXPECT_EQ(s.label->text(), QString::number(s.least));
    }
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(high->upButton(), Qt::LeftButton, quickest);
}

// Once the window has closed: the window manager keeps the limits the range
// was left at, and nothing was told.
inline void expectRightingArmLimitsKept(const WindowManager& wm, const ScriptedDialogService& dialogs)
{
    EXPECT_EQ(wm.StablePlusX, 20);
    EXPECT_EQ(wm.StableMinusX, -30);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
