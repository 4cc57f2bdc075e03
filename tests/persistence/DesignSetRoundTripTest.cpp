#include "SavingFixture.h"

#include "DesignState.h"
#include "core/Kayak.h"
#include "persistence/Snapshots.h"
#include "support/DesignSet.h"

#include <QRegularExpression>

namespace {

// Every design of the set, saved, opened and saved again: the design read is
// the design written, whether from the saved file or from the snapshot a save
// files, and the second file is the first.
class DesignSetRoundTrip : public SavingFixture, public ::testing::WithParamInterface<DesignVariant> {
protected:
    // The file without the moment of its save (date and time in the header
    // comment, the day number), which two saves a second apart do not share.
    static QByteArray withoutSaveTime(const QString& path)
    {
        QString text = QString::fromUtf8(bytesOf(path));
        text.remove(QRegularExpression(QStringLiteral("(Date Saved \\(American\\)|Date Saved \\(International\\)|"
                                                      "Time Saved): [^\\r\\n]*")));
        text.remove(QRegularExpression(QStringLiteral("<daysSince2010>[0-9]*</daysSince2010>")));
        return text.toUtf8();
    }

    static void expectSameDesign(const DesignState& read, const DesignState& written)
    {
        ASSERT_EQ(read.values.size(), written.values.size());
        // The day number is the day of the save.
        for (int row = 0; row < written.values.size(); ++row) {
            if (row == WriteReadCore::iDaysSince2010)
                continue;
            EXPECT_EQ(read.values[row], written.values[row]) << WriteReadCore::parameterName(row).toStdString();
            EXPECT_EQ(read.names[row], written.names[row]) << row;
        }
        EXPECT_EQ(read.texts, written.texts);
        EXPECT_EQ(read.deck, written.deck);
        EXPECT_EQ(read.rocker, written.rocker);
        EXPECT_EQ(read.seamWidth, written.seamWidth);
    }
};

TEST_P(DesignSetRoundTrip, WhatIsWrittenIsReadAndWrittenAgainUnchanged)
{
    DesignSet::apply(*app.Vorn, GetParam());
    // Opening a design keeps the deck points the profile repaired, with
    // their count, as the design loaded.
    core().keepRepairedDeckAsLoaded();
    name(QStringLiteral("Round_Trip"));
    core().coreNow_Str.set2(1, QStringLiteral("A note with <marks> & \"quotes\"\rover two lines"));
    const DesignState written = DesignState::of(core());

    const QString first = QDir(designs()).filePath(QStringLiteral("first"));
    ASSERT_TRUE(core().saveCurrentKayakData(first));
    ASSERT_TRUE(core().saveSnapshot(Snapshots::Saved));
    const QString snapshot = QDir(snapshots()).filePath(QStringLiteral("2612Dec/261217_1430Round_Trip_C"));
    for (const QString& path : {snapshot, first}) {
        SCOPED_TRACE(path.toStdString());
        app.Vorn->defaultKayak();
        ASSERT_TRUE(core().openSP(path));
        expectSameDesign(DesignState::of(core()), written);
    }

    const QString second = QDir(designs()).filePath(QStringLiteral("second"));
    ASSERT_TRUE(core().saveCurrentKayakData(second));
    EXPECT_EQ(withoutSaveTime(second), withoutSaveTime(first));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignSetRoundTrip, testing::ValuesIn(DesignSet::designs()),
                         [](const testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });

}  // namespace
