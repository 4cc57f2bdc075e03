/*
 * Exercises three table classes whose rows hold a fixed set of numbers, through the values they
 * give back, the message boxes they raise and the debug files they write. ScriptedDialogService
 * collects the boxes in order, so each expected list also fixes the order of the calls before it.
 * Reading an invalid cell adds a message too, so the lists are compared after such reads. The dump
 * tests share one folder on disk, which their fixture empties before and after each test.
 */
#include "core/AppFolders.h"
#include "core/EightDoubleArray.h"
#include "core/OneIntFiveDou.h"
#include "core/ThreeDoubleArray.h"

#include "support/ScriptedDialogService.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// uBound() is the index of the last row, not a count, hence the inclusive loop.
QList<double> column1(const EightDoubleArray& a)
{
    QList<double> c;
    for (int r = 0; r <= a.uBound(); ++r)
        c.append(a.get1(r));
    return c;
}

// Columns c1 to c8 hold the column number in every row.
EightDoubleArray numberedColumns(int lastRow)
{
    // The constructor takes the last row's index as well, so 90 makes 91 rows.
    EightDoubleArray a(lastRow);
    for (int r = 0; r <= lastRow; ++r)
        a.set(r, 1, 2, 3, 4, 5, 6, 7, 8);
    return a;
}

// Returns the lines of the only file in the debug folder and puts its name in name. With no file
// or several, the test fails, the result is empty and name stays as it was.
QStringList dumpLines(QString& name)
{
    const QStringList all = QDir(AppFolders::debugFolder()).entryList(QDir::Files);
    if (all.size() != 1) {
        ADD_FAILURE() << "dump files: " << all.join(", ").toStdString();
        return {};
    }
    name = all.first();
    QFile file(QDir(AppFolders::debugFolder()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // The text ends with a newline, so the split leaves an empty last item: "a\nb\n" gives "a",
    // "b" and "".
    lines.removeLast();
    return lines;
}

class AnalysisRecordDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(AppFolders::debugFolder()).removeRecursively();
        // The folder was just removed whole, so it has to be made again before a dump can be
        // written.
        ASSERT_TRUE(QDir().mkpath(AppFolders::debugFolder()));
        ASSERT_TRUE(AppFolders::debugFolder().startsWith(TestEnvironment::home()));
    }
    void TearDown() override { QDir(AppFolders::debugFolder()).removeRecursively(); }
};

// Deleting column 3 moves columns 4 to 8 one place left, and column 8 keeps its value, so 8 stands
// twice. A 0 drops the first column. Column 8 has nothing to its right and becomes 0, while 9 and
// -1 change nothing.
TEST(EightDoubleArray, DeletingAColumnShiftsTheLaterOnesLeft)
{
    for (const auto& [k, expected] : std::vector<std::pair<int, QList<double>>>{
             {3, {1, 2, 4, 5, 6, 7, 8, 8}}, {0, {2, 3, 4, 5, 6, 7, 8, 8}}, {8, {1, 2, 3, 4, 5, 6, 7, 0}},
             {9, {1, 2, 3, 4, 5, 6, 7, 8}}, {-1, {1, 2, 3, 4, 5, 6, 7, 8}}}) {
        EightDoubleArray a = numberedColumns(90);
        a.DeleteAnArrayAndFillGap(k);
        // The first row and the last alike.
        for (const int r : {0, 90}) {
            const QList<double> row{a.get1(r), a.get2(r), a.get3(r), a.get4(r),
                                    a.get5(r), a.get6(r), a.get7(r), a.get8(r)};
            EXPECT_EQ(row, expected) << k << " row " << r;
        }
        EXPECT_EQ(a.uBound(), 90);
    }
}

TEST(EightDoubleArray, RowOperationsKeepWholeRowsAndReportInTheirWords)
{
    ScriptedDialogService dialogs;
    EightDoubleArray a(2);
    for (int r = 0; r <= 2; ++r)
        a.set(r, r, 10 + r, 0, 0, 0, 0, 0, 80 + r);
    // Inserting at row 0 pushes the others down, so the 80 that stood in row 0 is found in row 1.
    a.insert(0, 9, 19, 0, 0, 0, 0, 0, 89);
    EXPECT_EQ(column1(a), QList<double>({9, 0, 1, 2}));
    EXPECT_EQ(a.get8(1), 80);
    // The sort goes by column 1, ascending, and moves whole rows: the 19 set beside the 9 ends in
    // row 3 with it.
    a.sort();
    EXPECT_EQ(column1(a), QList<double>({0, 1, 2, 9}));
    EXPECT_EQ(a.get2(3), 19);
    a.reverse();
    EXPECT_EQ(column1(a), QList<double>({9, 2, 1, 0}));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // After the insert the last row is 3, so row 4 is the first one out of range.
    a.set(4, 1, 2, 3, 4, 5, 6, 7, 8);
    a.set1(4, 1);
    // The column comes first and the row second. Column 3 with row 4 is reported under "set3",
    // while columns 0 and 9 are ignored without a message.
    a.setSpecifiedArray(3, 4, 1);
    a.setSpecifiedArray(0, 0, 1);
    a.setSpecifiedArray(9, 0, 1);
    a.swap(0, 4);
    EXPECT_EQ(a.get4(4), -99999);
    EXPECT_EQ(EightDoubleArray().get1(0), -99999);
    EXPECT_EQ(dialogs.messages,
              QStringList({"Exception:EightDoubleArray:set", "Exception:EightDoubleArray:set1",
                           "Exception:EightDoubleArray:set3", "Exception:EightDoubleArray:swap", "Exception:Dou8:get4",
                           "Exception:Dou8:get1"}));
    EXPECT_EQ(column1(a), QList<double>({9, 2, 1, 0}));
}

TEST(EightDoubleArray, CopiesAndDisplays)
{
    ScriptedDialogService dialogs;
    EightDoubleArray a = numberedColumns(2);
    // Column 2 takes the values of column 5.
    a.CopyInternally(2, 5);
    // The list fills column 4 from the top. It has two values for three rows, so row 2 keeps its
    // 4.
    a.CopyIntoMe(4, {12.4, -7.2});
    a.CopyIntoMe(9, {1});
    EXPECT_EQ(a.get2(2), 5);
    EXPECT_EQ(a.get4(2), 4);
    // Limits beyond the table are cut to it and all three rows appear in one box, whereas 5 and 1
    // show row 1 alone. An empty table opens no box.
    a.displayMid(-5, 100);
    a.displayMid(5, 1);
    EightDoubleArray().displayMid(0, 3);
    EightDoubleArray().displayOneAfterAnother();
    EXPECT_EQ(dialogs.messages, QStringList({"1  5  3  12  5  6  7  8\r1  5  3  -7  5  6  7  8\r1  5  3  4  5  6  7  8\r",
                                             "1  5  3  -7  5  6  7  8\r"}));
}

// One box per row, first to last, each with the row's line: the eight values
// as whole numbers, two spaces apart, ended by a carriage return.
TEST(EightDoubleArray, OneBoxPerRowEachWithItsLine)
{
    ScriptedDialogService dialogs;
    EightDoubleArray a(1);
    // The values are rounded, not cut off: -45.6 shows as -46.
    a.set(0, 12.4, -7.2, 3, 1000, -45.6, 0, 7, 8);
    a.set(1, 1, 2, 3, 4, 5, 6, 7, 8);
    a.displayOneAfterAnother();
    EXPECT_EQ(dialogs.messages, QStringList({"12  -7  3  1000  -46  0  7  8\r", "1  2  3  4  5  6  7  8\r"}));
}

TEST_F(AnalysisRecordDump, EightColumnDumpsCarryTheRunMarker)
{
    EightDoubleArray a(0);
    a.set(0, 2.6, -1.2, 14, 5.2, 7, 8, 9, 10.6);
    QStringList markers;
    for (int i = 0; i < 27; ++i) {
        a.diskAllDebug();
        QString name;
        const QStringList lines = dumpLines(name);
        // The two characters from position 13 of the file name are the run marker.
        markers.append(name.mid(13, 2));
        if (i == 0) {
            EXPECT_EQ(lines, QStringList({"Double8Array", "",
                                          "index\tDouble1\tDouble2\tDouble3\tDouble4\tDouble5\tDouble6\tDouble7\tDouble8",
                                          "0\t3\t-1\t14\t5\t7\t8\t9\t11"}));
        }
        // dumpLines accepts a single file, so each dump has to go before the next is written.
        QDir(AppFolders::debugFolder()).remove(name);
    }
    // The first letter advances with each dump and the second only when the first has passed Z:
    // dump 26 is "Za" and dump 27 is "Ab".
    EXPECT_EQ(markers[0], "Aa");
    EXPECT_EQ(markers[1], "Ba");
    EXPECT_EQ(markers[25], "Za");
    // The pairs wrap to "Aa" after 676, as DumpLetterPair's own test shows.
    EXPECT_EQ(markers[26], "Ab");
}

TEST(ThreeDoubleArray, SizesCopiesAndMessages)
{
    ScriptedDialogService dialogs;
    ThreeDoubleArray a(10);
    ThreeDoubleArray b(9);
    b.CopyAnotherIntoMe(a);
    EXPECT_EQ(dialogs.messages, QStringList({"CopyAnotherIntoMe passed a ThreeDoubleArray of a different size."}));
    // The last index is 10, so row 11 is out of range. This class answers an invalid read with 0,
    // not with the -99999 of the other two.
    a.Set(11, 1, 2, 3);
    EXPECT_EQ(a.Get3(11), 0);
    EXPECT_EQ(a.Get(1, 11), 0);
    EXPECT_EQ(a.Get(4, 5), 0);
    EXPECT_EQ(dialogs.messages.mid(1), QStringList({"Exception: ThreeDoubleArray Set", "Exception: ThreeDoubleArray Get3",
                                                   "Exception: ThreeDoubleArray Get"}));
    // The second value records the row each key was appended to. The three keys of 1 come from
    // rows 0, 2 and 3 but leave the sort as 0, 3, 2, so equal keys do not keep their order, and
    // the test holds that exact result.
    ThreeDoubleArray sorted;
    for (double k : {1, 2, 1, 1})
        sorted.Append(k, sorted.UBound() + 1, 0);
    sorted.Sort();
    EXPECT_EQ(QList<double>({sorted.Get2(0), sorted.Get2(1), sorted.Get2(2), sorted.Get2(3)}),
              QList<double>({0, 3, 2, 1}));
}

TEST_F(AnalysisRecordDump, OneIntFiveDouDumpsAndDisplaysItsPatterns)
{
    ScriptedDialogService dialogs;
    OneIntFiveDou a;
    a.append(7, 1.5, 3.14159, -2.25, 12.125, 99.5);
    a.diskAllDebug();
    QString name;
    const QStringList lines = dumpLines(name);
    EXPECT_EQ(name.size(), 23);
    EXPECT_TRUE(name.endsWith("_1Int5Dou_"));
    EXPECT_EQ(lines, QStringList({"OneIntFiveDou", "", "index\tInteger1\tDouble2\tDouble3\tDouble4\tDouble5\tDouble6",
                                  "0\t7\t1.5\t3.1416\t-2.25\t12.125\t99.5"}));
    // displayAll rounds to four decimals as the dump does and ends the row with a carriage return.
    // The box per row shows 3.14159 in full and has no carriage return.
    a.displayAll();
    a.displayOneAfterAnother();
    EXPECT_EQ(dialogs.messages, QStringList({"7  1.5  3.1416  -2.25  12.125  99.5\r", "7  1.5  3.14159  -2.25  12.125  99.5"}));
}

TEST(OneIntFiveDou, KeysOrderSearchAndRemove)
{
    ScriptedDialogService dialogs;
    OneIntFiveDou a;
    for (int k : {100, 200, 300, 400})
        a.append(k, k, 0, 0, 0, 0);
    // The keys are now 100, 450, 300, 400. putMeInOrder moves the changed row to its sorted place
    // and returns its new index, 3; the 200 in its second column goes with it.
    a.set1(1, 450);
    EXPECT_EQ(a.putMeInOrder(1), 3);
    EXPECT_EQ(QList<int>({a.get1(0), a.get1(1), a.get1(2), a.get1(3)}), QList<int>({100, 300, 400, 450}));
    EXPECT_EQ(a.get2(3), 200);

    OneIntFiveDou b;
    for (int k : {5, 7, 5, 9})
        b.append(k, 0, 0, 0, 0, 0);
    // The search skips the row asked about: rows 0 and 2 both hold 5 and each finds the other,
    // while the single 7 gives -1.
    EXPECT_EQ(b.sameAsMe1(2), 0);
    EXPECT_EQ(b.sameAsMe1(0), 2);
    EXPECT_EQ(b.sameAsMe1(1), -1);
    EXPECT_EQ(b.hasThisValueIn1(6), -1);
    // The limit itself stays: 7 and 9 go, both rows of 5 remain.
    b.removeTooBigValue(5);
    EXPECT_EQ(b.uBound(), 1);

    // Reversing an empty table is reported under the name of swap.
    OneIntFiveDou().reverse();
    EXPECT_EQ(a.get(7, 0), -99999);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:OneIntFiveDou:swap", "Exception: OneIntFiveDou@Get"}));
}

// Reversed, row r holds all six cells of the row that stood at u - r: every
// cell of the table is its own, so a row left in place or a column left
// behind shows.
TEST(OneIntFiveDou, ReverseTurnsEveryRowWhole)
{
    ScriptedDialogService dialogs;
    // Odd and even row counts are both covered, since an odd one has a middle row that stays in
    // place.
    for (int rows = 1; rows <= 8; ++rows) {
        SCOPED_TRACE(rows);
        OneIntFiveDou a;
        for (int r = 0; r < rows; ++r)
            a.append(10 * r + 1, 10 * r + 2.5, 10 * r + 3.25, 10 * r + 4.125, 10 * r + 5.75, 10 * r + 6.5);
        a.reverse();
        ASSERT_EQ(a.uBound(), rows - 1);
        for (int r = 0; r < rows; ++r) {
            // With three rows, row 0 must hold what row 2 held: 21, 22.5, 23.25 and so on.
            const int was = rows - 1 - r;
            EXPECT_EQ(QList<double>({double(a.get1(r)), a.get2(r), a.get3(r), a.get4(r), a.get5(r), a.get6(r)}),
                      QList<double>({10.0 * was + 1, 10.0 * was + 2.5, 10.0 * was + 3.25, 10.0 * was + 4.125,
                                     10.0 * was + 5.75, 10.0 * was + 6.5}))
                << "row " << r;
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

}  // namespace
