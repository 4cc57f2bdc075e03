#include "core/DesignWrite.h"
#include "support/DesignWriteFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// In a session of its own, the first write it makes, numbered 1, changes a
// design: nothing is judged yet, so no write is dead.
void firstWriteOfTheSession()
{
    try {
        const DesignWrite& write = fixtureWrite();
        std::exit(write.serialFor(nullptr) == 1 ? 0 : 2);
    } catch (...) {
        std::exit(1);
    }
}

}  // namespace

TEST(DesignWrite, TheFirstWriteOfASessionChangesADesign)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(firstWriteOfTheSession(), testing::ExitedWithCode(0), "");
}
