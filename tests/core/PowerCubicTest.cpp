#include "core/math/PowerCubic.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Controls at the thirds of the chord: the segment is the straight line from
// (0, 300) to (300, 0), run at constant speed, x = 300 t and y = 300 - 300 t.
const PowerCubic line(0, 300, 100, 200, 200, 100, 300, 0);

TEST(PowerCubic, EvaluatesTheSegmentFromItsEndsAndControls)
{
    for (double t : {0.0, 0.25, 0.5, 1.0}) {
        EXPECT_NEAR(line.x(t), 300 * t, 1e-9) << t;
        EXPECT_NEAR(line.y(t), 300 - 300 * t, 1e-9) << t;
    }
    const PowerCubic bulge(0, 0, 0, 100, 100, 100, 100, 0);
    EXPECT_NEAR(bulge.y(0.5), 75, 1e-9);
}

TEST(PowerCubic, FindsTheParameterOfARisingOrFallingCoordinate)
{
    struct Case {
        PowerCubic::Axis axis;
        double target;
        bool rising;
    } cases[] = {{PowerCubic::Axis::X, 123.4, true}, {PowerCubic::Axis::Y, 123.4, false}};
    for (const Case& c : cases) {
        double t = -1;
        ASSERT_TRUE(line.parameterAt(c.axis, c.target, c.rising, 0.01, 20, t));
        const double v = c.axis == PowerCubic::Axis::X ? line.x(t) : line.y(t);
        EXPECT_LT(std::fabs(v - c.target), 0.01);
    }
}

TEST(PowerCubic, AnUnreachableTargetEndsAfterTheLastHalving)
{
    double t = -1;
    EXPECT_FALSE(line.parameterAt(PowerCubic::Axis::X, 400, true, 0.01, 20, t));
    EXPECT_GT(t, 0.999);
}

}  // namespace
