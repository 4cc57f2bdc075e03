#include "core/RecordAlgorithms.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

struct MoveCase {
    std::vector<int> keys;
    int row;
    int placed;
    std::vector<int> after;
};

}  // namespace

// A row moved to its place reads and exchanges only the rows of the list,
// from 0 to last, however far it travels: the keys are read with a checked
// look-up, and an exchange outside the list fails the case.
TEST(RecordAlgorithmsPutInOrder, AMovedRowReadsAndExchangesOnlyTheRowsOfTheList)
{
    const MoveCase cases[] = {
        // Towards the end, all the way and part of the way.
        {{5, 1, 3}, 0, 2, {1, 3, 5}},
        {{9, 1, 2, 3, 4}, 0, 4, {1, 2, 3, 4, 9}},
        {{3, 1, 2, 4, 6}, 0, 2, {1, 2, 3, 4, 6}},
        {{1, 7, 2, 3, 9}, 1, 3, {1, 2, 3, 7, 9}},
        {{1, 7, 2, 3}, 1, 3, {1, 2, 3, 7}},
        // Towards the start.
        {{1, 3, 5, 0}, 3, 0, {0, 1, 3, 5}},
        {{1, 3, 5, 2}, 3, 1, {1, 2, 3, 5}},
        {{1, 3, 0, 5, 7}, 2, 0, {0, 1, 3, 5, 7}},
        {{9, 1, 2, 3, 4}, 1, 0, {1, 9, 2, 3, 4}},
        // A row already in its place stays.
        {{1, 2, 3, 4, 9}, 2, 2, {1, 2, 3, 4, 9}},
        // Among equal keys the row moves as little as it can.
        {{2, 1, 2, 2}, 0, 1, {1, 2, 2, 2}},
        {{1, 1, 3, 1}, 3, 2, {1, 1, 1, 3}},
    };
    for (const MoveCase& c : cases) {
        std::vector<int> keys = c.keys;
        const int last = static_cast<int>(keys.size()) - 1;
        const auto keyAt = [&](int r) { return keys.at(static_cast<std::size_t>(r)); };
        const auto swap = [&](int a, int b) {
            if (a < 0 || a > last || b < 0 || b > last)
                throw std::out_of_range("exchange outside the list");
            std::swap(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)]);
        };
        int placed = -1;
        EXPECT_NO_THROW(placed = RecordAlgorithms::putInOrder(c.row, last, keyAt, std::less<int>(), swap))
            << "row " << c.row << " of " << ::testing::PrintToString(c.keys);
        EXPECT_EQ(placed, c.placed) << "row " << c.row << " of " << ::testing::PrintToString(c.keys);
        EXPECT_EQ(keys, c.after) << "row " << c.row << " of " << ::testing::PrintToString(c.keys);
    }
}
