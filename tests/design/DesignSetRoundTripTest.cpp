#include "persistence/SavingFixture.h"
#include "support/DesignWriteFixture.h"

#include "DesignState.h"
#include "ProFile.h"
#include "design/Kayak.h"
#include "design/Snapshots.h"
#include "support/DesignSet.h"

#include <QRegularExpression>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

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
    core().keepRepairedDeckAsLoaded(fixtureWrite());
    name(QStringLiteral("Round_Trip"));
    core().nowTexts(fixtureWrite()).set2(1, QStringLiteral("A note with <marks> & \"quotes\"\rover two lines"));
    const DesignState written = DesignState::of(core());

    const QString first = QDir(designs()).filePath(QStringLiteral("first"));
    ASSERT_TRUE(core().saveCurrentKayakData(first));
    ASSERT_TRUE(core().saveSnapshot(Snapshots::Saved));
    const QString snapshot = QDir(snapshots()).filePath(QStringLiteral("2612Dec/261217_1430Round_Trip_C"));
    for (const QString& path : {snapshot, first}) {
        SCOPED_TRACE(path.toStdString());
        app.Vorn->defaultKayak(fixtureWrite());
        ASSERT_TRUE(core().openSP(fixtureWrite(), path));
        expectSameDesign(DesignState::of(core()), written);
    }

    const QString second = QDir(designs()).filePath(QStringLiteral("second"));
    ASSERT_TRUE(core().saveCurrentKayakData(second));
    EXPECT_EQ(withoutSaveTime(second), withoutSaveTime(first));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

// The design as an older professional file would hold it: each stored value
// on its line, both control-point lines of a pair at the value, the two
// angles in radians, a deck line straight between its points.
ProFile olderFileOf(const DesignState& design)
{
    const struct {
        int line;
        int row;
    } lines[] = {{3, 2},   {4, 3},   {5, 1},   {6, 4},   {7, 5},   {8, 6},   {9, 7},   {10, 8},  {11, 9},
                 {16, 11}, {17, 10}, {18, 12}, {19, 13}, {20, 14}, {21, 15}, {22, 17}, {23, 16}, {24, 18},
                 {25, 19}, {26, 20}, {27, 21}, {32, 22}, {33, 24}, {34, 25}, {35, 23}, {36, 26}, {37, 27},
                 {38, 28}, {39, 29}, {40, 30}, {41, 31}, {42, 32}, {43, 33}, {44, 34}, {45, 35}, {50, 36},
                 {51, 40}, {52, 41}, {53, 45}, {54, 38}, {55, 42}, {56, 37}, {57, 39}, {58, 39}, {59, 43},
                 {60, 43}, {68, 48}, {69, 49}};
    ProFile file(static_cast<int>(design.deck.size()));
    for (const auto& l : lines)
        file.set(l.line, QString::number(design.values[l.row]));
    file.set(61, "10");
    for (const auto& [line, row] : {std::pair{66, 46}, std::pair{67, 47}})
        file.set(line, QString::number(design.values[row] / 57.29577951, 'g', 12));
    file.set(2, design.texts[0]).set(73, QStringLiteral("An older note with <marks> & more"));
    for (int i = 0; i < design.deck.size(); ++i)
        file.deckPoint(i, design.deck[i].x(), design.deck[i].y());
    return file;
}

// The same design read from an older professional file: what it holds is
// read, saves and opens again unchanged, as does its "_P" snapshot, and a
// second save is the first.
TEST_P(DesignSetRoundTrip, AnOlderFileOfTheDesignOpensSavesAndOpensAgainUnchanged)
{
    DesignSet::apply(*app.Vorn, GetParam());
    core().keepRepairedDeckAsLoaded(fixtureWrite());
    name(QStringLiteral("Older_Trip"));
    const DesignState design = DesignState::of(core());
    const QString older = QDir(designs()).filePath(QStringLiteral("older"));
    {
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(olderFileOf(design).text().toUtf8());
    }
    ASSERT_TRUE(core().openProFile(fixtureWrite(), older));
    const DesignState opened = DesignState::of(core());
    // Only the file version and the rows the older file lacks differ.
    for (int row = 1; row <= WriteReadCore::iTotDeckPoint; ++row) {
        if (row != WriteReadCore::iDaysSince2010) {
            EXPECT_EQ(opened.values[row], design.values[row]) << WriteReadCore::parameterName(row).toStdString();
        }
    }
    EXPECT_EQ(opened.deck, design.deck);
    EXPECT_EQ(opened.texts, (QStringList{QStringLiteral("Older_Trip"), QStringLiteral("An older note with <marks> & more")}));

    const QString first = QDir(designs()).filePath(QStringLiteral("first"));
    ASSERT_TRUE(core().saveCurrentKayakData(first));
    const QString snapshot = QDir(snapshots()).filePath(QStringLiteral("2612Dec/261217_1430Older_Trip_P"));
    for (const QString& path : {snapshot, first}) {
        SCOPED_TRACE(path.toStdString());
        app.Vorn->defaultKayak(fixtureWrite());
        ASSERT_TRUE(core().openSP(fixtureWrite(), path));
        DesignState read = DesignState::of(core());
        // A saved file is of the current version.
        EXPECT_EQ(read.values[WriteReadCore::iFileVersion], 1);
        read.values[WriteReadCore::iFileVersion] = opened.values[WriteReadCore::iFileVersion];
        expectSameDesign(read, opened);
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
