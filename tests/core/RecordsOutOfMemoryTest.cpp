#include "core/Sing4Array.h"
#include "core/TwoIntArray.h"

#include "support/FailingAllocations.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {

// The rows of both containers as one list of numbers, to compare before and
// after.
std::vector<double> cellsOf(const Sing4Array& four, const TwoIntArray& two)
{
    std::vector<double> cells;
    for (int i = 0; i <= four.uBound(); ++i) {
        for (const float v : {four.get1(i), four.get2(i), four.get3(i), four.get4(i)})
            cells.push_back(v);
    }
    for (int i = 0; i <= two.UBound(); ++i) {
        cells.push_back(two.get1(i));
        cells.push_back(two.get2(i));
    }
    return cells;
}

struct Growth {
    const char* name;
    std::function<void(Sing4Array&, TwoIntArray&)> grow;
};

// A record container that grows on a machine out of memory: whichever of
// the growth's allocations fails, the failure reaches the caller as the
// machine's (std::bad_alloc), for the command or gate that asked for the work
// to tell as such; nothing is told in the container's words, which name a
// fault of the record (an index outside its rows), and the rows are as they
// were. Every allocation of each growth is failed in turn.
TEST(RecordsOutOfMemory, AGrowthTheMachineHasNoMemoryForReachesTheCallerAndLeavesTheRows)
{
    const std::vector<Growth> growths = {
        {"Sing4Array myRedim", [](Sing4Array& four, TwoIntArray&) { four.myRedim(400); }},
        {"Sing4Array insert", [](Sing4Array& four, TwoIntArray&) { four.insert(1, 5, 6, 7, 8); }},
        {"TwoIntArray myRedim", [](Sing4Array&, TwoIntArray& two) { two.myRedim(400); }},
        {"TwoIntArray Append", [](Sing4Array&, TwoIntArray& two) { two.Append(5, 6); }},
        {"TwoIntArray Insert", [](Sing4Array&, TwoIntArray& two) { two.Insert(0, 5, 6); }},
    };
    for (const Growth& growth : growths) {
        long allocations = 0;
        {
            Sing4Array four(2);
            TwoIntArray two(2);
            FailingAllocations::count();
            growth.grow(four, two);
            allocations = FailingAllocations::stop();
        }
        ASSERT_GE(allocations, 1) << growth.name;
        for (long n = 1; n <= allocations; ++n) {
            const std::string where = std::string(growth.name) + ", allocation " + std::to_string(n) + " of " +
                                      std::to_string(allocations);
            ScriptedDialogService dialogs;
            Sing4Array four(2);
            TwoIntArray two(2);
            for (int i = 0; i <= 2; ++i) {
                four.set(i, 1.5f * i, 2, 3, 4);
                two.set(i, 10 * i, 20);
            }
            const std::vector<double> before = cellsOf(four, two);
            bool thrown = false;
            FailingAllocations::count(n);
            try {
                growth.grow(four, two);
            } catch (const std::bad_alloc&) {
                thrown = true;
            }
            FailingAllocations::stop();
            EXPECT_TRUE(thrown) << where;
            EXPECT_TRUE(dialogs.messages.isEmpty()) << where << ": " << dialogs.messages.join(" | ").toStdString();
            EXPECT_EQ(cellsOf(four, two), before) << where;
        }
    }
}

}  // namespace
