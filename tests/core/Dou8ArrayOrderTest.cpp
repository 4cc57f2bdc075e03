/*
 * Checks the Dou8Array operations that order, copy, search and remove rows or columns. Containers
 * are built by the Dou8Rows helpers, where keyed rows hold key * 10 + column, so a cell that lands
 * in the wrong row or column shows in the text that of() returns. A ScriptedDialogService collects
 * the messages raised while it lives, and LogCapture does the same for the log. Most operations
 * are therefore judged twice: by the rows they leave, and by whether they reported a bad argument
 * or stayed silent.
 */
#include "Dou8ArrayForTests.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

using namespace Dou8Rows;

TEST(Dou8ArrayOrder, SortMovesWholeRowsByHalvingGaps)
{
    ScriptedDialogService dialogs;
    Dou8Array empty;
    empty.sort();
    EXPECT_EQ(empty.uBound(), -1);

    // A, B, C, D keyed 2, 2, 1, 9: the two rows of key 2 end reversed.
    Dou8Array a = dou8({withKey(2, 1), withKey(2, 2), withKey(1, 3), withKey(9, 4)});
    // With four rows the first gap is 2: A (key 2) and C (key 1) change places, giving C, B, A, D.
    // At gap 1 nothing is out of order, so B stays ahead of A. The sort is not stable, and this
    // expectation fixes which order equal keys end in.
    a.sort();
    EXPECT_EQ(of(a), QStringList({"1,3,3,3,3,3,3,3", "2,2,2,2,2,2,2,2", "2,1,1,1,1,1,1,1", "9,4,4,4,4,4,4,4"}));

    // Column 1 holds key * 10 + 1, so key -1 sorts as -9 and comes first. Comparing full row texts
    // shows that the other seven columns travelled with it.
    Dou8Array b = keyedRows({5, -1, 3, 0, 4, 2});
    b.sort();
    EXPECT_EQ(of(b), QStringList({keyedText(-1), keyedText(0), keyedText(2), keyedText(3), keyedText(4),
                                  keyedText(5)}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(Dou8ArrayOrder, SwapAndReverseExchangeWholeRows)
{
    ScriptedDialogService dialogs;
    Dou8Array a = keyedRows({0, 1, 2, 3});
    // Swapping a row with itself must leave it intact.
    a.swap(2, 2);
    EXPECT_EQ(keys(a), QList<double>({1, 11, 21, 31}));
    a.swap(0, 3);
    EXPECT_EQ(of(a), QStringList({keyedText(3), keyedText(1), keyedText(2), keyedText(0)}));
    a.reverse();
    EXPECT_EQ(of(a), QStringList({keyedText(0), keyedText(2), keyedText(1), keyedText(3)}));

    Dou8Array five = keyedRows({0, 1, 2, 3, 4});
    // An odd count leaves the middle row, key 2, where it is.
    five.reverse();
    EXPECT_EQ(of(five), QStringList({keyedText(4), keyedText(3), keyedText(2), keyedText(1), keyedText(0)}));

    Dou8Array empty;
    empty.reverse();
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    LogCapture log;
    // The last row index is 3, so 4 is refused. The box gets the four-line block, the log gets a
    // single line, and neither row is touched.
    a.swap(1, 4);
    EXPECT_EQ(dialogs.messages, QStringList({block("swap")}));
    EXPECT_EQ(LogCapture::lines(), QStringList({"Exception - Dou8Array.swap"}));
    EXPECT_EQ(of(a), QStringList({keyedText(0), keyedText(2), keyedText(1), keyedText(3)}));
}

TEST(Dou8ArrayOrder, PutMeInOrderMovesOneRowOneWay)
{
    struct Case {
        QList<double> keys;
        int index;
        int result;
        QList<double> after;
    };
    // In the first case 9 passes 4 and 5 and ends at index 4, which is the result. An equal
    // neighbour does not move the row, so the second 3 stays at index 2. In the third case 2 has a
    // larger row before it and a smaller one after it; it moves towards row 0 and stops there, so
    // one call need not leave the container sorted.
    const Case cases[] = {
        {{1, 2, 9, 4, 5}, 2, 4, {1, 2, 4, 5, 9}},
        {{1, 3, 3}, 2, 2, {1, 3, 3}},
        {{5, 2, 1}, 1, 0, {2, 5, 1}},  // down first, and not up again
        {{7}, 0, 0, {7}},
        {{9, 1, 2}, 0, 2, {1, 2, 9}},
        {{1, 2, 0}, 2, 0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ScriptedDialogService dialogs;
        Dou8Array a;
        for (double k : c.keys)
            appendRow(a, withKey(k, k));
        // The return value is the row's new index, or its old one if it did not move.
        EXPECT_EQ(a.putMeInOrder(c.index), c.result);
        EXPECT_EQ(keys(a), c.after);
        // Each row was filled with its key in every column, so columns 1 and 8 can differ only if
        // a row was split in the move.
        for (int r = 0; r <= a.uBound(); ++r)
            EXPECT_EQ(a.get8(r), a.get1(r)) << "rows move whole";
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

TEST(Dou8ArrayOrder, PutMeInOrderOfNoRowFailsWithoutMoving)
{
    const QString text = QStringLiteral("Exception - CLASS: Dou8Array * METHOD: putMeInOrder");
    // One index lies before the first row and one past the last; both take the same failure path,
    // which writes the same text to the box and the log.
    for (int index : {-1, 5}) {
        ScriptedDialogService dialogs;
        LogCapture log;
        Dou8Array a = keyedRows({3, 1, 2});
        // The failure answer is no row index, so no caller takes it for row 0.
        EXPECT_LT(a.putMeInOrder(index), -1);
        EXPECT_EQ(dialogs.messages, QStringList({text}));
        EXPECT_EQ(LogCapture::lines(), QStringList({text}));
        EXPECT_EQ(keys(a), QList<double>({31, 11, 21}));
    }
}

TEST(Dou8ArrayOrder, CopyIntoMeFillsOneColumnForTheRowsBothHave)
{
    ScriptedDialogService dialogs;
    Dou8Array a = keyedRows({0, 1, 2, 3, 4});
    // Two values reach rows 0 and 1 only; row 2 keeps 23, its keyed value in column 3.
    a.copyIntoMe(3, {-1, -2});
    EXPECT_EQ(a.get3(0), -1);
    EXPECT_EQ(a.get3(1), -2);
    EXPECT_EQ(a.get3(2), 23);
    // Seven values for five rows: the last two are dropped and the container does not grow.
    a.copyIntoMe(3, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(a.uBound(), 4);
    for (int r = 0; r <= 4; ++r)
        EXPECT_EQ(a.get3(r), r + 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    const QStringList before = of(a);
    // Columns are numbered 1 to 8, so 0 and 9 are the nearest bad values. Each call reports once
    // and writes nothing.
    a.copyIntoMe(0, {9});
    a.copyIntoMe(9, {9});
    EXPECT_EQ(dialogs.messages, QStringList(2, "copyIntoMe passed a <which> value that is out of bounds"));
    EXPECT_EQ(of(a), before);
}

TEST(Dou8ArrayOrder, CopyToInternalChecksDestinationThenSource)
{
    struct Case {
        int destination;
        int source;
        QStringList messages;
    };
    const QString destination = QStringLiteral("Dou8Array:copyToInternal passed a <destination> that is out of range");
    const QString source = QStringLiteral("Dou8Array:copyToInternal passed a <source> that is out of range");
    // Equal numbers end the call before any range check, so 9 and 9 pass in silence. When both
    // numbers are bad and differ, as with 0 and 9, only the destination is reported.
    const Case cases[] = {{4, 4, {}}, {9, 9, {}}, {0, 3, {destination}}, {3, 9, {source}}, {0, 9, {destination}}};
    for (const Case& c : cases) {
        ScriptedDialogService dialogs;
        Dou8Array a = keyedRows({1, 2});
        a.copyToInternal(c.destination, c.source);
        EXPECT_EQ(dialogs.messages, c.messages);
        EXPECT_EQ(of(a), QStringList({keyedText(1), keyedText(2)}));
    }

    ScriptedDialogService dialogs;
    Dou8Array a = keyedRows({1, 2});
    // The destination comes first: column 8 takes column 2's values, 12 and 22, and column 2 keeps
    // its own.
    a.copyToInternal(8, 2);
    EXPECT_EQ(of(a), QStringList({"11,12,13,14,15,16,17,12", "21,22,23,24,25,26,27,22"}));
    a.copyToInternal(1, 7);
    EXPECT_EQ(of(a), QStringList({"17,12,13,14,15,16,17,12", "27,22,23,24,25,26,27,22"}));
}

TEST(Dou8ArrayOrder, AppendAnotherToMeAddsTheOthersRows)
{
    ScriptedDialogService dialogs;
    Dou8Array a = keyedRows({1, 2});
    // The names differ so that an append which also took over the other container's name would
    // show.
    a.sNameForDebug = QStringLiteral("mine");
    Dou8Array b = keyedRows({3, 4, 5});
    b.sNameForDebug = QStringLiteral("other");
    a.appendAnotherToMe(b);
    EXPECT_EQ(of(a), QStringList({keyedText(1), keyedText(2), keyedText(3), keyedText(4), keyedText(5)}));
    EXPECT_EQ(of(b), QStringList({keyedText(3), keyedText(4), keyedText(5)}));
    EXPECT_EQ(a.sNameForDebug, QStringLiteral("mine"));

    Dou8Array c = keyedRows({1});
    c.appendAnotherToMe(Dou8Array());
    EXPECT_EQ(of(c), QStringList({keyedText(1)}));
    Dou8Array d;
    d.appendAnotherToMe(b);
    EXPECT_EQ(of(d), of(b));

    Dou8Array e = keyedRows({1, 2});
    // Appending a container to itself must double it once. The number of rows to add has to be
    // fixed before the first is added, or the end would keep moving away from the loop.
    e.appendAnotherToMe(e);
    EXPECT_EQ(of(e), QStringList({keyedText(1), keyedText(2), keyedText(1), keyedText(2)}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(Dou8ArrayOrder, CopiesOfAnotherContainerOverwriteRowsInPlace)
{
    ScriptedDialogService dialogs;
    Dou8Array five = keyedRows({0, 1, 2, 3, 4});
    // The receiver keeps its own row count: three rows overwrite the first three of five, and rows
    // 3 and 4 stay as they were.
    five.copyAnotherDifferentSizeIntoMe(keyedRows({7, 8, 9}));
    EXPECT_EQ(of(five), QStringList({keyedText(7), keyedText(8), keyedText(9), keyedText(3), keyedText(4)}));
    Dou8Array three = keyedRows({0, 1, 2});
    // Here the source is longer, and its rows with keys 8 and 9 have no place to go.
    three.copyAnotherDifferentSizeIntoMe(keyedRows({5, 6, 7, 8, 9}));
    EXPECT_EQ(of(three), QStringList({keyedText(5), keyedText(6), keyedText(7)}));
    Dou8Array empty;
    empty.copyAnotherDifferentSizeIntoMe(three);
    EXPECT_EQ(empty.uBound(), -1);

    Dou8Array four = keyedRows({0, 1, 2, 3});
    four.copyAnotherIntoMe(keyedRows({5, 6, 7, 8}));
    EXPECT_EQ(of(four), QStringList({keyedText(5), keyedText(6), keyedText(7), keyedText(8)}));
    // Two empty containers count as the same size, so this raises no message.
    Dou8Array(-1).copyAnotherIntoMe(Dou8Array());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Unlike the different-size copy, this one demands equal counts and refuses outright, without
    // copying the four rows that would fit.
    four.copyAnotherIntoMe(keyedRows({0, 1, 2, 3, 4}));
    EXPECT_EQ(dialogs.messages, QStringList({"CopyAnotherIntoMe passed a Dou8Array of a different size."}));
    EXPECT_EQ(of(four), QStringList({keyedText(5), keyedText(6), keyedText(7), keyedText(8)}));
}

TEST(Dou8ArrayOrder, SameAsMeFindsTheLowestOtherRowInOneColumn)
{
    ScriptedDialogService dialogs;
    Dou8Array a = keyedRows({0, 1, 2, 3, 4, 5, 6});
    a.set3(4, 2.5);
    a.set3(1, 2.5000009);
    a.set3(6, 2.4999995);
    a.set2(0, 2.5);  // another column does not count
    // Rows 1 and 6 both lie within a millionth of row 4's 2.5. Row 1 wins because the search
    // starts at row 0, not at the given row, and row 4 itself is skipped.
    EXPECT_EQ(a.sameAsMe(3, 4), 1);
    a.set3(1, 2.500001);  // a difference of 0.000001 is no match
    EXPECT_EQ(a.sameAsMe(3, 4), 6);
    a.set3(6, 0);
    EXPECT_EQ(a.sameAsMe(3, 4), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    const QString range = QStringLiteral("Dou8Array.sameAsMe passed an index out of range");
    const QString column = QStringLiteral("Dou8Array.sameAsMepassed an out of bounds value for <which> array");
    EXPECT_EQ(a.sameAsMe(3, -1), -1);
    EXPECT_EQ(a.sameAsMe(3, 7), -1);
    // Both arguments are bad here, and the message is the one for the index, so the index is
    // checked before the column.
    EXPECT_EQ(Dou8Array().sameAsMe(0, 0), -1);
    EXPECT_EQ(a.sameAsMe(0, 2), -1);
    EXPECT_EQ(a.sameAsMe(9, 2), -1);
    EXPECT_EQ(dialogs.messages, QStringList({range, range, range, column, column}));
}

TEST(Dou8ArrayOrder, RemoveAdjacentSameValueWhichKeepsTheLaterRow)
{
    ScriptedDialogService dialogs;
    Dou8Array a = dou8({withKey(1.0, 0), withKey(1.000004, 1), withKey(2.0, 2), withKey(2.0, 3), withKey(3.0, 4)});
    // The first two rows differ by 0.000004 and count as equal, a wider tolerance than the
    // millionth used by sameAsMe. In each pair the earlier row goes, which is why tags 1 and 3
    // remain.
    a.removeAdjacentSameValueWhich(1);
    EXPECT_EQ(of(a), QStringList({"1.000004,1,1,1,1,1,1,1", "2,3,3,3,3,3,3,3", "3,4,4,4,4,4,4,4"}));

    // The survivor of a run is compared with the row before it.
    Dou8Array b = dou8({withKey(0, 0), withKey(0.000006, 1), withKey(0.000012, 2)});
    // Work runs from the last row back: 0.000012 and 0.000006 match, so the middle row goes, and
    // 0.000012 is then too far from 0 to match. Working from the front would leave one row.
    b.removeAdjacentSameValueWhich(1);
    EXPECT_EQ(keys(b), QList<double>({0, 0.000012}));

    // Another column decides when asked.
    Dou8Array c = keyedRows({1, 2, 3});
    // Rows 1 and 2 now agree in column 6 but not in column 1, so row 1 goes only because column 6
    // is asked for.
    c.set6(1, c.get6(2));
    c.removeAdjacentSameValueWhich(6);
    EXPECT_EQ(keys(c), QList<double>({11, 31}));

    // A bad column number is ignored without a message here, unlike in sameAsMe.
    for (int which : {0, 9}) {
        Dou8Array d = dou8({withKey(1, 0), withKey(1, 1)});
        d.removeAdjacentSameValueWhich(which);
        EXPECT_EQ(d.uBound(), 1);
    }
    Dou8Array one = keyedRows({1});
    one.removeAdjacentSameValueWhich(1);
    EXPECT_EQ(one.uBound(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(Dou8ArrayOrder, RemoveAdjacentSameValueNeedsAllEightColumns)
{
    ScriptedDialogService dialogs;
    Dou8Array a = dou8({{1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8.5}, {1, 2, 3, 4, 5, 6, 7, 8.5000001}});
    // The last two rows differ by 0.0000001 in column 8 and match, so the later one is kept. The
    // first row agrees in seven columns but is 0.5 away in the eighth, and stays.
    a.removeAdjacentSameValue();
    EXPECT_EQ(of(a), QStringList({"1,2,3,4,5,6,7,8", "1,2,3,4,5,6,7,8.5000001"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(Dou8ArrayOrder, RemoveTooBigValueDropsEveryRowAboveTheLimit)
{
    ScriptedDialogService dialogs;
    Dou8Array a = dou8({{0, 3, 0, 0, 0, 0, 0, 0},
                        {1, 12, 0, 0, 0, 0, 0, 0},
                        {2, 10.000005, 0, 0, 0, 0, 0, 0},
                        {3, 10.00002, 0, 0, 0, 0, 0, 0},
                        {4, -5, 0, 0, 0, 0, 0, 0}});
    // The limit has a small tolerance: 10.000005 stays, while 10.00002 and 12 go.
    a.removeTooBigValue(2, 10.0);
    EXPECT_EQ(keys(a), QList<double>({0, 2, 4}));
    Dou8Array empty;
    empty.removeTooBigValue(2, 10.0);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Every value left in column 2 exceeds -100, so a call that went on after its report would
    // empty the container.
    a.removeTooBigValue(9, -100);
    EXPECT_EQ(dialogs.messages,
              QStringList({"Dou8Array.removeTooBigValuepassed an out of bounds value for <which> array"}));
    EXPECT_EQ(keys(a), QList<double>({0, 2, 4}));
}

TEST(Dou8ArrayOrder, SearchesFindTheFirstRowWithinAMillionth)
{
    ScriptedDialogService dialogs;
    Dou8Array a = keyedRows({0, 1, 2, 3, 4, 5, 6, 7});
    a.set7(3, 0.5);
    a.set7(7, 0.5000005);
    a.set8(5, 0.5);
    EXPECT_EQ(a.hasThisValue_ar7(0.5), 3);
    EXPECT_EQ(a.hasThisValue_ar8(0.5), 5);
    EXPECT_EQ(a.hasThisValue(0.5, 7), 3);
    EXPECT_EQ(a.hasThisValue(0.5, 8), 5);
    a.set7(3, 0.4999985);  // more than a millionth away: no match
    EXPECT_EQ(a.hasThisValue_ar7(0.5), 7);

    using Search = int (Dou8Array::*)(double) const;
    // The pointers stand in column order, so searches[which - 1] belongs to column which and must
    // agree with the numbered calls above.
    const Search searches[] = {&Dou8Array::hasThisValue_ar1, &Dou8Array::hasThisValue_ar2,
                               &Dou8Array::hasThisValue_ar3, &Dou8Array::hasThisValue_ar4,
                               &Dou8Array::hasThisValue_ar5, &Dou8Array::hasThisValue_ar6,
                               &Dou8Array::hasThisValue_ar7, &Dou8Array::hasThisValue_ar8};
    for (int which = 1; which <= 8; ++which) {
        SCOPED_TRACE(which);
        // Row 6 holds 60 + which in its column. The inner parentheses are needed because a call
        // binds tighter than the .* operator.
        EXPECT_EQ((a.*searches[which - 1])(60 + which), 6);
        EXPECT_EQ((a.*searches[which - 1])(60.5 + which), -1);
        EXPECT_EQ((Dou8Array().*searches[which - 1])(0), -1);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // 61 does stand in column 1 of row 6, so -1 comes from the refused column. The next call shows
    // that the column is checked even when there are no rows to search.
    EXPECT_EQ(a.hasThisValue(61, 0), -1);
    EXPECT_EQ(Dou8Array().hasThisValue(0, 9), -1);
    EXPECT_EQ(dialogs.messages, QStringList(2, "Dou8Array:hasThisValue passed an invalid value for which"));
}

TEST(Dou8ArrayOrder, DeleteAnArrayShiftsTheLaterColumnsLeft)
{
    ScriptedDialogService dialogs;
    Dou8Array a = keyedRows({1, 2});
    a.sNameForDebug = QStringLiteral("comb");
    // Columns 2 to 8 move down by one and column 8 is filled with 0, while the number of rows and
    // the name stay.
    a.deleteAnArrayAndFillGap(1);
    EXPECT_EQ(of(a), QStringList({"12,13,14,15,16,17,18,0", "22,23,24,25,26,27,28,0"}));
    EXPECT_EQ(a.sNameForDebug, QStringLiteral("comb"));

    Dou8Array b = keyedRows({1});
    b.deleteAnArrayAndFillGap(5);
    EXPECT_EQ(of(b), QStringList({"11,12,13,14,16,17,18,0"}));
    // Column 8 is already 0 after the first deletion, so deleting it again changes nothing.
    b.deleteAnArrayAndFillGap(8);
    EXPECT_EQ(of(b), QStringList({"11,12,13,14,16,17,18,0"}));
    Dou8Array c = keyedRows({1});
    c.deleteAnArrayAndFillGap(8);
    EXPECT_EQ(of(c), QStringList({"11,12,13,14,15,16,17,0"}));
    // Numbers outside 1 to 8 leave the cells alone and, as the last check shows, raise no message.
    for (int which : {0, 9, -1}) {
        c.deleteAnArrayAndFillGap(which);
        EXPECT_EQ(of(c), QStringList({"11,12,13,14,15,16,17,0"}));
    }
    Dou8Array empty;
    empty.deleteAnArrayAndFillGap(3);
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
