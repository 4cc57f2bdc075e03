/*
 * Checks the debug dumps that the record containers write as text files: the file name, the lines,
 * and what happens when the folder or the file cannot be made. The fixture empties the debug
 * folder around each test, and onlyDump reads back the single file expected there. A test that
 * dumps several times calls SetUp again in between, because onlyDump accepts exactly one file. The
 * last test needs no folder and follows the sequence of DumpLetterPair by itself.
 */
#include "RecordRowsForTests.h"

#include "core/AppFolders.h"
#include "core/CheckedFailure.h"
#include "core/DumpLetterPair.h"
#include "core/general/DateText.h"

#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace RecordRows;

namespace {

// Each test starts with an empty debug folder under the temporary home.
class RecordDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two removals are needed because the path may hold either kind of entry: QFile::remove
        // takes away a plain file left by blockTheFolder, and removeRecursively takes away a
        // folder with its contents.
        QFile::remove(debugPath());
        QDir(debugPath()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(AppFolders::debugFolder()));
        // A path outside the temporary home ends the set-up with a fatal failure, so the test body
        // does not run and writes no dump there.
        ASSERT_TRUE(debugPath().startsWith(TestEnvironment::home()));
    }

    void TearDown() override
    {
        QFile::remove(debugPath());
        QDir(debugPath()).removeRecursively();
    }

    // Built from the data folder without asking for the debug folder, so the fixture can name the
    // place whether a folder, a plain file or nothing stands there.
    static QString debugPath() { return QDir(AppFolders::dataFolder()).filePath(QStringLiteral("DeBug")); }

    // Only plain files are listed, sorted by name; the folders that one test puts in the way of
    // the dumps do not count.
    static QStringList files() { return QDir(debugPath()).entryList(QDir::Files, QDir::Name); }

    // The lines of the one dump file; its name in `name`.
    static QStringList onlyDump(QString* name = nullptr)
    {
        const QStringList all = files();
        // With no file or several, the names found are reported, `name` stays as it was and the
        // result is empty.
        if (all.size() != 1) {
            ADD_FAILURE() << "dump files: " << all.join(QStringLiteral(", ")).toStdString();
            return {};
        }
        if (name)
            *name = all.first();
        return linesOf(all.first());
    }

    static QStringList linesOf(const QString& fileName)
    {
        QFile file(QDir(debugPath()).filePath(fileName));
        // The marker takes the place of the content, so a file that cannot be opened shows up
        // plainly in the comparison.
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<unreadable>")};
        // Splitting \"a\\nb\\n\" gives a, b and an empty piece. That last piece proves the closing
        // line end and is dropped, so callers compare only real lines. split gives at least one
        // piece even for an empty file, so last() has something to read.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.last(), QString()) << "the last line ends with a line end";
        lines.removeLast();
        return lines;
    }

    // Makes the debug folder impossible: a plain file stands in its place.
    static void blockTheFolder()
    {
        // The folder must go first, since a file cannot be opened for writing under the name of a
        // folder. Opening the blocker creates it, and it stays on disk until the next clean-up.
        QDir(debugPath()).removeRecursively();
        QFile blocker(debugPath());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    static const QRegularExpression stamp;
};

// Six digits, an underscore and six digits make 13 characters, which is why the tests read the
// rest of a file name from position 13.
const QRegularExpression RecordDump::stamp(QStringLiteral("^\\d{6}_\\d{6}"));

}  // namespace

TEST_F(RecordDump, TwoIntArrayWritesTheDocumentedLayout)
{
    TwoIntArray volumes = twoInt({{0, 0}, {5, 120}, {-5, 7}});
    volumes.sNameForDebug = QStringLiteral("Volumes At Various Waterlines");
    volumes.diskAllDebug();
    QString name;
    EXPECT_EQ(onlyDump(&name), QStringList({"TwoIntArray", "Volumes At Various Waterlines",
                                            "index\tInteger1\tInteger2", "0\t0\t0", "1\t5\t120", "2\t-5\t7"}));
    EXPECT_TRUE(stamp.match(name).hasMatch()) << name.toStdString();
    // The name is cut so that the whole file name has 35 characters: 13 for the stamp, 9 for the
    // tag and 13 left for the text, whose spaces become underscores. The second line of the file
    // keeps the name in full.
    EXPECT_EQ(name.mid(13), QStringLiteral("_2IntAry_Volumes_At_Va"));
}

TEST_F(RecordDump, AnEmptyContainerWritesItsHeaderAlone)
{
    // Without a name the second line is blank and the file name ends with the tag.
    TwoIntArray().diskAllDebug();
    QString name;
    EXPECT_EQ(onlyDump(&name), QStringList({"TwoIntArray", "", "index\tInteger1\tInteger2"}));
    EXPECT_TRUE(name.endsWith(QStringLiteral("_2IntAry_")));

    // Removes the dump just read, so that the next one is again the only file.
    SetUp();
    Int2Array().diskAllDebugMessage(QStringLiteral("note"), QStringLiteral("A"), QStringLiteral("B"));
    EXPECT_EQ(onlyDump(), QStringList({"Int2Array", "", "note", "index\tInt1\tInt2", "index\tA\tB"}));

    SetUp();
    Dou4Array().diskAllDebug();
    EXPECT_EQ(onlyDump(), QStringList({"Dou4Array", "", "index\tDou1\tDou2\tDou3\tDou4"}));
}

TEST_F(RecordDump, Int2ArrayLimitedDumpStopsAtTheLastRowWanted)
{
    const Int2Array tweak = int2({{0, 40}, {2500, -30}, {5000, 40}});
    struct Case {
        int n;
        int rows;
    };
    // The argument is the last row wanted, not a count: 0 writes one row and 1 writes two. 9 stops
    // at the three rows that exist, and -1 writes none.
    for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 3}, Case{9, 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.n);
        SetUp();
        tweak.diskAllDebugLimited(c.n);
        // The three leading lines are the class name, the blank name and the header; they stay
        // even when no row follows.
        const QStringList expected =
            QStringList({"Int2Array", "", "index\tInt1\tInt2", "0\t0\t40", "1\t2500\t-30", "2\t5000\t40"})
                .mid(0, 3 + c.rows);
        EXPECT_EQ(onlyDump(), expected);
    }
}

TEST_F(RecordDump, Int2ArrayMessageDumpAddsTheNoteAndSecondHeader)
{
    Int2Array tweak = int2({{0, 40}, {5000, 40}});
    tweak.sNameForDebug = QStringLiteral("rock");
    tweak.diskAllDebugMessage(QStringLiteral("after the drag"), QStringLiteral("Station"), QStringLiteral("Height"));
    QString name;
    EXPECT_EQ(onlyDump(&name), QStringList({"Int2Array", "rock", "after the drag", "index\tInt1\tInt2",
                                            "index\tStation\tHeight", "0\t0\t40", "1\t5000\t40"}));
    EXPECT_EQ(name.mid(13), QStringLiteral("_Int2Array_rock"));
}

TEST_F(RecordDump, TextDumpsKeepTextsAndTakeALetterPairEach)
{
    Str1Int1Array store = strInt({{"Length", 5000}, {"tab\there", -1}});
    // The colon, the spaces and the slash each become an underscore in the file name, giving
    // now__a_b_c. With the stamp, the letter pair and the tag that would be 36 characters, so the
    // last one is cut.
    store.sNameForDebug = QStringLiteral("now: a/b c");
    store.diskAllDebug();
    // The second dump may fall within the same second as the first, so the stamp alone could not
    // keep the two files apart.
    store.diskAllDebug();
    const QStringList names = files();
    ASSERT_EQ(names.size(), 2);
    for (const QString& name : names) {
        EXPECT_EQ(name.size(), 35);
        EXPECT_TRUE(name.mid(15).startsWith(QStringLiteral("_StrIntAry_now__a_b"))) << name.toStdString();
        EXPECT_EQ(linesOf(name), QStringList({"Str1Int1Array", "now: a/b c", "index\tString1\tInteger2",
                                              "0\tLength\t5000", "1\ttab\there\t-1"}));
    }
    // The letter pair sits at positions 13 and 14, straight after the stamp.
    EXPECT_NE(names[0].mid(13, 2), names[1].mid(13, 2));

    SetUp();
    // The line end inside the cell is written as it is, so this row takes up two lines of the
    // file.
    str2({{"Name", "Tutor"}, {"DesignNote", "two\nlines"}}).diskAllDebug();
    QString name;
    EXPECT_EQ(onlyDump(&name), QStringList({"Str2Array", "", "index\tString1\tString2", "0\tName\tTutor",
                                            "1\tDesignNote\ttwo", "lines"}));
    EXPECT_EQ(name.mid(15), QStringLiteral("_StrStrAry_"));
}

TEST_F(RecordDump, DoubleDumpsUseTheirPatterns)
{
    // The pattern pads to five digits before the point and keeps four after it; 123456.78 has six
    // and loses none.
    Dou2Array points = dou2({{123456.78, -0.5}, {3.5, 2}});
    points.sNameForDebug = QStringLiteral("a name longer than seventeen characters");
    points.diskAllDebug();
    QString name;
    EXPECT_EQ(onlyDump(&name), QStringList({"Dou2Array", "a name longer than seventeen characters",
                                            "index\tDou1\tDou2", "0\t123456.7800\t-00000.5000",
                                            "1\t00003.5000\t00002.0000"}));
    // The short tag leaves more room here: 13 for the stamp and 5 for the tag leave 17 characters
    // of the name.
    EXPECT_EQ(name.size(), 35);
    EXPECT_EQ(name.mid(13), QStringLiteral("_D2A_a_name_longer_tha"));

    SetUp();
    // Three heading lines and row 0 make four.
    points.diskAllDebugLimited(0);
    EXPECT_EQ(onlyDump().size(), 4);

    SetUp();
    Dou4Array controls;
    controls.append(1.125, -2, 3, 4);
    // The plain dump of Dou4Array writes eight decimals, while the dump with a message below
    // writes four.
    controls.diskAllDebug();
    EXPECT_EQ(onlyDump().last(), QStringLiteral("0\t00001.12500000\t-00002.00000000\t00003.00000000\t00004.00000000"));
    SetUp();
    controls.diskAllDebugMessage(QStringLiteral("n"), QStringLiteral("lx"), QStringLiteral("ly"),
                                 QStringLiteral("rx"), QStringLiteral("ry"));
    EXPECT_EQ(onlyDump(), QStringList({"Dou4Array", "", "n", "index\tDou1\tDou2\tDou3\tDou4",
                                       "index\tlx\tly\trx\try", "0\t00001.1250\t-00002.0000\t00003.0000\t00004.0000"}));
}

// Without a debug folder each member answers in its own way, and no dump is
// written anywhere else.
TEST_F(RecordDump, AMissingFolderBeepsReportsOrPassesOn)
{
    blockTheFolder();
    ScriptedDialogService dialogs;
    const Int2Array tweak = int2({{1, 2}});
    tweak.diskAllDebug();
    tweak.diskAllDebugMessage(QStringLiteral("n"), QStringLiteral("a"), QStringLiteral("b"));
    Dou2Array().diskAllDebug();
    Dou4Array().diskAllDebug();
    // One beep for each of the four dumps above, and no box.
    EXPECT_EQ(dialogs.beeps, 4);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The limited dump answers with a box instead of a beep.
    tweak.diskAllDebugLimited(5);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: Int2Array diskAllDebugLimited"}));

    dialogs.messages.clear();
    // The two text containers pass over the missing folder without a sign, while TwoIntArray
    // throws to its caller.
    EXPECT_NO_THROW(Str1Int1Array().diskAllDebug());
    EXPECT_NO_THROW(Str2Array().diskAllDebug());
    EXPECT_THROW(TwoIntArray().diskAllDebug(), CheckedFailure);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.beeps, 4);
}

// A dump file that cannot be written is a failure, reported or passed on.
TEST_F(RecordDump, AnUnwritableFileIsAFailure)
{
    // Folders stand where this second's and the next seconds' files would go.
    const QDateTime now = QDateTime::currentDateTime();
    // File names carry the time to the second, so five consecutive seconds are blocked in case the
    // clock moves on before the dumps run.
    for (int s = 0; s < 5; ++s) {
        const QString at = GeneralMethods::rsAlphaDateTime(4, now.addSecs(s));
        // The containers dumped below have no name, so their file names end with the tag and meet
        // these folders exactly.
        for (const char* tag : {"_Int2Array_", "_2IntAry_", "_D2A_"})
            QDir(debugPath()).mkpath(at + QLatin1String(tag));
    }
    ScriptedDialogService dialogs;
    int2({{1, 2}}).diskAllDebug();
    dou2({{1, 2}}).diskAllDebug();
    // TwoIntArray passes the failure on, where the other two catch it and show a box.
    EXPECT_THROW(twoInt({{1, 2}}).diskAllDebug(), CheckedFailure);
    EXPECT_EQ(dialogs.messages,
              QStringList({"Exception: Int2Array diskAllDebug", "Exception: Dou2Array diskAllDebug"}));
    EXPECT_TRUE(files().isEmpty());
}

TEST(DumpLetterPair, RunsThroughTheCapitalsFirst)
{
    DumpLetterPair pair;
    QStringList pairs;
    // The first letter runs fastest: after 26 pairs the second letter moves on, so index 26 is Ab.
    // 26 * 26 = 676 pairs exist, and the 677th starts again at Aa.
    for (int k = 1; k <= 677; ++k)
        pairs << pair.next();
    EXPECT_EQ(pairs[0], QStringLiteral("Aa"));
    EXPECT_EQ(pairs[1], QStringLiteral("Ba"));
    EXPECT_EQ(pairs[25], QStringLiteral("Za"));
    EXPECT_EQ(pairs[26], QStringLiteral("Ab"));
    EXPECT_EQ(pairs[675], QStringLiteral("Zz"));
    EXPECT_EQ(pairs[676], QStringLiteral("Aa"));
}
