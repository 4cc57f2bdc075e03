/*
 * Checks two integer helpers against tables of arguments and results: one steps from a start
 * towards a limit, the other looks a value up in an ascending list. The tests share no state and
 * can run in any order.
 */
#include "core/general/SequenceSearch.h"

#include <gtest/gtest.h>

#include <climits>

TEST(SequenceSearch, LastSliceToDraw)
{
    // The answer is the last a + k * c that does not pass b, with the direction taken from b and
    // not from the sign of c: 10 towards 3 by 5 or by -5 stops at 5. A step of 0, or one that
    // overshoots at once, gives a.
    const struct {
        int a, b, c, expected;
    } cases[] = {
        {5, 100, 10, 95}, {5, 105, 10, 105}, {5, 4, 10, 5},   {7, 50, 0, 7},      {10, 3, -5, 5},
        {10, 3, 5, 5},    {0, -7, 5, -5},    {0, 0, 3, 0},    {100, 5, -10, 10},  {-20, -3, 4, -4},
        // The span b - a leaves the int range; the result never does.
        {INT_MAX, INT_MIN, -1, INT_MIN},     {INT_MIN, INT_MAX, 1, INT_MAX},
        {INT_MIN, INT_MAX, INT_MAX, INT_MAX - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeneralMethods::iLastSliceToDraw(c.a, c.b, c.c), c.expected)
            << "(" << c.a << ", " << c.b << ", " << c.c << ")";
}

TEST(SequenceSearch, FindInSmallSortedArrays)
{
    const QList<int> three{10, 20, 30};
    const struct {
        int v, expected;
    } cases[] = {{10, 0}, {20, 1}, {30, 2}, {5, -1}, {15, -1}, {25, -1}, {35, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(GeneralMethods::FindInSortedArray(three, c.v), c.expected) << c.v;

    for (int v : {0, 10, -1, INT_MIN, INT_MAX})
        EXPECT_EQ(GeneralMethods::FindInSortedArray(QList<int>(), v), -1) << v;
    EXPECT_EQ(GeneralMethods::FindInSortedArray(QList<int>{10}, 10), 0);
    for (int v : {9, 11, INT_MIN, INT_MAX})
        EXPECT_EQ(GeneralMethods::FindInSortedArray(QList<int>{10}, v), -1) << v;
}

TEST(SequenceSearch, FindEveryStationOfALongList)
{
    // Stations every 25 mm from -500, as a mesh would look them up.
    QList<int> stations;
    for (int i = 0; i < 1001; ++i)
        stations.append(-500 + 25 * i);
    for (int i = 0; i < stations.size(); ++i) {
        // Stations lie 25 apart, so a station plus 1 is never in the list and must give -1.
        ASSERT_EQ(GeneralMethods::FindInSortedArray(stations, stations[i]), i);
        ASSERT_EQ(GeneralMethods::FindInSortedArray(stations, stations[i] + 1), -1);
    }
    EXPECT_EQ(GeneralMethods::FindInSortedArray(stations, -501), -1);
}

TEST(SequenceSearch, RepeatedValuesGiveOneOfTheirIndices)
{
    // The value 3 fills indices 1 to 4. Which of them comes back is left open, so the check reads
    // the value found there.
    const QList<int> values{1, 3, 3, 3, 3, 7, 9, 9};
    for (int v : {3, 9}) {
        const int index = GeneralMethods::FindInSortedArray(values, v);
        ASSERT_GE(index, 0) << v;
        EXPECT_EQ(values[index], v);
    }
}
