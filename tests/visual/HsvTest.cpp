#include "visual/Hsv.h"

#include <gtest/gtest.h>

// Equal hues are parted so a gradient between them still runs: the start
// lowered by 0.01, or, where that would fall below 0, the pair set to 0.01
// and 0.02. Hues that differ are left as they are.
TEST(Hsv, EqualHuesArePartedByAHundredth)
{
    const struct {
        double start, stop;
        double startAfter, stopAfter;
    } cases[] = {
        {0.3, 0.3, 0.29, 0.3},
        {0.005, 0.005, 0.01, 0.02},
        {0.0, 0.0, 0.01, 0.02},
        {0.3, 0.4, 0.3, 0.4},
    };
    for (const auto& c : cases) {
        Hsv start;
        Hsv stop;
        start.h = c.start;
        stop.h = c.stop;
        Hsv::separateEqualHues(start, stop);
        EXPECT_NEAR(start.h, c.startAfter, 1e-12) << c.start;
        EXPECT_NEAR(stop.h, c.stopAfter, 1e-12) << c.start;
    }
}
