#include "RecordRowsForTests.h"

#include "core/RecordFailure.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace RecordRows;

namespace {

// What the caller leaves in the outputs, to show which ones a search writes.
constexpr int untouchedBelow = 77;
constexpr int untouchedAbove = 88;

struct NearestCase {
    std::vector<int> values;
    bool startAtOne;
    int target;
    int code;
    int below;
    int above;
};

const NearestCase nearestCases[] = {
    {{10, 20, 30}, false, 20, 0, 1, untouchedAbove},
    {{10, 20, 30}, false, 25, 2, 1, 2},
    {{10, 20, 30}, false, 5, -1, untouchedBelow, 0},
    {{10, 20, 30}, false, 35, 1, 2, untouchedAbove},
    {{10, 20, 30}, true, 10, -1, untouchedBelow, 1},
    {{10}, true, 10, -2, untouchedBelow, untouchedAbove},
    {{}, false, 10, -2, untouchedBelow, untouchedAbove},
    {{30, 10, 30}, false, 30, 0, 0, untouchedAbove},
    {{10, 20, 20}, false, 25, 1, 1, untouchedAbove},
    {{40, 10, 20, 50}, false, 30, 2, 2, 0},
    // A row holding a bound's start value never becomes that bound.
    {{-1999999999, 50}, false, 0, -1, untouchedBelow, 1},
};

}  // namespace

TEST(RecordFindUnsorted, GivesTheCodeAndTheRowsOfTheNearestValues)
{
    ScriptedDialogService dialogs;
    for (const NearestCase& c : nearestCases) {
        SCOPED_TRACE(::testing::Message() << "target " << c.target << " rows " << c.values.size() << " start "
                                          << c.startAtOne);
        TwoIntArray deck;
        Int2Array tweak;
        TwoIntArray volumes;  // the same values in column 2
        for (int v : c.values) {
            deck.Append(v, 0);
            tweak.append(0, v);
            volumes.Append(0, v);
        }
        int below = untouchedBelow;
        int above = untouchedAbove;
        EXPECT_EQ(deck.findUnsorted(1, c.startAtOne, c.target, below, above), c.code);
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(above, c.above);

        below = untouchedBelow;
        above = untouchedAbove;
        EXPECT_EQ(tweak.findUnsorted(2, c.startAtOne, c.target, below, above), c.code);
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(above, c.above);

        // Any column code but 1 searches column 2.
        below = untouchedBelow;
        above = untouchedAbove;
        EXPECT_EQ(volumes.findUnsorted(3, c.startAtOne, c.target, below, above), c.code);
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(above, c.above);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(RecordFindUnsorted, Int2ArrayScansNothingForAnUnknownColumn)
{
    Int2Array tweak = int2({{10, 10}, {20, 20}});
    int below = untouchedBelow;
    int above = untouchedAbove;
    EXPECT_EQ(tweak.findUnsorted(3, false, 15, below, above), -1);
    EXPECT_EQ(below, untouchedBelow);
    EXPECT_EQ(above, untouchedAbove);
    EXPECT_EQ(Int2Array().findUnsorted(3, false, 15, below, above), -2);
}

// Text searches compare without regard to letter case. The upper bound starts
// above every text, so a neighbour above is found whatever letter it starts
// with; when nothing lies below, below takes the row of above.
TEST(RecordFindUnsorted, TextSearchesIgnoreCaseAndFindNeighboursOnBothSides)
{
    struct Case {
        std::vector<const char*> names;
        const char* target;
        int code;
        int below;
        int above;
    };
    const Case cases[] = {
        {{"Enter", "Length"}, "LENGTH", 0, 1, untouchedAbove},
        {{"apple", "cherry"}, "banana", 2, 0, 1},
        {{"apple", "Zebra"}, "mango", 2, 0, 1},
        {{"apple"}, "banana", 1, 0, untouchedAbove},
        {{"c", "b"}, "a", -1, 1, 1},
        {{"c", "b"}, "d", 1, 0, untouchedAbove},
        {{"", "b"}, "a", -1, 1, 1},
        {{}, "a", -2, untouchedBelow, untouchedAbove},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Str1Int1Array store;
        Str2Array texts;
        for (const char* name : c.names) {
            store.append(QString::fromLatin1(name), 0);
            texts.append(QString::fromLatin1(name), QString());
        }
        int below = untouchedBelow;
        int above = untouchedAbove;
        EXPECT_EQ(store.findUnsorted_asOne(false, QString::fromLatin1(c.target), below, above), c.code);
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(above, c.above);
        below = untouchedBelow;
        above = untouchedAbove;
        EXPECT_EQ(texts.findUnsortedAsOne(false, QString::fromLatin1(c.target), below, above), c.code);
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(above, c.above);
    }
}

TEST(RecordSameOneAsMe, FindsTheFirstOtherRowWithTheKey)
{
    ScriptedDialogService dialogs;
    const TwoIntArray deck = twoInt({{5, 0}, {7, 0}, {5, 0}, {5, 0}});
    const Int2Array tweak = int2({{5, 0}, {7, 0}, {5, 0}, {5, 0}});
    const Str1Int1Array store = strInt({{"five", 0}, {"seven", 0}, {"Five", 0}, {"five", 0}});
    const Str2Array texts = str2({{"five", ""}, {"seven", ""}, {"FIVE", ""}, {"five", ""}});
    const int expected[][2] = {{3, 0}, {0, 2}, {1, -1}, {2, 0}};
    for (const auto& [row, result] : expected) {
        SCOPED_TRACE(row);
        EXPECT_EQ(deck.sameOneAsMe(row), result);
        EXPECT_EQ(tweak.sameAsMe_ai1(row), result);
        EXPECT_EQ(store.sameOneAsMe(row), result);
        EXPECT_EQ(texts.sameOneAsMe(row), result);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // A row that does not exist gives no row index.
    EXPECT_EQ(tweak.sameAsMe_ai1(7), RecordFailure::failedIndex);
    EXPECT_EQ(deck.sameOneAsMe(7), RecordFailure::failedIndex);
    EXPECT_EQ(dialogs.messages,
              QStringList({"Exception: Int2Array sameAsMe_ai1", "Exception:TwoIntArray:get1"}));
}

TEST(RecordExactIndex, GivesTheLowerRowOrMinusOne)
{
    ScriptedDialogService dialogs;
    const TwoIntArray deck = twoInt({{4, 8}, {6, 9}, {6, 9}});
    const Int2Array tweak = int2({{4, 8}, {6, 9}, {6, 9}});
    const Str1Int1Array store = strInt({{"a", 8}, {"b", 9}, {"c", 9}});
    EXPECT_EQ(deck.hasThisOneValue(6), 1);
    EXPECT_EQ(tweak.hasThisValue_ai1(6), 1);
    EXPECT_EQ(tweak.hasThisValue_ai2(9), 1);
    EXPECT_EQ(store.indexOfInt1(9), 1);
    EXPECT_EQ(tweak.findValue(1, 4), 0);
    EXPECT_EQ(tweak.findValue(2, 9), 1);
    EXPECT_EQ(tweak.findValue(2, 5), -1);
    EXPECT_EQ(tweak.findValue(0, 4), -1);
    EXPECT_EQ(tweak.findValue(3, 4), -1);
    EXPECT_EQ(TwoIntArray().hasThisOneValue(0), -1);
    EXPECT_EQ(Int2Array().hasThisValue_ai1(0), -1);
    EXPECT_EQ(Int2Array().hasThisValue_ai2(0), -1);
    EXPECT_EQ(Str1Int1Array().indexOfInt1(0), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(RecordMaxTwo, IsTheLargestColumnTwoValueOrNoValue)
{
    EXPECT_EQ(TwoIntArray().maxTwo(), RecordFailure::noValue);
    EXPECT_EQ(twoInt({{0, -100000}}).maxTwo(), -100000);
    EXPECT_EQ(twoInt({{0, 310}, {900, 420}, {4000, 355}}).maxTwo(), 420);
}

TEST(RecordRemoveTooBigValue, KeepsRowsUpToTheLimitInTheirOrder)
{
    ScriptedDialogService dialogs;
    TwoIntArray deck = twoInt({{50, 1}, {150, 2}, {100, 3}, {200, 4}});
    deck.removeTooBigValue(100);
    EXPECT_EQ(of(deck), QStringList({"50,1", "100,3"}));
    Int2Array tweak = int2({{50, 1}, {150, 2}, {100, 3}, {200, 4}});
    tweak.removeTooBigValue_ai1(100);
    EXPECT_EQ(of(tweak), QStringList({"50,1", "100,3"}));
    TwoIntArray empty;
    empty.removeTooBigValue(0);
    EXPECT_EQ(empty.UBound(), -1);

    // Reals: a margin of 0.00001 above the limit.
    Dou2Array points = dou2({{5, 1}, {10.000005, 2}, {10.00002, 3}, {3, 4}});
    points.removeTooBigValue_ar1(10);
    EXPECT_EQ(of(points), QStringList({"5,1", "10.000005,2", "3,4"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(RecordDou2Array, SearchesUseTheirTolerances)
{
    ScriptedDialogService dialogs;
    const Dou2Array line = dou2({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(line.hasThisValue_ar1(2.0000005), 1);
    EXPECT_EQ(line.hasThisValue_ar1(2.00001), -1);
    EXPECT_EQ(line.hasThisValue_ar1(1.9999995), 1);
    // Between one millionth and one hundred-thousandth away: outside the
    // search's tolerance, inside the removals' margin.
    for (const double apart : {2.000002, 1.999998, 2.000009, 2.9999905})
        EXPECT_EQ(line.hasThisValue_ar1(apart), -1) << apart;

    // Rows before k match within 0.000001, rows after it only exactly.
    const Dou2Array fives = dou2({{5, 0}, {2, 0}, {5.0000001, 0}, {5, 0}});
    EXPECT_EQ(fives.sameAsMe_ar1(2), 0);
    EXPECT_EQ(fives.sameAsMe_ar1(0), 3);
    EXPECT_EQ(dou2({{5, 0}, {5.0000001, 0}}).sameAsMe_ar1(0), -1);
    EXPECT_EQ(dou2({{5, 0}, {5.0000001, 0}}).sameAsMe_ar1(1), 0);
    EXPECT_EQ(dou2({{5, 0}, {5.000002, 0}}).sameAsMe_ar1(1), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    EXPECT_EQ(fives.sameAsMe_ar1(4), RecordFailure::failedIndex);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: Dou2Array sameAsMe_ar1"}));
}

TEST(RecordDou2Array, RemoveAdjacentSameValueKeepsTheLastOfEachRun)
{
    Dou2Array run = dou2({{0, 0}, {0.000004, 0}, {0.000008, 0}, {1, 1}});
    run.removeAdjacentSameValue();
    EXPECT_EQ(of(run), QStringList({"8e-06,0", "1,1"}));
    Dou2Array apart = dou2({{2, 0}, {2, 0.001}});
    apart.removeAdjacentSameValue();
    EXPECT_EQ(of(apart), QStringList({"2,0", "2,0.001"}));
}

TEST(RecordInt2ArrayCopies, CopyAnotherResizesAndCompares)
{
    ScriptedDialogService dialogs;
    Int2Array me = int2({{1, 2}, {3, 4}});
    me.copyAnotherIntoMe(Int2Array());
    EXPECT_EQ(me.uBound(), -1);

    const Int2Array longer = int2({{10, 11}, {20, 21}, {30, 31}});
    me.copyAnotherIntoMe(longer);
    EXPECT_EQ(of(me), QStringList({"10,11", "20,21", "30,31"}));
    EXPECT_TRUE(me.rfSameAsAnother(longer));
    EXPECT_TRUE(Int2Array().rfSameAsAnother(Int2Array()));

    EXPECT_FALSE(me.rfSameAsAnother(int2({{10, 11}, {20, 21}})));
    EXPECT_FALSE(me.rfSameAsAnother(int2({{20, 21}, {10, 11}, {30, 31}})));
    EXPECT_FALSE(me.rfSameAsAnother(int2({{10, 11}, {20, 21}, {30, 32}})));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(RecordInt2ArrayCopies, CopyIntoMeFillsOnlyTheRowsBothHave)
{
    ScriptedDialogService dialogs;
    Int2Array five = int2({{0, 0}, {0, 0}, {0, 0}, {7, 7}, {8, 8}});
    five.copyIntoMe(1, {1, 2, 3});
    EXPECT_EQ(of(five), QStringList({"1,0", "2,0", "3,0", "7,7", "8,8"}));
    five.copyIntoMe(2, {9, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(of(five), QStringList({"1,9", "2,9", "3,9", "7,9", "8,9"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    five.copyIntoMe(3, {5});
    EXPECT_EQ(of(five), QStringList({"1,9", "2,9", "3,9", "7,9", "8,9"}));
    EXPECT_EQ(dialogs.messages, QStringList({"copyIntoMe passed a <which> value that is out of bounds"}));
}

TEST(RecordInt2ArrayCopies, CopyToInternalChecksItsColumnCodes)
{
    struct Case {
        int destination;
        int source;
        QString message;
        QStringList rows;
    };
    const Case cases[] = {
        {2, 2, "", {"1,10", "2,20"}},
        {5, 5, "", {"1,10", "2,20"}},
        {3, 1, "Int2Array:copyToInternal passed a <destination> that is out of range", {"1,10", "2,20"}},
        {1, 3, "Int2Array:copyToInternal passed a <source> that is out of range", {"1,10", "2,20"}},
        {1, 2, "", {"10,10", "20,20"}},
        {2, 1, "", {"1,1", "2,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.destination << ", " << c.source);
        ScriptedDialogService dialogs;
        Int2Array tweak = int2({{1, 10}, {2, 20}});
        tweak.copyToInternal(c.destination, c.source);
        EXPECT_EQ(of(tweak), c.rows);
        EXPECT_EQ(dialogs.messages, c.message.isEmpty() ? QStringList() : QStringList({c.message}));
    }
}

TEST(RecordDou2ArrayCopies, CopiesRefuseOrAdaptToOtherSizes)
{
    ScriptedDialogService dialogs;
    Dou2Array four = dou2({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    const Dou2Array two = dou2({{9, 8}, {7, 6}});
    four.copyAnotherIntoMe(two);
    EXPECT_EQ(of(four), QStringList({"1,1", "2,2", "3,3", "4,4"}));
    EXPECT_EQ(dialogs.messages, QStringList({"CopyAnotherIntoMe passed a Dou2Array of a different size."}));

    dialogs.messages.clear();
    four.copyAnotherDifferentSizeIntoMe(two);
    EXPECT_EQ(of(four), QStringList({"9,8", "7,6", "3,3", "4,4"}));
    Dou2Array same = dou2({{0, 0}, {0, 0}});
    same.copyAnotherIntoMe(two);
    EXPECT_EQ(of(same), QStringList({"9,8", "7,6"}));

    four.copyIntoMe(1, {0.5, 0.25});
    EXPECT_EQ(of(four), QStringList({"0.5,8", "0.25,6", "3,3", "4,4"}));
    four.copyToInternal(99, 2);
    EXPECT_EQ(of(four), QStringList({"8,8", "6,6", "3,3", "4,4"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    four.copyIntoMe(3, {1});
    four.copyToInternal(1, 0);
    EXPECT_EQ(dialogs.messages, QStringList({"copyIntoMe passed a <which> value that is out of bounds",
                                             "Dou2Array:copyToInternal passed a <source> that is out of range"}));
    EXPECT_EQ(of(four), QStringList({"8,8", "6,6", "3,3", "4,4"}));

    Dou2Array twice = dou2({{1, 2}, {3, 4}});
    twice.addAnotherToMe(twice);
    EXPECT_EQ(of(twice), QStringList({"1,2", "3,4", "1,2", "3,4"}));
}

TEST(RecordDou4ArrayCopies, CopyIntoMeAndCopyToInternal)
{
    ScriptedDialogService dialogs;
    Dou4Array controls(3);
    controls.copyIntoMe(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(of(controls), QStringList({"0,1,0,0", "0,2,0,0", "0,3,0,0", "0,4,0,0"}));
    controls.copyIntoMe(4, {7, 8});
    EXPECT_EQ(of(controls), QStringList({"0,1,0,7", "0,2,0,8", "0,3,0,0", "0,4,0,0"}));
    controls.copyIntoMe(5, {9, 9, 9, 9});
    controls.copyToInternal(3, 3);
    controls.copyToInternal(7, 7);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    controls.copyToInternal(1, 4);
    EXPECT_EQ(of(controls), QStringList({"7,1,0,7", "8,2,0,8", "0,3,0,0", "0,4,0,0"}));

    controls.copyToInternal(5, 1);
    controls.copyToInternal(1, 0);
    EXPECT_EQ(dialogs.messages, QStringList({"dou4Array:copyToInternal passed a <destination> that is out of range",
                                             "dou4Array:copyToInternal passed a <source> that is out of range"}));
}
