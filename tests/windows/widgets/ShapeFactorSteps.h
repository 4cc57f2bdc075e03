#pragma once

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "core/NowCopy.h"
#include "support/DesignWriteFixture.h"

#include <QString>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// A shape factor stored before its window opens, what is done to it then
// ('U' and 'D' press the factor's arrows up and down, 'R' refreshes the
// window) and the factor stored and shown afterwards.
struct FactorSteps {
    const char* factor;
    int index;
    int stored;
    const char* presses;
    int expected;
};

struct FactorControls {
    EditField_PosIntegerMemory* field;
    ArrowLimited* arrows;
};

// The window a factor's cases run in: how it opens, refreshes and closes,
// and the field and arrows of a store index.
struct FactorWindow {
    std::function<void()> open;
    std::function<void()> refresh;
    std::function<void()> close;
    std::function<FactorControls(int index)> controls;
};

inline void expectFactorSteps(NowCopy& now, const FactorWindow& window, const std::vector<FactorSteps>& cases)
{
    // Each case starts from the design as it came, with its one factor set.
    const Str1Int1Array initial = now.coreNow_Int;
    for (const FactorSteps& c : cases) {
        const QString name = QStringLiteral("%1 stored %2, %3").arg(QLatin1String(c.factor)).arg(c.stored).arg(
            QLatin1String(c.presses));
        now.nowInts(fixtureWrite()) = initial;
        now.nowInts(fixtureWrite()).set2(c.index, c.stored);
        window.open();
        const FactorControls f = window.controls(c.index);
        EXPECT_EQ(f.field->text(), QString::number(c.stored)) << qPrintable(name);
        for (const char* p = c.presses; *p; ++p) {
            if (*p == 'R')
                window.refresh();
            else
                QTest::mouseClick(*p == 'U' ? f.arrows->upButton() : f.arrows->downButton(), Qt::LeftButton);
        }
        EXPECT_EQ(now.coreNow_Int.get2(c.index), c.expected) << qPrintable(name);
        EXPECT_EQ(f.field->text(), QString::number(c.expected)) << qPrintable(name);
        window.close();
    }
}
