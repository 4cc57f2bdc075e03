/*
 * Checks the text that the two-, three- and four-column single arrays write to dump files and show
 * in message boxes. The dump tests share a fixture that empties the debug folder around each test
 * and reads back the one file a dump should leave. Where a dump is meant to fail, folders or a
 * plain file stand in its way, and the beeps and messages are compared instead. The display tests
 * read no files, only the messages a scripted dialog service collects.
 */
#include "core/AppFolders.h"
#include "core/Sing3Array.h"
#include "core/Sing4Array.h"
#include "core/TwoSingleArray.h"
#include "core/general/DateText.h"
#include "geometry/PolyXS.h"

#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test starts with an empty debug folder under the temporary home.
class SingleArrayDump : public ::testing::Test {
protected:
    // Also called in the middle of a test, between two dumps, because onlyDump accepts just one
    // file in the folder.
    void SetUp() override
    {
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        ASSERT_TRUE(folder().startsWith(TestEnvironment::home()));
    }
    void TearDown() override { QDir(folder()).removeRecursively(); }

    static QString folder() { return AppFolders::debugFolder(); }

    // Returns the lines of the folder's single file and puts the file's name in name. No file, or
    // more than one, fails the test and gives an empty list, with name left as it was.
    static QStringList onlyDump(QString& name)
    {
        const QStringList all = QDir(folder()).entryList(QDir::Files);
        if (all.size() != 1) {
            ADD_FAILURE() << "dump files: " << all.join(", ").toStdString();
            return {};
        }
        name = all.first();
        QFile file(QDir(folder()).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
        // A dump ends in a newline, so split leaves an empty last piece that is no line of the
        // dump.
        lines.removeLast();
        return lines;
    }
};

TEST_F(SingleArrayDump, FlatPolygonDumpIsNamedAfterItsPolygon)
{
    PolyXS p;
    // An upper bound of 7 means rows 0 to 7. Eight rows after three heading lines make the 11
    // lines expected below, and row 7 is lines[10].
    p.rFlat.emplace(7);
    p.rFlat->set(7, 1234.5678f, 12.25f, -3.75f, 100);
    p.Disk_iFlat();
    QString name;
    const QStringList lines = onlyDump(name);
    EXPECT_TRUE(QRegularExpression("^\\d{6}_\\d{6}_Sing4Array_The_flat_p$").match(name).hasMatch()) << name.toStdString();
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"Sing4Array", "The flat polygon kayak", "index\tSing1\tSing2\tSing3\tSing4"}));
    // The nearest single value to 1234.5678 is about 1234.567749, which prints as 1234.5677 with
    // four decimals.
    EXPECT_EQ(lines[10], "7\t01234.5677\t00012.2500\t-00003.7500\t00100.0000");
}

TEST_F(SingleArrayDump, MessageAndLimitedDumpsAddTheirLines)
{
    Sing3Array a(9);
    a.sNameForDebug = "hull a:b/c";
    a.diskAllDebugLimited(5);
    QString name;
    // The limit is a row index, not a count: 5 writes rows 0 to 5, six lines after the three
    // headings.
    EXPECT_EQ(onlyDump(name).size(), 3 + 6);
    EXPECT_TRUE(name.endsWith("_Sing3Array_hull_a_b_c")) << name.toStdString();
    SetUp();
    // A default array has no rows, so this dump ends with the given labels as a second heading
    // line.
    Sing3Array().diskAllDebugMessage("", "x", "y", "z");
    EXPECT_EQ(onlyDump(name), QStringList({"Sing3Array", "", "", "index\tSing1\tSing2\tSing3", "index\tx\ty\tz"}));
    SetUp();
    TwoSingleArray two(7);
    two.set(7, 12.6f, -3.4f);
    ScriptedDialogService dialogs;
    two.DiskAllDebug();
    // The two-column dump rounds to whole numbers: 12.6 is written as 13 and -3.4 as -3.
    EXPECT_EQ(onlyDump(name).last(), "7\t13\t-3");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_TRUE(name.endsWith("_2SinAry_"));
}

// The two-column dump tells a file it cannot make and returns to its caller.
TEST_F(SingleArrayDump, TwoSingleDumpWithoutItsFileSaysSo)
{
    // Folders stand where this second's and the next seconds' files would go.
    const QDateTime now = QDateTime::currentDateTime();
    // The file name carries the time of the dump to the second, so five seconds in a row are
    // blocked in case the dump starts a little after now.
    for (int s = 0; s < 5; ++s)
        ASSERT_TRUE(QDir(folder()).mkpath(GeneralMethods::rsAlphaDateTime(4, now.addSecs(s)) + "_2SinAry_"));
    ScriptedDialogService dialogs;
    TwoSingleArray two(1);
    two.set(1, 12.6f, -3.4f);
    EXPECT_NO_THROW(two.DiskAllDebug());
    EXPECT_EQ(dialogs.messages, QStringList{"Nil File:  tos"});
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

// With a file where the debug folder belongs the three- and four-column
// dumps sound the beep and write nothing, the two-column dump says the
// folder is missing; the limited dump does not look and fails where it would
// write.
TEST_F(SingleArrayDump, WithoutItsFolderADumpBeepsOrFails)
{
    const QString where = QDir::cleanPath(folder());
    QDir(where).removeRecursively();
    QFile blocker(where);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << where.toStdString();
    blocker.close();
    Sing3Array three(2);
    three.set(2, 1.5f, 2.5f, 3.5f);
    Sing4Array four(1);
    four.set(1, 1.5f, 2.5f, 3.5f, 4);
    TwoSingleArray two(1);
    two.set(1, 12.6f, -3.4f);
    const struct {
        const char* name;
        std::function<void()> dump;
        int beeps;
        QStringList messages;
    } dumps[] = {
        {"Sing3Array.diskAllDebug", [&] { three.diskAllDebug(); }, 1, {}},
        {"Sing3Array.diskAllDebugMessage", [&] { three.diskAllDebugMessage("n", "a", "b", "c"); }, 1, {}},
        {"Sing4Array.diskAllDebug", [&] { four.diskAllDebug(); }, 1, {}},
        {"Sing4Array.diskAllDebugMessage", [&] { four.diskAllDebugMessage("n", "a", "b", "c", "d"); }, 1, {}},
        {"Sing3Array.diskAllDebugLimited", [&] { three.diskAllDebugLimited(1); }, 0,
         {"Exception: Sing3Array diskAllDebugLimited"}},
        {"TwoSingleArray.DiskAllDebug", [&] { two.DiskAllDebug(); }, 0, {"Nil Folder:  DeBug"}},
    };
    for (const auto& d : dumps) {
        SCOPED_TRACE(d.name);
        // A new service for each dump keeps its beeps and messages apart from those of the dumps
        // before it.
        ScriptedDialogService dialogs;
        EXPECT_NO_THROW(d.dump());
        EXPECT_EQ(dialogs.beeps, d.beeps);
        EXPECT_EQ(dialogs.messages, d.messages);
        EXPECT_TRUE(QFileInfo(where).isFile());
    }
    // TearDown clears a folder, not a plain file. Left in place, the blocker would keep the next
    // SetUp from making the folder.
    QFile::remove(where);
}

TEST(SingleArrayDisplay, RowsReadInEachClassesMask)
{
    ScriptedDialogService dialogs;
    TwoSingleArray two;
    two.append(1234.5678f, -12.25f);
    two.display();
    two.displayAll();
    Sing3Array three;
    three.displayAll();
    three.append(1234.5678f, 12.5f, -3);
    // An argument of 0 still shows the last row, because it says how many rows to go back from
    // there.
    three.displayLast(0);
    Sing4Array four;
    four.displayAll();
    four.append(1.75f, 2.25f, -7.6f, 100);
    four.displayFirst(3);
    EXPECT_EQ(dialogs.messages, QStringList({"1235  -12", "1234.568  -0012.250\r", "No data in the Sing3Array",
                                             "01234.5677  00012.5000  -00003.0000\r", "No data in the Sing4Array",
                                             "2  2  -8  100\r"}));
}

TEST(SingleArrayDisplay, GrowingAndRangedBoxes)
{
    ScriptedDialogService dialogs;
    Sing3Array three(2);
    three.displayOneAfterAnother();
    // Three rows give three boxes, and the last box holds all three rows, each ended by a carriage
    // return.
    ASSERT_EQ(dialogs.messages.size(), 3);
    EXPECT_EQ(dialogs.messages[2].count('\r'), 3);
    dialogs.messages.clear();
    TwoSingleArray ten(9);
    for (int r = 0; r < 10; ++r)
        ten.set(r, float(r), 0);
    // Going back 1 from the last index 9 shows rows 8 and 9. The two calls after it still open a
    // box each, with empty text.
    ten.displayLast(1);
    ten.displayFirst(0);
    ten.displayLast(-1);
    EXPECT_EQ(dialogs.messages, QStringList({"8  0\r9  0\r", "", ""}));
}

}  // namespace
