#include "visual/AxisHandle.h"

#include <gtest/gtest.h>

namespace {

TEST(AxisHandle, HandlesMoveOntoTheirCircleInThePointersDirection)
{
    // Right/left, origin (33, 33), radius 20: a pointer at (33, 10) is
    // straight above, the view from the stern.
    const AxisHandle::Placed above = AxisHandle::dragged(1, 0, -23, 20);
    EXPECT_EQ(33 + above.x, 33);
    EXPECT_EQ(33 + above.y, 13);
    EXPECT_EQ(above.angle, 180);
    EXPECT_EQ(AxisHandle::dragged(1, 0, 5, 20).angle, 0);
    EXPECT_EQ(AxisHandle::dragged(1, 10, 10, 20).angle, 45);
    EXPECT_EQ(AxisHandle::dragged(1, -10, -10, 20).angle, -135);
    // Up/down: the left half snaps to the ends.
    EXPECT_EQ(AxisHandle::dragged(2, -3, 4, 20).angle, -90);
    EXPECT_EQ(AxisHandle::dragged(2, 10, -10, 20).angle, 45);
    // Heel: the lower half snaps to the ends.
    EXPECT_EQ(AxisHandle::dragged(3, 5, 5, 20).angle, -90);
    EXPECT_EQ(AxisHandle::dragged(3, -10, -10, 20).angle, 45);
    EXPECT_EQ(AxisHandle::dragged(3, 0, 7, 20).angle, 0);
}

}  // namespace
