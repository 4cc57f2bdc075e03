/*
 * Pins the exact text a Dou8Array puts into message boxes and into its dump files. The display
 * tests put a ScriptedDialogService in scope, call the display methods and compare the recorded
 * boxes with lines built by the local helpers. The dump tests run in a fixture that empties the
 * debug folder, call a dump method and read the resulting file back, checking its name as well as
 * its lines. Because most of them expect a single file, the folder has to be emptied again before
 * a second dump in the same test.
 */
#include "Dou8ArrayForTests.h"

#include "core/AppFolders.h"

#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace Dou8Rows;

namespace {

// A value has five digits, a point and four decimals. A minus sign comes in addition to the five
// digits, so -2 takes eleven characters where 1.5 takes ten.
const QString lineOfOneHalf =
    QStringLiteral("00001.5000  -00002.0000  00003.0000  00004.0000  00005.0000  00006.0000  00007.0000  00008.0000");
const QString fieldsOfOneHalf = QStringLiteral(
    "00001.5000\t-00002.0000\t00003.0000\t00004.0000\t00005.0000\t00006.0000\t00007.0000\t00008.0000");
const QString header = QStringLiteral("index\tDou1\tDou2\tDou3\tDou4\tDou5\tDou6\tDou7\tDou8");

// Rows 0 to n - 1, row r holding r + 1 in every column.
Dou8Array counted(int n)
{
    Dou8Array a;
    for (int r = 0; r < n; ++r)
        a.append(r + 1, r + 1, r + 1, r + 1, r + 1, r + 1, r + 1, r + 1);
    return a;
}

// Correct for r from 0 to 8 only, since one digit is put behind four fixed zeros: r = 4 gives
// 00005.0000, while r = 9 would give 000010.0000, a digit too many.
QString countedLine(int r)
{
    QStringList cells(8, QStringLiteral("0000%1.0000").arg(r + 1));
    return cells.join(QStringLiteral("  "));
}

// The text of one box listing several rows. The last row ends with a carriage return too, as the
// listings of displayAll, displayFirst, displayLast and displayMid do.
QString countedList(std::initializer_list<int> rows)
{
    QString text;
    for (int r : rows)
        text += countedLine(r) + QLatin1Char('\r');
    return text;
}

}  // namespace

TEST(Dou8ArrayDisplay, ARowLineHasEightPaddedValuesAndTwoBlanksBetween)
{
    ScriptedDialogService dialogs;
    Dou8Array a = dou8({{1.5, -2, 3, 4, 5, 6, 7, 8}});
    a.displayAll();
    a.displayOneAfterAnother(1);
    a.displayMid(0, 0);
    // The listings close even a single row with a carriage return; displayOneAfterAnother, with
    // one box per row, adds none.
    EXPECT_EQ(dialogs.messages, QStringList({lineOfOneHalf + "\r", lineOfOneHalf, lineOfOneHalf + "\r"}));
}

TEST(Dou8ArrayDisplay, EachDisplayShowsItsRange)
{
    // The shown list has one entry per box, so an empty list means that no box appears at all,
    // which is not the same as a box with empty text.
    struct Case {
        const char* what;
        std::function<void(const Dou8Array&)> act;
        QStringList shown;
    };
    // With five rows the last index is 4. displayFirst takes a count, but displayLast(2) starts at
    // index 4 - 2 = 2 and so lists three rows. displayMid pulls its bounds into 0 to 4: -3 to 100
    // lists everything, 10 to 20 lists row 4, and a start behind the end, 3 to 1, lists row 1
    // alone.
    const Case cases[] = {
        {"all", [](const Dou8Array& a) { a.displayAll(); }, {countedList({0, 1, 2, 3, 4})}},
        {"first 2", [](const Dou8Array& a) { a.displayFirst(2); }, {countedList({0, 1})}},
        {"first 9", [](const Dou8Array& a) { a.displayFirst(9); }, {countedList({0, 1, 2, 3, 4})}},
        {"first 0", [](const Dou8Array& a) { a.displayFirst(0); }, {}},
        {"first -1", [](const Dou8Array& a) { a.displayFirst(-1); }, {}},
        {"last 2", [](const Dou8Array& a) { a.displayLast(2); }, {countedList({2, 3, 4})}},
        {"last 9", [](const Dou8Array& a) { a.displayLast(9); }, {countedList({0, 1, 2, 3, 4})}},
        {"last 0", [](const Dou8Array& a) { a.displayLast(0); }, {}},
        {"one after another 3", [](const Dou8Array& a) { a.displayOneAfterAnother(3); },
         {countedLine(0), countedLine(1), countedLine(2)}},
        {"one after another 0", [](const Dou8Array& a) { a.displayOneAfterAnother(0); }, {}},
        {"mid -3 to 100", [](const Dou8Array& a) { a.displayMid(-3, 100); }, {countedList({0, 1, 2, 3, 4})}},
        {"mid 3 to 1", [](const Dou8Array& a) { a.displayMid(3, 1); }, {countedList({1})}},
        {"mid 10 to 20", [](const Dou8Array& a) { a.displayMid(10, 20); }, {countedList({4})}},
    };
    const Dou8Array five = counted(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        c.act(five);
        EXPECT_EQ(dialogs.messages, c.shown);
    }

    // Asking for three boxes from two rows stops after the second row, with no empty box and no
    // failure.
    ScriptedDialogService dialogs;
    counted(2).displayOneAfterAnother(3);
    EXPECT_EQ(dialogs.messages, QStringList({countedLine(0), countedLine(1)}));
}

TEST(Dou8ArrayDisplay, AnEmptyContainerShowsEmptyBoxesOrItsNotice)
{
    ScriptedDialogService dialogs;
    const Dou8Array empty;
    empty.displayAll();
    empty.displayFirst(1);
    empty.displayLast(1);
    empty.displayOneAfterAnother(1);
    // Four calls give three boxes: the notice from displayAll, then an empty box each from
    // displayFirst and displayLast. displayOneAfterAnother shows no box, as there is no row to
    // show.
    EXPECT_EQ(dialogs.messages, QStringList({"No data in the Dou8Array", "", ""}));

    // displayMid has no row to list: a failure, and no listing.
    dialogs.messages.clear();
    LogCapture log;
    empty.displayMid(0, 3);
    // An end of -1 fails even though there are three rows. Only a start below 0 is pulled up to
    // the first row.
    counted(3).displayMid(0, -1);
    EXPECT_EQ(dialogs.messages, QStringList(2, block("displayMid")));
    EXPECT_EQ(LogCapture::lines(), QStringList(2, "Exception - Dou8Array.displayMid"));
}

namespace {

// Each test starts with an empty debug folder under the temporary home.
class Dou8ArrayDump : public ::testing::Test {
protected:
    // The path may hold a plain file or a folder, and each of the two removals deals with one of
    // them. Tests also call this themselves to clear the folder between two dumps.
    void SetUp() override
    {
        QFile::remove(debugPath());
        QDir(debugPath()).removeRecursively();
        // When gtest runs SetUp, a fatal failure here keeps the test body from running. Called
        // from within a body, it merely returns and the body goes on.
        ASSERT_TRUE(QDir().mkpath(AppFolders::debugFolder()));
        ASSERT_TRUE(debugPath().startsWith(TestEnvironment::home()));
    }

    // Removes a plain file of that name as well, because one test puts such a file where the
    // folder belongs.
    void TearDown() override
    {
        QFile::remove(debugPath());
        QDir(debugPath()).removeRecursively();
    }

    static QString debugPath() { return QDir(AppFolders::dataFolder()).filePath(QStringLiteral("DeBug")); }

    // Gives an empty list when the folder is missing. Name order need not be the order of writing,
    // since the letter pair in a name can wrap from Zz to Aa.
    static QStringList files() { return QDir(debugPath()).entryList(QDir::Files, QDir::Name); }

    // A count other than one is recorded as a failure but does not end the test: the result is
    // then empty and name keeps its old value. Callers that index into the lines therefore assert
    // the size first.
    static QStringList onlyDump(QString* name = nullptr)
    {
        const QStringList all = files();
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
        // An unreadable file yields a marker line, so the caller's comparison fails with a telling
        // text.
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<unreadable>")};
        // Text ending in a line end splits into one empty piece too many: "a\\nb\\n" gives a, b
        // and an empty string. That last piece is checked and then dropped, leaving only real
        // lines.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        EXPECT_EQ(lines.last(), QString()) << "the last line ends with a line end";
        lines.removeLast();
        return lines;
    }

    // The letter pair of the stamp that follows the pair.
    static QString nextPair(const QString& pair)
    {
        QChar capital = pair[0];
        // The small letter moves first and carries into the capital: Ab gives Ac, Az gives Ba, and
        // Zz starts over at Aa.
        QChar small = QChar(pair[1].unicode() + 1);
        if (small > QLatin1Char('z')) {
            small = QLatin1Char('a');
            capital = QChar(capital.unicode() + 1);
            if (capital > QLatin1Char('Z'))
                capital = QLatin1Char('A');
        }
        return QString(capital) + small;
    }
};

}  // namespace

TEST_F(Dou8ArrayDump, FullDumpWritesHeaderAndRowLines)
{
    Dou8Array a = keyedRows({0, 1});
    appendRow(a, {1.5, -2, 3, 4, 5, 6, 7, 8});
    a.sNameForDebug = QStringLiteral("hull / deck: 1");
    a.diskAllDebug();
    QString name;
    const QStringList lines = onlyDump(&name);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines.mid(0, 3), QStringList({"Dou8Array", "hull / deck: 1", header}));
    EXPECT_EQ(lines[3], QStringLiteral("0\t00001.0000\t00002.0000\t00003.0000\t00004.0000\t00005.0000\t00006.0000\t"
                                       "00007.0000\t00008.0000"));
    EXPECT_EQ(lines[5], QStringLiteral("2\t") + fieldsOfOneHalf);
    // Blank, slash and colon each become one underscore in the file name, so " / " turns into
    // three and ": " into two. The second line inside the file keeps the name unchanged.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6}_\\d{6}[A-Z][a-z]_D8A_hull___deck__1$"))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
}

TEST_F(Dou8ArrayDump, EmptyContainersWriteTheHeaderLinesAlone)
{
    Dou8Array().diskAllDebug();
    QString name;
    EXPECT_EQ(onlyDump(&name), QStringList({"Dou8Array", "", header}));
    // Six digits, an underscore and six digits make 13, the letter pair makes 15, and _D8A_ brings
    // it to 20 with nothing after it.
    EXPECT_EQ(name.size(), 20);
    EXPECT_TRUE(name.endsWith(QStringLiteral("_D8A_")));

    // Clears the first dump away; otherwise onlyDump would find two files and fail.
    SetUp();
    Dou8Array().diskAllDebugMessage(QString(), "a", "b", "c", "d", "e", "f", "g", "h");
    // An empty message still takes up its own line, so the header moves from the third line to the
    // fourth. This form's file name has no letter pair.
    EXPECT_EQ(onlyDump(&name), QStringList({"Dou8Array", "", "", header, "index\ta\tb\tc\td\te\tf\tg\th"}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{6}_\\d{6}_Dou8Array_$")).match(name).hasMatch())
        << name.toStdString();
}

TEST_F(Dou8ArrayDump, MessageDumpAddsTheMessageAndTheCallersTitles)
{
    Dou8Array a = dou8({{1.5, -2, 3, 4, 5, 6, 7, 8}});
    a.sNameForDebug = QStringLiteral("curvature comb of the rocker");
    a.diskAllDebugMessage(QStringLiteral("after the drag"), "x", "y", "cx", "cy", "hx", "hy", "r", "d");
    QString name;
    EXPECT_EQ(onlyDump(&name), QStringList({"Dou8Array", "curvature comb of the rocker", "after the drag", header,
                                            "index\tx\ty\tcx\tcy\thx\thy\tr\td", "0\t" + fieldsOfOneHalf}));
    // The name is shortened until the whole file name has 35 characters: 13 for the digits, 11 for
    // _Dou8Array_, and 11 left for the name. In the shorter _D8A_ form below, 15 + 5 leaves 15.
    EXPECT_EQ(name.size(), 35);
    EXPECT_EQ(name.mid(13), QStringLiteral("_Dou8Array_curvature_c"));

    SetUp();
    a.diskAllDebug();
    onlyDump(&name);
    EXPECT_EQ(name.size(), 35);
    EXPECT_EQ(name.mid(15), QStringLiteral("_D8A_curvature_comb_"));
}

TEST_F(Dou8ArrayDump, LimitedDumpStopsAtTheLastRowWanted)
{
    struct Case {
        int rows;
        int n;
        int written;
    };
    // n is the index of the last row wanted, not a count: n = 2 writes rows 0, 1 and 2 out of ten,
    // but just two when there are only two. With -1, or without rows, the three heading lines
    // stand alone.
    for (const Case& c : {Case{10, 2, 3}, Case{2, 2, 2}, Case{10, -1, 0}, Case{0, 3, 0}}) {
        SCOPED_TRACE(c.n);
        SetUp();
        Dou8Array a = counted(c.rows);
        a.sNameForDebug = QStringLiteral("a name of 20 letters");
        a.diskAllDebugLimited(c.n);
        QString name;
        const QStringList lines = onlyDump(&name);
        ASSERT_EQ(lines.size(), 3 + c.written);
        EXPECT_EQ(lines.mid(0, 3), QStringList({"Dou8Array", "a name of 20 letters", header}));
        for (int r = 0; r < c.written; ++r)
            EXPECT_TRUE(lines[3 + r].startsWith(QString::number(r) + QLatin1Char('\t')));
        // Eleven characters of the name fit, so the cut falls between the 2 and the 0 of "20".
        EXPECT_EQ(name.mid(13), QStringLiteral("_Dou8Array_a_name_of_2"));
    }
}

TEST_F(Dou8ArrayDump, DumpsOfOneSecondKeepApartByTheirLetterPairs)
{
    const Dou8Array a = counted(1);
    a.diskAllDebug();
    a.diskAllDebug();
    a.diskAllDebug();
    const QStringList names = files();
    ASSERT_EQ(names.size(), 3);
    QSet<QString> pairs;
    // The pair follows the 13 characters of digits and underscore. Three distinct pairs are
    // needed, as the digits alone may be equal for dumps made within one second.
    for (const QString& name : names)
        pairs.insert(name.mid(13, 2));
    ASSERT_EQ(pairs.size(), 3);
    // The three pairs follow one another, whatever pair the run had reached.
    int starts = 0;
    // Only the first of three successive pairs has both its followers in the set. For Zy, Zz and
    // Aa, Zy counts, while Zz lacks Ab and Aa lacks Ab, so the sum is 1 even across the wrap.
    for (const QString& p : pairs)
        starts += pairs.contains(nextPair(p)) && pairs.contains(nextPair(nextPair(p)));
    EXPECT_EQ(starts, 1);
}

TEST_F(Dou8ArrayDump, AnExistingFolderAndItsFilesAreLeftAsTheyWere)
{
    QFile keep(QDir(debugPath()).filePath(QStringLiteral("earlier")));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();
    // The dump has to add its file beside the earlier one, which makes two; the content is read
    // back to show that the earlier file was not rewritten.
    counted(1).diskAllDebug();
    EXPECT_EQ(files().size(), 2);
    ASSERT_TRUE(keep.open(QIODevice::ReadOnly));
    EXPECT_EQ(keep.readAll(), QByteArray("kept"));
}

TEST_F(Dou8ArrayDump, AFolderThatCannotBeMadeIsReportedByEachDump)
{
    QDir(debugPath()).removeRecursively();
    // Opening and closing creates an empty plain file under the folder's name, so the folder
    // cannot be created there.
    QFile blocker(debugPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ScriptedDialogService dialogs;
    LogCapture log;
    const Dou8Array a = counted(2);
    a.diskAllDebug();
    a.diskAllDebugMessage("m", "1", "2", "3", "4", "5", "6", "7", "8");
    a.diskAllDebugLimited(1);
    const QString full = QStringLiteral("Exception - CLASS: Dou8Array * METHOD: diskAllDebug");
    // diskAllDebug uses one and the same line for box and log. The other two show the four-line
    // block but log a short line, so the two lists differ after their first entry.
    EXPECT_EQ(dialogs.messages, QStringList({full, block("diskAllDebugMessage"), block("diskAllDebugLimited")}));
    EXPECT_EQ(LogCapture::lines(), QStringList({full, "Exception - Dou8Array.diskAllDebugMessage",
                                                "Exception - Dou8Array.diskAllDebugLimited"}));
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(of(a).size(), 2);
}
