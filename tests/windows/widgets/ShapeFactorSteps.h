#pragma once

#include "app/App.h"
#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosIntegerMemory.h"
#include "core/NowCopy.h"
#include "core/Pref.h"
#include "design/DesignFileReader.h"
#include "design/DesignFileWriter.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignFileContent.h"
#include "support/DesignWriteFixture.h"

#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <string>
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
    // The window itself, which takes the focus from a field to commit it.
    std::function<QWidget*()> widget;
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

// A factor a design file holds with more characters than its field lets a
// user type, and the field's greatest typed factor; `limited` tells whether
// the field limits typing at all (to the three characters of that greatest).
struct LongFactor {
    const char* factor;
    int index;
    int stored;
    int most;
    bool limited;
    // Another store row the file holds at another value with it (0: none),
    // where the design needs it to take the factor.
    int alsoRow = 0;
    int alsoValue = 0;
};

// Each factor written into a design file, read back as a file is read and
// opened: in every unit system the preferences offer (a factor has no unit,
// so it reads as the number it is) its field shows it whole, and a step down
// shows the factor one below whole, also once the window is refreshed where it
// has a refresh. Typed over, a field takes what a user may
// type: 4567 typed over the long factor is held to the greatest, and typed
// once more is cut to three keys where the field limits typing.
inline void expectLongFactorsShowWhole(App& app, const FactorWindow& window, const std::vector<LongFactor>& cases)
{
    WriteReadCore& core = *app.Vorn->kayakCore;
    const DesignFileContent initial = DesignFileWriter::contentToSave(core);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto typeAndLeave = [&window](EditField_PosIntegerMemory* field, const QString& typed) {
        field->setFocus();
        if (!QTest::qWaitFor([field] { return field->hasFocus(); }, 1000))
            return false;
        field->selectAll();
        QTest::keyClicks(field, typed);
        QWidget* w = window.widget();
        w->setFocus();
        return QTest::qWaitFor([field] { return !field->hasFocus(); }, 1000);
    };
    for (const LongFactor& c : cases) {
        SCOPED_TRACE(std::string(c.factor) + " stored " + std::to_string(c.stored));
        DesignFileContent content = initial;
        content.values[static_cast<size_t>(c.index)] = c.stored;
        if (c.alsoRow > 0)
            content.values[static_cast<size_t>(c.alsoRow)] = c.alsoValue;
        const QString file = folder.filePath(QString::fromLatin1(c.factor));
        ASSERT_EQ(DesignFileWriter::write(content, file), QString());
        const DesignFileReader::Outcome read = DesignFileReader::read(file);
        ASSERT_TRUE(read.content.has_value()) << read.failure.toStdString();
        ASSERT_EQ(read.content->values[static_cast<size_t>(c.index)], c.stored);
        // Each opening starts from the file's design.
        for (const int mode : {0, 1, 2}) {
            SCOPED_TRACE("unit system " + std::to_string(mode));
            DesignFileReader::apply(fixtureWrite(), core, *read.content, file);
            ASSERT_TRUE(core.GetNewKayakReady(fixtureWrite()));
            app.Prefer->Imperial = mode;
            window.open();
            const FactorControls f = window.controls(c.index);
            ASSERT_NE(f.field, nullptr);
            EXPECT_EQ(f.field->text(), QString::number(c.stored));
            QTest::mouseClick(f.arrows->downButton(), Qt::LeftButton);
            EXPECT_EQ(core.coreNow_Int.get2(c.index), c.stored - 1);
            EXPECT_EQ(f.field->text(), QString::number(c.stored - 1));
            if (window.refresh) {
                window.refresh();
                EXPECT_EQ(f.field->text(), QString::number(c.stored - 1)) << "refreshed";
            }
            window.close();
        }

        window.open();
        const FactorControls f = window.controls(c.index);
        ASSERT_NE(f.field, nullptr);
        ASSERT_TRUE(typeAndLeave(f.field, QStringLiteral("4567")));
        EXPECT_EQ(f.field->text(), QString::number(c.most));
        EXPECT_EQ(core.coreNow_Int.get2(c.index), c.most);
        ASSERT_TRUE(typeAndLeave(f.field, QStringLiteral("4567")));
        const int kept = c.limited ? std::min(456, c.most) : c.most;
        EXPECT_EQ(f.field->text(), QString::number(kept));
        EXPECT_EQ(core.coreNow_Int.get2(c.index), kept);
        window.close();
    }
    app.Prefer->Imperial = 0;
}
