// The cubic Bezier run the deck and side outlines are built from.

#include "geometry/builders/BuilderOutline.h"

#include <gtest/gtest.h>

namespace {

TEST(BuilderOutlineBezier, RunsFromEndToEndThroughTheBernsteinMidpoint)
{
    const QPointF end1(300, 40);
    const QPointF end2(0, 160);
    const QPointF control1(300, 100);
    const QPointF control2(90, 160);
    const BuilderOutline::Points points = BuilderOutline::bezier(20, end1, end2, control1, control2);

    ASSERT_EQ(points.size(), 21);
    EXPECT_NEAR(points.front().x(), 300, 1e-9);
    EXPECT_NEAR(points.front().y(), 40, 1e-9);
    EXPECT_NEAR(points.back().x(), 0, 1e-9);
    EXPECT_NEAR(points.back().y(), 160, 1e-9);
    // At t = 1/2 the curve stands at (end1 + 3 control1 + 3 control2 + end2) / 8:
    // x = (300 + 900 + 270 + 0) / 8, y = (40 + 300 + 480 + 160) / 8.
    EXPECT_NEAR(points[10].x(), 183.75, 1e-9);
    EXPECT_NEAR(points[10].y(), 122.5, 1e-9);
}

}  // namespace
