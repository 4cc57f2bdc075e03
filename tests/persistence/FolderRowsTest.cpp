#include "persistence/FolderRows.h"

#include "core/CheckedFileWrite.h"
#include "support/ChildProcess.h"
#include "support/ScriptedDialogService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(" | ")).toStdString() << ']';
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

namespace {

void putFile(const QString& folder, const QString& name)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("taken");
}

QStringList filesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

}  // namespace

// The designs folder holds whatever the user puts there: every visible file
// is a row and stays, whatever its name. Only the hidden files that saves of
// this program cut short left behind are cleared, and they are no row.
TEST(FolderRows, TheDesignsFolderListsEveryVisibleFileAndClearsOnlyItsOwnLeftovers)
{
    ScriptedDialogService dialogs;
    QTemporaryDir folder;
    const QStringList visible{QStringLiteral("2Fast"),       QStringLiteral("Kayak1.export"),
                              QStringLiteral("KillTest"),    QStringLiteral("KillTest.EDKuYi"),
                              QStringLiteral("Tern.backup"), QStringLiteral("Tern.old123"),
                              QStringLiteral("hull.png123"), QStringLiteral("notes.txt")};
    // Hidden files of the user: never rows, never cleared.
    const QStringList hidden{QStringLiteral(".Tern.backup"), QStringLiteral(".KillTest.HalvorenLT-saving-notes"),
                             QStringLiteral(".HalvorenLT-saving-Ab12Cd")};
    // What a save cut short leaves: its own file, or the one the file
    // system's save made on the way to it.
    const QStringList leftovers{QStringLiteral(".KillTest.HalvorenLT-saving-Ab12Cd"),
                                QStringLiteral(".Tern.old123.HalvorenLT-saving-x9Y8z7.Qw3rT5")};
    for (const QStringList& names : {visible, hidden, leftovers}) {
        for (const QString& name : names)
            putFile(folder.path(), name);
    }

    QStringList names;
    for (const FolderRows::Design& row : FolderRows::designs(folder.path()))
        names << row.name;
    names.sort();
    EXPECT_EQ(names, visible);
    QStringList kept = visible + hidden;
    kept.sort();
    EXPECT_EQ(filesOf(folder.path()), kept);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
}

namespace {

// The time a design row is dated by: the creation time where the file
// system keeps one, else the last change; to the second.
QString stampOf(const QString& folder, const QString& name)
{
    const QFileInfo file(QDir(folder).filePath(name));
    const QDateTime born = file.birthTime();
    return (born.isValid() ? born : file.lastModified()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

// The newest design heads the list whatever its name; designs of the same
// second follow one another by name.
TEST(FolderRows, TheDesignsComeNewestFirstThenByName)
{
    QTemporaryDir folder;
    const QString path = folder.path();
    // Two files of one second: made again in the rare case a second ended
    // between them.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QFile::remove(QDir(path).filePath(QStringLiteral("Yew")));
        QFile::remove(QDir(path).filePath(QStringLiteral("Alder")));
        putFile(path, QStringLiteral("Yew"));
        putFile(path, QStringLiteral("Alder"));
        if (stampOf(path, QStringLiteral("Yew")) == stampOf(path, QStringLiteral("Alder")))
            break;
    }
    const QString older = stampOf(path, QStringLiteral("Alder"));
    ASSERT_EQ(stampOf(path, QStringLiteral("Yew")), older);
    // The third in a later second.
    while (QDateTime::currentDateTime().addMSecs(-50).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) <= older)
        QThread::msleep(10);
    putFile(path, QStringLiteral("Birch"));
    ASSERT_GT(stampOf(path, QStringLiteral("Birch")), older);

    QStringList names;
    for (const FolderRows::Design& row : FolderRows::designs(path))
        names << row.name;
    EXPECT_EQ(names, QStringList({"Birch", "Alder", "Yew"}));
}

// A save killed while it writes leaves the design as it was, and the next
// listing shows that design alone and leaves nothing else beside it.
TEST(FolderRows, ASaveKilledWhileWritingLeavesNoRowAndNoFile)
{
    ScriptedDialogService dialogs;
    QTemporaryDir folder;
    const QString design = QDir(folder.path()).filePath(QStringLiteral("KillTest"));
    ASSERT_TRUE(CheckedFileWrite::replaceWhole(design, QByteArray(4096, 'a')).isEmpty());

    const rlim_t limit = 1024;
    // The file-size limit kills the child at the write that passes it.
    const int outcome = ChildProcess::run(
        [limit] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit noCore{0, 0};
            const rlimit size{limit, limit};
            return setrlimit(RLIMIT_CORE, &noCore) == 0 && setrlimit(RLIMIT_FSIZE, &size) == 0;
        },
        [&design] { return CheckedFileWrite::replaceWhole(design, QByteArray(8192, 'b')).isEmpty() ? 1 : 2; });
    ASSERT_EQ(outcome, -1) << "the save was not killed";

    const QList<FolderRows::Design> rows = FolderRows::designs(folder.path());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, QStringLiteral("KillTest"));
    EXPECT_EQ(filesOf(folder.path()), QStringList{QStringLiteral("KillTest")});
    QFile kept(design);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, 'a'));
}

// Fifty stray files in a month folder: the snapshots are listed, the strays
// are left out and told in one message, and every file of the user stays,
// also one whose name only begins as a snapshot's; only the hidden leftover
// of a snapshot save cut short is cleared.
TEST(FolderRows, StraySnapshotFilesAreToldOnceAndLeftOut)
{
    ScriptedDialogService dialogs;
    QTemporaryDir folder;
    const QString month = QDir(folder.path()).filePath(QStringLiteral("2612Dec"));
    putFile(month, QStringLiteral("261217_1430Tern_C"));
    putFile(month, QStringLiteral("261217_1499Tern_T"));
    putFile(month, QStringLiteral("261217_1430Tern_C.Ab12Cd"));
    putFile(month, QStringLiteral(".261217_1430Tern_C.HalvorenLT-saving-Ab12Cd"));
    for (int i = 0; i < 50; ++i)
        putFile(month, QStringLiteral("stray%1").arg(i, 2, 10, QLatin1Char('0')));
    for (const char* name : {"261317_1430Tern_C", "260017_1430Tern_C", "261200_1430Tern_C", "261217_2430Tern_C",
                             "261217-1430Tern_C", "2612a7_1430Tern_C", "261217_1430"})
        putFile(month, QLatin1String(name));

    const QList<FolderRows::Snapshot> rows = FolderRows::snapshots(folder.path());
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].file, QStringLiteral("261217_1499Tern_T"));
    EXPECT_EQ(rows[1].file, QStringLiteral("261217_1430Tern_C.Ab12Cd"));
    EXPECT_EQ(rows[2].file, QStringLiteral("261217_1430Tern_C"));
    ASSERT_EQ(dialogs.messages.size(), 1) << dialogs.messages.join("|").toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("2612Dec/260017_1430Tern_C")));
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral(" and 52 more")));
    EXPECT_TRUE(filesOf(month).contains(QStringLiteral("261217_1430Tern_C.Ab12Cd")));
    EXPECT_FALSE(filesOf(month).contains(QStringLiteral(".261217_1430Tern_C.HalvorenLT-saving-Ab12Cd")));
    EXPECT_EQ(filesOf(month).size(), 60);
}

// A snapshot's file name starts with its stamp: six digits of the date, an
// underscore and four of the time, a real month, day and hour among them,
// and a name of at least two characters after it.
TEST(FolderRows, ASnapshotNameStartsWithAStampOfDigits)
{
    const struct {
        const char* file;
        bool snapshot;
    } cases[] = {
        {"110305_1432RazivEvoza_T", true}, {"110305_1432_T", true},     {"11a305_1432RazivEvoza_T", false},
        {"110305_14x2RazivEvoza_T", false}, {"110305-1432RazivEvoza_T", false}, {"111305_1432RazivEvoza_T", false},
        {"110332_1432RazivEvoza_T", false}, {"110305_2432RazivEvoza_T", false}, {"110305_1432_", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderRows::isSnapshotName(QString::fromLatin1(c.file)), c.snapshot) << c.file;
}
