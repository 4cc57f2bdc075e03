#include "geometry/OpenDesign.h"

#include <gtest/gtest.h>

// Only the open design going away leaves the program with none; another
// design going away leaves the open one and its hook in place.
TEST(OpenDesign, OnlyTheOpenDesignGoingAwayClosesIt)
{
    DesignParts* const before = OpenDesign::current();
    // Addresses only: the open design is never read here.
    alignas(16) static char openStorage[16];
    alignas(16) static char otherStorage[16];
    auto* const open = reinterpret_cast<DesignParts*>(openStorage);
    auto* const other = reinterpret_cast<DesignParts*>(otherStorage);
    int shown = 0;
    OpenDesign::install(open, [&shown] { ++shown; });

    OpenDesign::forget(other);
    EXPECT_EQ(OpenDesign::current(), open);
    OpenDesign::showProfile();
    EXPECT_EQ(shown, 1);

    OpenDesign::forget(open);
    EXPECT_EQ(OpenDesign::current(), nullptr);
    OpenDesign::showProfile();
    EXPECT_EQ(shown, 1);

    OpenDesign::install(before, nullptr);
}
