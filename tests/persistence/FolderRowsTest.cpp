#include "persistence/FolderRows.h"

#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

TEST(FolderRows, ASnapshotNameIsCutByPosition)
{
    const FolderRows::Snapshot row =
        FolderRows::snapshotRow(QStringLiteral("1103Mar"), QStringLiteral("110305_1432RazivEvoza_T"));
    EXPECT_EQ(row.design, QStringLiteral("RazivEvoza"));
    EXPECT_EQ(row.date, QStringLiteral("Mar 05, 2011"));
    EXPECT_EQ(row.time, QStringLiteral("02:32 PM"));
    EXPECT_EQ(row.why, QStringLiteral("time elapsed"));
    EXPECT_EQ(row.folder, QStringLiteral("1103Mar"));
    EXPECT_EQ(row.file, QStringLiteral("110305_1432RazivEvoza_T"));
    EXPECT_EQ(row.timeKey, QStringLiteral("2011-03-05 14:32"));
    // Stamp and suffix alone: no design name.
    EXPECT_EQ(FolderRows::snapshotRow(QStringLiteral("1103Mar"), QStringLiteral("110305_1432_T")).design, QString());
}

TEST(FolderRows, HoursShowOnATwelveHourClock)
{
    const struct {
        const char* digits;
        const char* time;
    } cases[] = {{"12", "12:32 PM"}, {"00", "00:32 AM"}, {"13", "01:32 PM"}, {"09", "09:32 AM"}, {"23", "11:32 PM"}};
    for (const auto& c : cases) {
        const QString file = QStringLiteral("110305_") + QLatin1String(c.digits) + QStringLiteral("32Kayak_C");
        EXPECT_EQ(FolderRows::snapshotRow(QStringLiteral("1103Mar"), file).time, QLatin1String(c.time)) << c.digits;
    }
}

TEST(FolderRows, ReasonTextsIgnoreLetterCase)
{
    const struct {
        const char* suffix;
        const char* text;
    } cases[] = {{"_T", "time elapsed"}, {"_t", "time elapsed"}, {"_X", "not saved"}, {"_C", "saved"},
                 {"_S", "start"},        {"_P", "HalvorenPro"},  {"_D", "deleted"},  {"_Q", "?"},
                 {"", "?"},              {"x_T", "?"}};
    for (const auto& c : cases)
        EXPECT_EQ(FolderRows::rsWhySnap(QLatin1String(c.suffix)), QLatin1String(c.text)) << c.suffix;
}

TEST(FolderRows, ADesignRowShowsItsCreationTime)
{
    const FolderRows::Design row =
        FolderRows::designRow(QStringLiteral("Kayak1"), QDateTime(QDate(2011, 3, 5), QTime(14, 32, 10)));
    EXPECT_EQ(row.dateTime, QStringLiteral("2011-03-05 14:32:10"));
    EXPECT_EQ(row.date, QStringLiteral("Mar 05, 2011"));
    EXPECT_EQ(row.time, QStringLiteral("02:32 PM"));
    EXPECT_EQ(FolderRows::designRow(QStringLiteral("A"), QDateTime(QDate(2011, 3, 5), QTime(12, 5))).time,
              QStringLiteral("12:05 PM"));
    EXPECT_EQ(FolderRows::designRow(QStringLiteral("A"), QDateTime(QDate(2011, 3, 5), QTime(0, 40))).time,
              QStringLiteral("00:40 AM"));
}

// Newest first across month folders; in a run of equal dates or folders
// only the first row shows them in the normal colour.
TEST(FolderRows, SnapshotsComeNewestFirstWithRepeatsMarked)
{
    QTemporaryDir folder;
    const auto put = [&](const char* month, const char* file) {
        QDir(folder.path()).mkpath(QLatin1String(month));
        QFile f(QDir(folder.path()).filePath(QLatin1String(month) + QLatin1Char('/') + QLatin1String(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    put("1102Feb", "110228_2359Kayak_C");
    put("1103Mar", "110305_0901Kayak_T");
    put("1103Mar", "110305_1432RazivEvoza_T");
    put("1103Mar", "110306_1000Kayak_X");
    QDir(folder.path()).mkpath(QStringLiteral("1103Mar/inner"));
    put(".", "110307_0000Loose_T");

    const QList<FolderRows::Snapshot> rows = FolderRows::snapshots(folder.path());
    ASSERT_EQ(rows.size(), 4);
    const char* files[] = {"110306_1000Kayak_X", "110305_1432RazivEvoza_T", "110305_0901Kayak_T", "110228_2359Kayak_C"};
    const bool greyDate[] = {false, false, true, false};
    const bool greyFolder[] = {false, true, true, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].file, QLatin1String(files[i]));
        EXPECT_EQ(rows[i].greyDate, greyDate[i]) << i;
        EXPECT_EQ(rows[i].greyFolder, greyFolder[i]) << i;
    }
}
