/*
 * Pins the exact text of the message boxes in which the record containers show their rows. The
 * containers are filled by hand or through the RecordRows helpers, displayed, and the boxes
 * collected by ScriptedDialogService are compared in order. Its list grows with every box, so a
 * test either clears it or makes a new service before the next comparison. Line ends, padding and
 * the box for an empty list differ between members, and these differences are part of what is
 * checked.
 */
#include "RecordRowsForTests.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>

using namespace RecordRows;

// display gives one box per row with plain numbers, while displayAll gives one box for the list,
// padded to five digits with the sign in front of the zeros: -3 becomes -00003.
TEST(RecordDisplay, TwoIntArrayShowsRowsOneByOneOrAsAPaddedList)
{
    ScriptedDialogService dialogs;
    const TwoIntArray deck = twoInt({{1, 2}, {-3, 40}});
    deck.display();
    EXPECT_EQ(dialogs.messages, QStringList({"1  2", "-3  40"}));
    dialogs.messages.clear();
    deck.displayAll();
    EXPECT_EQ(dialogs.messages, QStringList({"00001  00002\r-00003  00040\r"}));
}

// On rows 0 to 4 (row r holds r and 10 r): the first n rows, and the last
// n + 1 rows.
TEST(RecordDisplay, FirstAndLastRowsFollowTheirRanges)
{
    struct Case {
        int n;
        QList<int> first;
        QList<int> last;
    };
    // The last index is 4, so DisplayLast(2) starts at row 4 - 2 = 2 and shows three rows, while
    // DisplayFirst(2) stops before row 2. With 0 the first list is empty but the last still has
    // row 4; with 10 both are held to the rows that exist.
    const Case cases[] = {
        {2, {0, 1}, {2, 3, 4}},
        {0, {}, {4}},
        {-1, {}, {}},
        {4, {0, 1, 2, 3}, {0, 1, 2, 3, 4}},
        {10, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
    };
    // Both containers get the same rows, so one expected text serves both.
    TwoIntArray deck;
    Int2Array tweak;
    for (int r = 0; r <= 4; ++r) {
        deck.Append(r, 10 * r);
        tweak.append(r, 10 * r);
    }
    // The line end is a parameter because the first rows end in a line feed and the last rows in a
    // carriage return. No rows give an empty text, which still counts as one box.
    const auto list = [](const QList<int>& rows, const QString& lineBreak) {
        QString text;
        for (int r : rows)
            text += QStringLiteral("%1  %2").arg(r).arg(10 * r) + lineBreak;
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ScriptedDialogService dialogs;
        deck.DisplayFirst(c.n);
        deck.DisplayLast(c.n);
        tweak.displayFirst(c.n);
        tweak.displayLast(c.n);
        EXPECT_EQ(dialogs.messages, QStringList({list(c.first, "\n"), list(c.last, "\r"), list(c.first, "\n"),
                                                 list(c.last, "\r")}));
    }
}

TEST(RecordDisplay, EmptyContainersShowTheirOwnBoxes)
{
    struct Case {
        const char* what;
        std::function<void()> display;
        // An empty list means that no box appears; a list holding one empty string means that a
        // box appears without text.
        QStringList boxes;
    };
    const TwoIntArray deck;
    const Int2Array tweak;
    const Str1Int1Array store;
    const Str2Array texts;
    const Dou2Array points;
    const Dou4Array controls;
    // The lambdas capture the containers above by reference, so those must be declared first and
    // outlive the loop.
    const Case cases[] = {
        {"TwoIntArray display", [&] { deck.display(); }, {}},
        {"TwoIntArray displayAll", [&] { deck.displayAll(); }, {""}},
        {"TwoIntArray DisplayFirst", [&] { deck.DisplayFirst(3); }, {""}},
        {"TwoIntArray DisplayLast", [&] { deck.DisplayLast(3); }, {""}},
        {"Int2Array displayAll", [&] { tweak.displayAll(); }, {"No data in the Int2Array"}},
        {"Int2Array displayFirst", [&] { tweak.displayFirst(3); }, {""}},
        {"Int2Array displayLast", [&] { tweak.displayLast(3); }, {""}},
        {"Int2Array displayOneAfterAnother", [&] { tweak.displayOneAfterAnother(); }, {}},
        {"Str1Int1Array display", [&] { store.display(); }, {}},
        {"Str1Int1Array displayAll", [&] { store.displayAll(); }, {""}},
        {"Str2Array display", [&] { texts.display(); }, {}},
        {"Str2Array displayAll", [&] { texts.displayAll(); }, {""}},
        {"Dou2Array displayAll", [&] { points.displayAll(); }, {""}},
        {"Dou2Array displayFirst", [&] { points.displayFirst(2); }, {""}},
        {"Dou2Array displayLast", [&] { points.displayLast(2); }, {""}},
        {"Dou2Array displayOneAfterAnother", [&] { points.displayOneAfterAnother(); }, {}},
        {"Dou4Array displayAll", [&] { controls.displayAll(); }, {"No data in the Dou4Array"}},
        {"Dou4Array displayFirst", [&] { controls.displayFirst(2); }, {""}},
        {"Dou4Array displayLast", [&] { controls.displayLast(2); }, {""}},
        {"Dou4Array displayOneAfterAnother", [&] { controls.displayOneAfterAnother(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        c.display();
        EXPECT_EQ(dialogs.messages, c.boxes);
    }
}

TEST(RecordDisplay, TextRowsAreShownUnchanged)
{
    ScriptedDialogService dialogs;
    // Two empty texts leave only the two spaces that separate the cells.
    str2({{"", ""}}).display();
    strInt({{"Length", 5000}, {"RockMaxDrft", -12}}).displayAll();
    str2({{"Name", "Tutor"}}).display();
    EXPECT_EQ(dialogs.messages, QStringList({"  ", "Length  5000\rRockMaxDrft  -12\r", "Name  Tutor"}));
}

TEST(RecordDisplay, DoubleContainersUseTheirPatterns)
{
    ScriptedDialogService dialogs;
    Dou2Array ten;
    for (int r = 0; r < 10; ++r)
        ten.append(r + 0.5, -r - 0.25);
    // Row r holds r + 0.5 and -r - 0.25, and the last index is 9, so the rows shown are 7, 8 and
    // 9, beginning with 7.5 and -7.25.
    ten.displayLast(2);
    EXPECT_EQ(dialogs.messages, QStringList({"00007.5000  -00007.2500\r00008.5000  -00008.2500\r"
                                             "00009.5000  -00009.2500\r"}));

    dialogs.messages.clear();
    // The second box repeats the first row, because Dou2Array adds to its text from box to box.
    // 123456.78 has more digits than the pattern's five and keeps them all.
    dou2({{3.5, -12.25}, {123456.78, 1}}).displayOneAfterAnother();
    EXPECT_EQ(dialogs.messages, QStringList({"00003.5000  -00012.2500\r",
                                             "00003.5000  -00012.2500\r123456.7800  00001.0000\r"}));

    dialogs.messages.clear();
    Dou4Array controls;
    // Dou4Array rounds to whole numbers in displayLast and displayOneAfterAnother, so -0.75 shows
    // as -1 and 1234.6 as 1235, but displayFirst keeps four decimals. Its boxes one after another
    // hold a single row each.
    controls.append(-0.75, 2.4, 3.5, 1234.6);
    controls.append(1, 2, 3, 4);
    controls.displayLast(0);
    controls.displayOneAfterAnother();
    controls.displayFirst(1);
    EXPECT_EQ(dialogs.messages, QStringList({"1  2  3  4\n", "-1  2  4  1235", "1  2  3  4",
                                             "-00000.7500  00002.4000  00003.5000  01234.6000\r"}));
}
