#include "RecordRowsForTests.h"

#include "core/RecordFailure.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace RecordRows;

TEST(RecordSort, RowsTravelWithTheirKeys)
{
    TwoIntArray deck = twoInt({{3, 30}, {1, 10}, {2, 20}});
    deck.sort();
    EXPECT_EQ(of(deck), QStringList({"1,10", "2,20", "3,30"}));

    Dou4Array controls;
    controls.append(3, 31, 32, 33);
    controls.append(1, 11, 12, 13);
    controls.append(2, 21, 22, 23);
    controls.sort();
    EXPECT_EQ(of(controls), QStringList({"1,11,12,13", "2,21,22,23", "3,31,32,33"}));

    TwoIntArray one = twoInt({{5, 50}});
    one.sort();
    EXPECT_EQ(of(one), QStringList({"5,50"}));
    TwoIntArray none;
    none.sort();
    EXPECT_EQ(none.UBound(), -1);
}

// The sort is the Shell sort with halving gaps: with equal keys the long-gap
// pass carries (0, 13) past (0, 12), so every member gives the same unstable
// order.
TEST(RecordSort, EqualKeysEndInTheShellSortsOrder)
{
    const QStringList expected{"0,10", "0,13", "0,12", "1,11"};
    Dou2Array points = dou2({{0, 10}, {1, 11}, {0, 12}, {0, 13}});
    points.sort();
    EXPECT_EQ(of(points), expected);
    TwoIntArray deck = twoInt({{0, 10}, {1, 11}, {0, 12}, {0, 13}});
    deck.sort();
    EXPECT_EQ(of(deck), expected);
    Int2Array tweak = int2({{0, 10}, {1, 11}, {0, 12}, {0, 13}});
    tweak.sort();
    EXPECT_EQ(of(tweak), expected);
    Str1Int1Array store = strInt({{"a", 10}, {"b", 11}, {"a", 12}, {"a", 13}});
    store.sort1();
    EXPECT_EQ(of(store), QStringList({"a,10", "a,13", "a,12", "b,11"}));
}

TEST(RecordSort, TextKeysIgnoreLetterCase)
{
    Str1Int1Array store = strInt({{"delta", 1}, {"Charlie", 4}, {"bravo", 2}, {"Alpha", 3}});
    store.sort1();
    EXPECT_EQ(of(store), QStringList({"Alpha,3", "bravo,2", "Charlie,4", "delta,1"}));
    store.sort2();
    EXPECT_EQ(of(store), QStringList({"delta,1", "bravo,2", "Alpha,3", "Charlie,4"}));

    Str2Array texts = str2({{"1", "pear"}, {"2", "Apple"}, {"3", "fig"}});
    texts.sort2();
    EXPECT_EQ(of(texts), QStringList({"2,Apple", "3,fig", "1,pear"}));
    texts.sort1();
    EXPECT_EQ(of(texts), QStringList({"1,pear", "2,Apple", "3,fig"}));
}

TEST(RecordSort, TheDesignStoreSortsOnNamesAndOnValues)
{
    Str1Int1Array store(60);
    for (int k = 0; k <= 60; ++k)
        store.set(k, QStringLiteral("P%1").arg(60 - k, 2, 10, QLatin1Char('0')), (k * 37) % 61);
    store.sort1();
    for (int k = 0; k <= 60; ++k) {
        EXPECT_EQ(store.get1(k), QStringLiteral("P%1").arg(k, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(store.get2(k), ((60 - k) * 37) % 61);
    }
    store.sort2();
    for (int k = 0; k <= 60; ++k)
        EXPECT_EQ(store.get2(k), k);
}

// Re-placement of one changed row, told on integer keys; every member runs the
// same table (the text member with the keys as texts, the double members as
// reals). Column 2 holds each row's original index, to show the rows move whole.
struct PlacementCase {
    std::vector<int> keys;
    int index;
    int newKey;
    std::vector<int> expectedKeys;
    int expectedResult;
};

const PlacementCase placementCases[] = {
    {{10, 20, 30, 40}, 0, 35, {20, 30, 35, 40}, 2},
    {{10, 20, 30, 40}, 3, 5, {5, 10, 20, 30}, 0},
    {{10, 20, 20, 30}, 0, 20, {20, 20, 20, 30}, 0},
    {{10, 20, 30, 30}, 3, 20, {10, 20, 20, 30}, 2},
    {{10, 50, 30, 70}, 1, 50, {10, 30, 50, 70}, 2},
    {{10, 30, 30, 70}, 1, 30, {10, 30, 30, 70}, 1},
    {{90, 20, 40}, 0, 90, {20, 40, 90}, 2},
    {{10}, 0, 99, {99}, 0},
};

// Text keys with leading zeros, so they order as the numbers do.
QString textKey(int key)
{
    return QStringLiteral("%1").arg(key, 3, 10, QLatin1Char('0'));
}

template <typename Container, typename Add, typename SetKey, typename Key, typename Tag>
void expectPlacement(Add add, SetKey setKey, Key key, Tag tag)
{
    for (const PlacementCase& c : placementCases) {
        SCOPED_TRACE(::testing::Message() << "keys " << c.keys.size() << " index " << c.index << " new key "
                                          << c.newKey);
        Container a;
        for (std::size_t r = 0; r < c.keys.size(); ++r)
            add(a, c.keys[r], static_cast<int>(r));
        setKey(a, c.index, c.newKey);
        EXPECT_EQ(a.putMeInOrder(c.index), c.expectedResult);
        for (std::size_t r = 0; r < c.expectedKeys.size(); ++r)
            EXPECT_EQ(key(a, static_cast<int>(r)), c.expectedKeys[r]);
        EXPECT_EQ(tag(a, c.expectedResult), c.index);
    }
}

TEST(RecordPutMeInOrder, MovesTheChangedRowToItsPlace)
{
    ScriptedDialogService dialogs;
    expectPlacement<TwoIntArray>([](TwoIntArray& a, int k, int t) { a.Append(k, t); },
                                 [](TwoIntArray& a, int i, int k) { a.set1(i, k); },
                                 [](const TwoIntArray& a, int r) { return a.get1(r); },
                                 [](const TwoIntArray& a, int r) { return a.get2(r); });
    expectPlacement<Int2Array>([](Int2Array& a, int k, int t) { a.append(k, t); },
                               [](Int2Array& a, int i, int k) { a.set1(i, k); },
                               [](const Int2Array& a, int r) { return a.get1(r); },
                               [](const Int2Array& a, int r) { return a.get2(r); });
    expectPlacement<Str1Int1Array>([](Str1Int1Array& a, int k, int t) { a.append(textKey(k), t); },
                                   [](Str1Int1Array& a, int i, int k) { a.set1(i, textKey(k)); },
                                   [](const Str1Int1Array& a, int r) { return a.get1(r).toInt(); },
                                   [](const Str1Int1Array& a, int r) { return a.get2(r); });
    expectPlacement<Str2Array>([](Str2Array& a, int k, int t) { a.append(textKey(k), QString::number(t)); },
                               [](Str2Array& a, int i, int k) { a.set1(i, textKey(k)); },
                               [](const Str2Array& a, int r) { return a.get1(r).toInt(); },
                               [](const Str2Array& a, int r) { return a.get2(r).toInt(); });
    expectPlacement<Dou2Array>([](Dou2Array& a, int k, int t) { a.append(k, t); },
                               [](Dou2Array& a, int i, int k) { a.set1(i, k); },
                               [](const Dou2Array& a, int r) { return static_cast<int>(a.get1(r)); },
                               [](const Dou2Array& a, int r) { return static_cast<int>(a.get2(r)); });
    expectPlacement<Dou4Array>([](Dou4Array& a, int k, int t) { a.append(k, 0, 0, t); },
                               [](Dou4Array& a, int i, int k) { a.set1(i, k); },
                               [](const Dou4Array& a, int r) { return static_cast<int>(a.get1(r)); },
                               [](const Dou4Array& a, int r) { return static_cast<int>(a.get4(r)); });
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(RecordPutMeInOrder, AnIndexBeyondTheRowsOrAShortContainerReturnsTheIndexGiven)
{
    ScriptedDialogService dialogs;
    TwoIntArray deck = twoInt({{10, 1}, {20, 2}});
    EXPECT_EQ(deck.putMeInOrder(5), 5);
    EXPECT_EQ(of(deck), QStringList({"10,1", "20,2"}));
    EXPECT_EQ(TwoIntArray().putMeInOrder(0), 0);
    Int2Array tweak = int2({{10, 1}, {20, 2}});
    EXPECT_EQ(tweak.putMeInOrder(2), 2);
    EXPECT_EQ(Str1Int1Array().putMeInOrder(3), 3);
    EXPECT_EQ(Str2Array().putMeInOrder(0), 0);
    Dou4Array controls;
    controls.append(1, 2, 3, 4);
    EXPECT_EQ(controls.putMeInOrder(0), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A row that does not exist is a failure; its result is no row index.
TEST(RecordPutMeInOrder, AFailureIsNeverReportedAsRowZero)
{
    struct Case {
        const char* what;
        std::function<int()> call;
        QString message;
    };
    TwoIntArray deck = twoInt({{10, 1}, {20, 2}, {30, 3}});
    Int2Array tweak = int2({{10, 1}, {20, 2}, {30, 3}});
    Dou2Array points = dou2({{10, 1}, {20, 2}, {30, 3}});
    Dou4Array empty;
    const Case cases[] = {
        {"TwoIntArray", [&] { return deck.putMeInOrder(-1); }, "Exception:TwoIntArray:get1"},
        {"Int2Array", [&] { return tweak.putMeInOrder(-1); }, "Exception: Int2Array putMeInOrder"},
        {"Dou2Array", [&] { return points.putMeInOrder(5); }, "Exception: Dou2Array putMeInOrder"},
        {"Dou4Array", [&] { return empty.putMeInOrder(0); }, "Exception - CLASS: dou4Array * METHOD: putMeInOrder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        EXPECT_EQ(c.call(), RecordFailure::failedIndex);
        EXPECT_EQ(dialogs.messages, QStringList({c.message}));
    }
    EXPECT_EQ(of(points), QStringList({"10,1", "20,2", "30,3"}));
}

TEST(RecordInsertInRightPlace, InsertsBeforeTheFirstRowNotBelow)
{
    ScriptedDialogService dialogs;
    struct Case {
        int x;
        int expectedIndex;
        QStringList expectedRows;
    };
    const Case cases[] = {
        {200, 2, {"0,0", "100,1", "200,9", "5000,2"}},
        {6000, 3, {"0,0", "100,1", "5000,2", "6000,9"}},
        {100, 1, {"0,0", "100,9", "100,1", "5000,2"}},
        {-50, 0, {"-50,9", "0,0", "100,1", "5000,2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Int2Array tweak = int2({{0, 0}, {100, 1}, {5000, 2}});
        EXPECT_EQ(tweak.insertInRightPlace(c.x, 9), c.expectedIndex);
        EXPECT_EQ(of(tweak), c.expectedRows);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// An empty point list takes the point as its row 0: the point is never lost.
TEST(RecordInsertInRightPlace, AnEmptyListTakesThePointAsRowZero)
{
    ScriptedDialogService dialogs;
    Int2Array tweak;
    EXPECT_EQ(tweak.insertInRightPlace(2500, 40), 0);
    EXPECT_EQ(of(tweak), QStringList({"2500,40"}));
    EXPECT_EQ(tweak.insertInRightPlace(1000, 30), 0);
    EXPECT_EQ(of(tweak), QStringList({"1000,30", "2500,40"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
