/*
 * Checks how a Dou8Array sizes, edits and reads its rows, and what it reports when an index is out
 * of range. Rows are built with keyed values, ten times the key plus the column number, so a value
 * in the wrong row or column shows up in the comparison. Dialog and log recorders in scope catch
 * the reports, and the failure cases also confirm that the rows stay as they were. The last test
 * calls RecordFailure directly to pin the difference between its logged and shown texts.
 */
#include "Dou8ArrayForTests.h"

#include "core/RecordFailure.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Dou8Rows;

// The argument is the highest index, not a count: 0 gives one row, 4 gives five, and -1 is empty
// just like the default. New rows hold zeros.
TEST(Dou8ArrayRows, ConstructorsSizeTheEightColumnsAlike)
{
    EXPECT_EQ(Dou8Array().uBound(), -1);
    EXPECT_EQ(Dou8Array(-1).uBound(), -1);
    EXPECT_EQ(of(Dou8Array(0)), QStringList({"0,0,0,0,0,0,0,0"}));
    const Dou8Array five(4);
    EXPECT_EQ(of(five), QStringList(5, "0,0,0,0,0,0,0,0"));
    EXPECT_TRUE(five.sNameForDebug.isEmpty());
}

TEST(Dou8ArrayRows, MyRedimKeepsDropsAddsZerosAndEmpties)
{
    ScriptedDialogService dialogs;
    Dou8Array a = keyedRows({1, 2, 3});
    // Again the highest index: going from three rows to 4 adds two zero rows behind the kept ones.
    a.myRedim(4);
    EXPECT_EQ(of(a), QStringList({keyedText(1), keyedText(2), keyedText(3), "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0"}));
    a.myRedim(0);
    EXPECT_EQ(of(a), QStringList({keyedText(1)}));
    // Every column follows, not only the first.
    EXPECT_EQ(a.get8(0), 18);
    // -1 is the regular way to empty the container, so it causes no report.
    a.myRedim(-1);
    EXPECT_EQ(a.uBound(), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Below -1 is refused and the columns keep their length.
    LogCapture log;
    Dou8Array b = keyedRows({1});
    b.myRedim(-2);
    EXPECT_EQ(dialogs.messages, QStringList({block("myRedim")}));
    EXPECT_EQ(LogCapture::lines(), QStringList({"Exception - Dou8Array.myRedim"}));
    EXPECT_EQ(of(b), QStringList({keyedText(1)}));
}

TEST(Dou8ArrayRows, AppendInsertAndRemoveMoveWholeRows)
{
    ScriptedDialogService dialogs;
    Dou8Array a;
    appendRow(a, keyed(1));
    EXPECT_EQ(of(a), QStringList({keyedText(1)}));

    Dou8Array b = keyedRows({1, 2});
    const Row r = keyed(3);
    // Index 2 is one past the last row, the highest index insert accepts.
    b.insert(2, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
    Dou8Array c = keyedRows({1, 2});
    appendRow(c, keyed(3));
    EXPECT_EQ(of(b), of(c)) << "insert at uBound + 1 appends";

    const Row first = keyed(0);
    b.insert(0, first[0], first[1], first[2], first[3], first[4], first[5], first[6], first[7]);
    EXPECT_EQ(of(b), QStringList({keyedText(0), keyedText(1), keyedText(2), keyedText(3)}));

    b.remove(3);
    EXPECT_EQ(b.uBound(), 2);
    // Removing from the middle closes the gap: keys 0, 1, 2 become 0, 2, with the later row moving
    // down in all eight columns.
    b.remove(1);
    EXPECT_EQ(of(b), QStringList({keyedText(0), keyedText(2)}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(Dou8ArrayRows, SetAndTheOneCellAccessorsReachTheirOwnColumn)
{
    ScriptedDialogService dialogs;
    Dou8Array a = keyedRows({1, 2, 3});
    a.set(1, -1, -2, -3, -4, -5, -6, -7, -8);
    EXPECT_EQ(of(a), QStringList({keyedText(1), "-1,-2,-3,-4,-5,-6,-7,-8", keyedText(3)}));

    using Getter = double (Dou8Array::*)(int) const;
    using Setter = void (Dou8Array::*)(int, double);
    // Both tables are in column order, so entry which - 1 belongs to column which, and the
    // numbered accessors can be checked against get and setSpecifiedArray.
    const Getter getters[] = {&Dou8Array::get1, &Dou8Array::get2, &Dou8Array::get3, &Dou8Array::get4,
                              &Dou8Array::get5, &Dou8Array::get6, &Dou8Array::get7, &Dou8Array::get8};
    const Setter setters[] = {&Dou8Array::set1, &Dou8Array::set2, &Dou8Array::set3, &Dou8Array::set4,
                              &Dou8Array::set5, &Dou8Array::set6, &Dou8Array::set7, &Dou8Array::set8};
    // For column 4, row 2 first reads 34, then set4 puts 104 into row 0 and setSpecifiedArray puts
    // 204 into row 2. The reads of row 2 must come before that last write. Since the values differ
    // by column, an accessor tied to another column would be noticed.
    for (int which = 1; which <= 8; ++which) {
        SCOPED_TRACE(which);
        EXPECT_EQ((a.*getters[which - 1])(2), 30 + which);
        EXPECT_EQ(a.get(which, 2), 30 + which);
        (a.*setters[which - 1])(0, 100 + which);
        EXPECT_EQ(a.get(which, 0), 100 + which);
        a.setSpecifiedArray(which, 2, 200 + which);
        EXPECT_EQ(a.get(which, 2), 200 + which);
    }
    // The writes went to rows 0 and 2, so the row between them must still hold what set gave it.
    EXPECT_EQ(of(a).at(1), QStringLiteral("-1,-2,-3,-4,-5,-6,-7,-8"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Every failure leaves the rows as they were; reads give 0.
TEST(Dou8ArrayRows, RowFaultsAreReportedInTheirOwnForm)
{
    // The logged line and the box text are kept apart because they differ for the one-cell
    // accessors.
    struct Case {
        const char* what;
        std::function<void(Dou8Array&)> act;
        QString logLine;
        QString shown;
    };
    // The whole-row methods set, insert and remove use this single line for both log and box. The
    // cell accessors log a short line and show the block.
    const auto line = [](const char* method) {
        return QStringLiteral("Exception - CLASS: Dou8Array * METHOD: %1").arg(QLatin1String(method));
    };
    // A bad row is reported under the method that detects it: setSpecifiedArray(6, ...) appears as
    // set6, whereas get(3, 7) appears as get and not as get3.
    const Case cases[] = {
        {"get1 past the end", [](Dou8Array& a) { EXPECT_EQ(a.get1(2), 0); }, "Exception - Dou8Array.get1",
         block("get1")},
        {"get5 at -1", [](Dou8Array& a) { EXPECT_EQ(a.get5(-1), 0); }, "Exception - Dou8Array.get5", block("get5")},
        {"get8 past the end", [](Dou8Array& a) { EXPECT_EQ(a.get8(2), 0); }, "Exception - Dou8Array.get8",
         block("get8")},
        {"get with a bad row", [](Dou8Array& a) { EXPECT_EQ(a.get(3, 7), 0); }, "Exception - Dou8Array.get",
         block("get")},
        {"set4", [](Dou8Array& a) { a.set4(2, 9); }, "Exception - Dou8Array.set4", block("set4")},
        {"set7", [](Dou8Array& a) { a.set7(-1, 9); }, "Exception - Dou8Array.set7", block("set7")},
        {"setSpecifiedArray reports through set6", [](Dou8Array& a) { a.setSpecifiedArray(6, 5, 9); },
         "Exception - Dou8Array.set6", block("set6")},
        {"set", [](Dou8Array& a) { a.set(2, 1, 2, 3, 4, 5, 6, 7, 8); }, line("set"), line("set")},
        {"insert beyond uBound + 1", [](Dou8Array& a) { a.insert(3, 1, 2, 3, 4, 5, 6, 7, 8); }, line("insert"),
         line("insert")},
        {"insert at -1", [](Dou8Array& a) { a.insert(-1, 1, 2, 3, 4, 5, 6, 7, 8); }, line("insert"),
         line("insert")},
        {"remove at -1", [](Dou8Array& a) { a.remove(-1); }, line("remove"), line("remove")},
        {"remove past the end", [](Dou8Array& a) { a.remove(2); }, line("remove"), line("remove")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        LogCapture log;
        // Two rows make 2 the first index past the end. That fails for get, set and remove, but
        // insert would still append there, so its case uses 3.
        Dou8Array a = keyedRows({1, 2});
        c.act(a);
        // Exactly one line and one box are expected, so a fault reported twice on its way through
        // nested calls would fail here.
        EXPECT_EQ(LogCapture::lines(), QStringList({c.logLine}));
        EXPECT_EQ(dialogs.messages, QStringList({c.shown}));
        EXPECT_EQ(of(a), QStringList({keyedText(1), keyedText(2)}));
    }
}

TEST(Dou8ArrayRows, AnEmptyContainerReportsItsFirstRead)
{
    ScriptedDialogService dialogs;
    LogCapture log;
    EXPECT_EQ(Dou8Array().get1(0), 0);
    EXPECT_EQ(LogCapture::lines(), QStringList({"Exception - Dou8Array.get1"}));
    // Written out in full instead of using block(), which ties the four-line layout to literal
    // text.
    EXPECT_EQ(dialogs.messages,
              QStringList({"--- Exception ---\nCLASS: Dou8Array\nMETHOD: get1\nDou8Array.get1"}));
}

TEST(Dou8ArrayRows, ColumnNumbersOutsideOneToEightAreNoFailureForGet)
{
    ScriptedDialogService dialogs;
    const Dou8Array a = keyedRows({1});
    for (int which : {0, 9, -1}) {
        EXPECT_EQ(a.get(which, 0), 0);
        // Row 99 does not exist, yet nothing is reported: for a column outside 1 to 8, get returns
        // 0 without complaining about the row.
        EXPECT_EQ(a.get(which, 99), 0);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());

    Dou8Array b = keyedRows({1});
    // Writing is stricter than reading: an invalid column brings up a message, and the row stays
    // unchanged.
    b.setSpecifiedArray(9, 0, 5);
    EXPECT_EQ(dialogs.messages, QStringList({"Dou8Array:setSpecifiedArray passed an invalid value for whichArray"}));
    EXPECT_EQ(of(b), QStringList({keyedText(1)}));
}

// The block form logs one line and shows four; its METHOD line may name the
// method otherwise than the fourth line does.
TEST(Dou8ArrayRows, BlockReportsLogOneLineAndShowFour)
{
    ScriptedDialogService dialogs;
    LogCapture log;
    // The fourth value names the method in the log and in the last line of the box; the optional
    // fifth replaces it in the METHOD line alone.
    RecordFailure::handle({RecordFailure::Mode::Report, RecordFailure::Form::Block, "Dou8Array",
                           "removeAdjacentSameValueWhich", "removeAdjacentSameValue"});
    // Show mode brings up the box without logging, which is why two calls leave two boxes but one
    // log line. Without a fifth value, both places in the box use the same method name.
    RecordFailure::handle({RecordFailure::Mode::Show, RecordFailure::Form::Block, "Dou8Array", "get5"});
    EXPECT_EQ(LogCapture::lines(), QStringList({"Exception - Dou8Array.removeAdjacentSameValueWhich"}));
    EXPECT_EQ(dialogs.messages,
              QStringList({"--- Exception ---\nCLASS: Dou8Array\nMETHOD: removeAdjacentSameValue\n"
                           "Dou8Array.removeAdjacentSameValueWhich",
                           block("get5")}));
}
