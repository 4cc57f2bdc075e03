/*
 * Checks the behaviour that the six record containers share: sizing, inserting and removing,
 * reading and writing cells, swapping and reversing. The helper `of` turns a container into one
 * text per row with the cells joined by commas, so whole lists can be compared at once. The
 * members differ in how they answer a bad index: with a box, a box and a log line, silence, or a
 * CheckedFailure. Many of the cases pin which member answers in which way, down to the spacing of
 * the text.
 */
#include "RecordRowsForTests.h"

#include "core/CheckedFailure.h"
#include "core/RecordFailure.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>

using namespace RecordRows;

TEST(RecordFamily, NewContainersAreEmptyAndTheSizingConstructorGivesEmptyCells)
{
    // An empty container has the upper bound -1, one less than its size of 0.
    EXPECT_EQ(Str1Int1Array().uBound(), -1);
    EXPECT_EQ(Str1Int1Array().size(), 0);
    EXPECT_EQ(Str2Array().size(), 0);
    EXPECT_EQ(TwoIntArray().UBound(), -1);
    EXPECT_EQ(Int2Array().uBound(), -1);
    EXPECT_EQ(Dou2Array().numElement(), 0);
    EXPECT_EQ(Dou4Array().uBound(), -1);

    // The constructor takes the last index, so 60 gives 61 rows, with empty text and 0 in their
    // cells.
    const Str1Int1Array store(60);
    ASSERT_EQ(store.size(), 61);
    for (int r = 0; r <= 60; ++r) {
        EXPECT_EQ(store.get1(r), QString());
        EXPECT_EQ(store.get2(r), 0);
    }
    EXPECT_EQ(of(Dou2Array(3)), QStringList({"0,0", "0,0", "0,0", "0,0"}));
    EXPECT_EQ(of(Str2Array(1)), QStringList({",", ","}));
}

TEST(RecordFamily, MyRedimKeepsDropsAndEmpties)
{
    ScriptedDialogService dialogs;
    TwoIntArray a = twoInt({{1, 10}, {2, 20}});
    // The argument is the new last index: 3 makes four rows, keeping the two that were there and
    // filling the others with zeros.
    a.myRedim(3);
    EXPECT_EQ(of(a), QStringList({"1,10", "2,20", "0,0", "0,0"}));
    a.myRedim(0);
    EXPECT_EQ(of(a), QStringList({"1,10"}));
    // -1 is the lowest value accepted and leaves no rows.
    a.myRedim(-1);
    EXPECT_EQ(a.UBound(), -1);

    Dou4Array d;
    d.myRedim(2);
    d.set(0, 1, 2, 3, 4);
    // Shrinking drops rows from the end, so the row 0 written just before survives.
    d.myRedim(0);
    EXPECT_EQ(of(d), QStringList({"1,2,3,4"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Below -1 is refused by each member's own convention.
    a.myRedim(-2);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: TwoIntArray myRedim"}));
    Str1Int1Array store;
    // The text container throws where TwoIntArray shows a box.
    EXPECT_THROW(store.myRedim(-2), CheckedFailure);
}

TEST(RecordFamily, AppendInsertAndRemoveMoveTheRows)
{
    Str1Int1Array a;
    a.append("Length", 5000);
    EXPECT_EQ(of(a), QStringList({"Length,5000"}));
    a.insert(1, "Enter", 300);  // at the row count: appends
    a.insert(0, "FormatVersion", 3);
    EXPECT_EQ(of(a), QStringList({"FormatVersion,3", "Length,5000", "Enter,300"}));
    // Removing a row closes the gap: Enter moves from row 2 to row 1.
    a.remove(1);
    EXPECT_EQ(of(a), QStringList({"FormatVersion,3", "Enter,300"}));

    Dou2Array d;
    // In an empty container 0 is the row count, so this insert appends.
    d.insert(0, 1.5, 2.5);
    d.insert(1, 3, 4);
    EXPECT_EQ(of(d), QStringList({"1.5,2.5", "3,4"}));
    // The same index works twice because the second row moves down to 0 after the first removal.
    d.remove(0);
    d.remove(0);
    EXPECT_EQ(d.uBound(), -1);
}

// A read of a row that does not exist: each member's text, log rule and
// default result.
TEST(RecordFamily, ReadsOutsideTheRowsReportAndGiveTheMembersDefault)
{
    struct Case {
        const char* what;
        std::function<QString()> read;
        QString message;  // empty: no box
        // When set, the log must hold the same text as the box, so one message field serves both
        // checks.
        bool logged;
        QString result;
    };
    const Str1Int1Array store(60);
    const Str2Array texts = str2({{"Name", "Tutor"}, {"DesignNote", "x"}});
    const TwoIntArray deck = twoInt({{1, 2}, {3, 4}, {5, 6}});
    const Int2Array tweak = int2({{1, 2}, {3, 4}, {5, 6}});
    // Left without rows, so even row 0 is outside the list.
    const Dou2Array points;
    const Dou4Array controls;
    // get takes the column first, counted from 1, and then the row. A missing row is reported, as
    // in get(2, 3), while a column that does not exist gives 0 with no box and no log line, as in
    // get(3, 0). The default for a missing number is -99999 in some containers and 0 in others, so
    // a caller cannot test for one value throughout.
    const Case cases[] = {
        {"store get2(61)", [&] { return QString::number(store.get2(61)); }, "Exception:Str1Int1Array:get2", false,
         "-99999"},
        {"store get1(-1)", [&] { return store.get1(-1); }, "Exception:Str1Int1Array:get1", false, ""},
        {"texts get2(2)", [&] { return texts.get2(2); }, "Exception:Str2Array:get2", false, ""},
        {"texts get1(-1)", [&] { return texts.get1(-1); }, "Exception:Str2Array:get1", false, ""},
        {"deck get1(3)", [&] { return QString::number(deck.get1(3)); }, "Exception:TwoIntArray:get1", false,
         "-99999"},
        {"deck get2(3)", [&] { return QString::number(deck.get2(3)); }, "Exception:TwoIntArray:get2", false,
         "-99999"},
        {"tweak get1(3)", [&] { return QString::number(tweak.get1(3)); }, "Exception: Int2Array get1", true, "0"},
        {"tweak get(2, 3)", [&] { return QString::number(tweak.get(2, 3)); }, "Exception: Int2Array get", true, "0"},
        {"tweak get(3, 0)", [&] { return QString::number(tweak.get(3, 0)); }, "", false, "0"},
        {"points get1(0)", [&] { return num(points.get1(0)); }, "Exception: Dou2Array get1", true, "0"},
        {"points get(3, 0)", [&] { return num(points.get(3, 0)); }, "", false, "0"},
        {"controls get1(0)", [&] { return num(controls.get1(0)); }, "Exception - CLASS: dou4Array * METHOD: get1",
         true, "0"},
        {"controls get(5, 0)", [&] { return num(controls.get(5, 0)); }, "", false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The service and the log capture must be in place before the read, which is where the
        // report is made.
        ScriptedDialogService dialogs;
        LogCapture log;
        EXPECT_EQ(c.read(), c.result);
        EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList({c.message}));
        EXPECT_EQ(LogCapture::lines(), c.logged ? QStringList({c.message}) : QStringList());
    }
    // Confirms on a row that exists that the first argument of get picks the column.
    EXPECT_EQ(tweak.get(1, 2), tweak.get1(2));
    EXPECT_EQ(tweak.get(2, 2), tweak.get2(2));
}

// A write to a row that does not exist reports by the member's convention and
// leaves every row as it was.
TEST(RecordFamily, FailedWritesLeaveTheRows)
{
    struct Case {
        const char* what;
        // Takes five containers so that one table can hold members of different types; each lambda
        // changes one and ignores the others.
        std::function<void(TwoIntArray&, Int2Array&, Str1Int1Array&, Str2Array&, Dou4Array&)> write;
        QString message;
    };
    // The texts are compared whole, and their form varies even within one class: set1 of
    // TwoIntArray uses colons, set2 uses spaces. Str1Int1Array set has an empty message because it
    // refuses the row without a box.
    const Case cases[] = {
        {"TwoIntArray set", [](auto& a, auto&, auto&, auto&, auto&) { a.set(5, 9, 9); }, "Exception:TwoIntArray:set"},
        {"TwoIntArray set1", [](auto& a, auto&, auto&, auto&, auto&) { a.set1(5, 9); }, "Exception:TwoIntArray:set1"},
        {"TwoIntArray set2", [](auto& a, auto&, auto&, auto&, auto&) { a.set2(5, 9); }, "Exception: TwoIntArray set2"},
        {"TwoIntArray Remove", [](auto& a, auto&, auto&, auto&, auto&) { a.Remove(5); },
         "Exception: TwoIntArray Remove"},
        {"TwoIntArray Insert", [](auto& a, auto&, auto&, auto&, auto&) { a.Insert(7, 9, 9); },
         "Exception: TwoIntArray Insert"},
        {"Int2Array insert", [](auto&, auto& b, auto&, auto&, auto&) { b.insert(-1, 9, 9); },
         "Exception: Int2Array insert"},
        {"Int2Array remove", [](auto&, auto& b, auto&, auto&, auto&) { b.remove(3); }, "Exception: Int2Array remove"},
        {"Int2Array swap", [](auto&, auto& b, auto&, auto&, auto&) { b.swap(0, 3); }, "Exception: Int2Array swap"},
        {"Str1Int1Array set", [](auto&, auto&, auto& c, auto&, auto&) { c.set(5, "x", 9); }, ""},
        {"Str1Int1Array set2", [](auto&, auto&, auto& c, auto&, auto&) { c.set2(5, 9); },
         "Exception:Str1Int1Array:set2"},
        {"Str2Array set", [](auto&, auto&, auto&, auto& d, auto&) { d.set(5, "x", "y"); }, "Exception:Str2Array:set"},
        {"Str2Array set2", [](auto&, auto&, auto&, auto& d, auto&) { d.set2(3, "y"); }, "Exception:Str2Array:set2"},
        {"Dou4Array set", [](auto&, auto&, auto&, auto&, auto& e) { e.set(3, 9, 9, 9, 9); },
         "Exception - CLASS: dou4Array * METHOD: set"},
        {"Dou4Array set3", [](auto&, auto&, auto&, auto&, auto& e) { e.set3(3, 9); }, "Exception:dou4Array:set3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        // Filled anew for each case with rows 0 to 2, so index 3 is the first that does not exist
        // and no case can hide the damage of an earlier one.
        TwoIntArray a = twoInt({{1, 10}, {2, 20}, {3, 30}});
        Int2Array b = int2({{1, 10}, {2, 20}, {3, 30}});
        Str1Int1Array s = strInt({{"a", 1}, {"b", 2}, {"c", 3}});
        Str2Array t = str2({{"a", "1"}, {"b", "2"}, {"c", "3"}});
        Dou4Array e;
        e.append(1, 2, 3, 4);
        e.append(5, 6, 7, 8);
        e.append(9, 10, 11, 12);
        c.write(a, b, s, t, e);
        // All five are compared, not only the one written to, and in full, so a changed cell, an
        // added row or a lost row would show.
        EXPECT_EQ(of(a), QStringList({"1,10", "2,20", "3,30"}));
        EXPECT_EQ(of(b), QStringList({"1,10", "2,20", "3,30"}));
        EXPECT_EQ(of(s), QStringList({"a,1", "b,2", "c,3"}));
        EXPECT_EQ(of(t), QStringList({"a,1", "b,2", "c,3"}));
        EXPECT_EQ(of(e), QStringList({"1,2,3,4", "5,6,7,8", "9,10,11,12"}));
        EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList({c.message}));
    }
}

TEST(RecordFamily, TextMembersPassRowFailuresOnToTheCaller)
{
    ScriptedDialogService dialogs;
    Str1Int1Array a = strInt({{"a", 1}, {"b", 2}, {"c", 3}});
    EXPECT_THROW(a.remove(5), CheckedFailure);
    // Inserting at 3, the row count, would append; 5 lies beyond that and is refused.
    EXPECT_THROW(a.insert(5, "x", 0), CheckedFailure);
    Str2Array t = str2({{"a", "1"}});
    EXPECT_THROW(t.remove(1), CheckedFailure);
    // The failure reaches the caller as an exception alone, with no box as well.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(a.size(), 3);
}

TEST(RecordFamily, SwapExchangesWholeRowsAndKeepsRowsThatExistOnABadIndex)
{
    ScriptedDialogService dialogs;
    TwoIntArray a = twoInt({{1, 10}, {2, 20}, {3, 30}});
    // Swapping a row with itself must neither change it nor report anything.
    a.swap(1, 1);
    EXPECT_EQ(of(a), QStringList({"1,10", "2,20", "3,30"}));
    a.swap(0, 2);
    EXPECT_EQ(of(a), QStringList({"3,30", "2,20", "1,10"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // Each cell read and write that would touch row 5 reports in its own
    // words; row 0 keeps its values.
    a.swap(0, 5);
    EXPECT_EQ(of(a), QStringList({"3,30", "2,20", "1,10"}));
    // The order shows that the swap goes column by column, with one failed read and one failed
    // write in each. The failed read gives -99999, yet that default must not end up in row 0.
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:TwoIntArray:get1", "Exception:TwoIntArray:set1",
                                             "Exception:TwoIntArray:get2", "Exception: TwoIntArray set2"}));

    dialogs.messages.clear();
    Dou4Array d;
    d.append(1, 2, 3, 4);
    // The bad index comes first this time, and it is negative, so both sides of the exchange are
    // covered.
    d.swap(-1, 0);
    EXPECT_EQ(of(d), QStringList({"1,2,3,4"}));
    // Four columns with one failed read and one failed write each make eight boxes.
    EXPECT_EQ(dialogs.messages.size(), 8);
    EXPECT_TRUE(dialogs.messages.contains("Exception - CLASS: dou4Array * METHOD: get4"));
    EXPECT_TRUE(dialogs.messages.contains("Exception:dou4Array:set4"));
}

// Reverses containers of several sizes and checks where each row ends up. `add` appends the row
// numbered r, and `key` must recover that number from the cells, so the check works for any column
// layout.
template <typename Container, typename Add, typename Key>
void expectReversal(Add add, Key key)
{
    // Covers no rows, a single row, even counts, and an odd count whose middle row has to stay
    // where it is.
    for (int count : {0, 1, 2, 4, 5}) {
        SCOPED_TRACE(count);
        Container c;
        for (int r = 0; r < count; ++r)
            add(c, r);
        c.reverse();
        // With five rows, row 0 must now give 5 - 1 - 0 = 4 and row 2 must still give 2.
        for (int r = 0; r < count; ++r)
            EXPECT_EQ(key(c, r), count - 1 - r);
        // A second reversal must restore the first order.
        c.reverse();
        for (int r = 0; r < count; ++r)
            EXPECT_EQ(key(c, r), r);
    }
}

TEST(RecordFamily, ReverseTurnsTheOrderRoundAndQuietlySkipsAnEmptyContainer)
{
    ScriptedDialogService dialogs;
    // The keys are read from the last column, so a reversal that moved only the first column would
    // fail. That cell holds 10 * r, and dividing by 10 gives r back.
    expectReversal<TwoIntArray>([](TwoIntArray& c, int r) { c.Append(r, 10 * r); },
                                [](const TwoIntArray& c, int r) { return c.get2(r) / 10; });
    expectReversal<Int2Array>([](Int2Array& c, int r) { c.append(r, 10 * r); },
                              [](const Int2Array& c, int r) { return c.get2(r) / 10; });
    expectReversal<Dou2Array>([](Dou2Array& c, int r) { c.append(r, 10 * r); },
                              [](const Dou2Array& c, int r) { return static_cast<int>(c.get2(r)) / 10; });
    expectReversal<Dou4Array>([](Dou4Array& c, int r) { c.append(r, 0, 0, 10 * r); },
                              [](const Dou4Array& c, int r) { return static_cast<int>(c.get4(r)) / 10; });
    // Also covers the count of 0 in each call above: reversing an empty container shows no box.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
