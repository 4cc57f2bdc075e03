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

namespace {

struct DragRow {
    int code;
    int dx, dy;  // the pointer, from the circle's origin
    int x, y;    // the handle's new centre, from the origin
    int angle;
};

// Every row of each handle's table, radius 20, the pointer on a 5-12-13
// triangle (t = atan(5/12), d = 23, R cos t = 18.46, R sin t = 7.69) or on an
// axis; a row's boundary (dy = 0, dx = 0) on the side the table puts it.
TEST(AxisHandle, EveryRowOfEachHandlesTable)
{
    const DragRow rows[] = {
        // Right/left.
        {1, 0, 7, 0, 20, 0},
        {1, 0, 0, 0, 20, 0},
        {1, 0, -7, 0, -20, 180},
        {1, 12, 5, 18, 8, 67},
        {1, 12, 0, 20, 0, 90},
        {1, 12, -5, 18, -8, 113},
        {1, -12, -5, -18, -8, -113},
        {1, -12, -1, -20, -2, -95},
        {1, -12, 5, -18, 8, -67},
        {1, -12, 0, -20, 0, -90},
        // Up/down: the left half snaps to the ends.
        {2, 0, 5, 0, 20, -90},
        {2, 0, 0, 0, 20, -90},
        {2, 0, -5, 0, -20, 90},
        {2, -12, 5, 0, 20, -90},
        {2, -12, 0, 0, 20, -90},
        {2, -12, -5, 0, -20, 90},
        {2, 12, -5, 18, -8, 23},
        {2, 12, 5, 18, 8, -23},
        {2, 12, 0, 20, 0, 0},
        // Heel: the lower half snaps to the ends.
        {3, 0, 9, 0, -20, 0},
        {3, 0, -9, 0, -20, 0},
        {3, 12, 5, 20, 0, -90},
        {3, 12, 0, 20, 0, -90},
        {3, -12, 5, -20, 0, 90},
        {3, -12, 0, -20, 0, 90},
        {3, 12, -5, 18, -8, -67},
        {3, -12, -5, -18, -8, 67},
    };
    for (const DragRow& r : rows) {
        const AxisHandle::Placed placed = AxisHandle::dragged(r.code, r.dx, r.dy, 20);
        EXPECT_EQ(placed.x, r.x) << r.code << " at " << r.dx << ", " << r.dy;
        EXPECT_EQ(placed.y, r.y) << r.code << " at " << r.dx << ", " << r.dy;
        EXPECT_EQ(placed.angle, r.angle) << r.code << " at " << r.dx << ", " << r.dy;
    }
}

}  // namespace
