#include "windows/ConstraintCorner.h"

#include <gtest/gtest.h>

#include <cmath>

// The section of the worked figures: waterline half-breadth 250 mm, draft
// 140 mm, keel flat half-width 20 mm.
TEST(ConstraintCorner, TheKeelAndWaterLinesMeetAtTheWorkedPoints)
{
    const struct {
        int water;
        int keel;
        double x;
        double y;
    } cases[] = {
        {70, 75, -218.39, -86.84},
        // The least angle the fields allow.
        {60, 60, -243.76, -10.81},
        {60, 75, -196.47, -92.71},
        {70, 90, -199.04, -140.0},
        {90, 75, -250.0, -78.37},
        {90, 90, -250.0, -140.0},
    };
    for (const auto& c : cases) {
        const ConstraintCorner::Point p = ConstraintCorner::intersection(250, 140, 20, c.water, c.keel, c.water, c.keel);
        EXPECT_NEAR(p.x, c.x, 0.005) << c.water << "/" << c.keel;
        EXPECT_NEAR(p.y, c.y, 0.005) << c.water << "/" << c.keel;
    }
}

TEST(ConstraintCorner, TheCrossingLiesOnBothLines)
{
    const ConstraintCorner::Point p = ConstraintCorner::intersection(250, 140, 20, 70, 75, 70, 75);
    const double deg = ConstraintCorner::DegreesToRadians;
    EXPECT_NEAR(p.y, -(250 + p.x) * std::tan(70 * deg), 1e-9);
    EXPECT_NEAR(p.y, -140 + (-p.x - 20) * std::tan(ConstraintCorner::RightAngle - 75 * deg), 1e-9);
}

TEST(ConstraintCorner, LimitsOutsideTheFieldsRangeStillGiveACrossing)
{
    // Read from a file: 45 and 45 would make the two lines parallel.
    const ConstraintCorner::Point low = ConstraintCorner::intersection(250, 140, 20, 45, 45, 45, 45);
    EXPECT_TRUE(std::isfinite(low.x) && std::isfinite(low.y));
    const ConstraintCorner::Point asSixty = ConstraintCorner::intersection(250, 140, 20, 60, 60, 60, 60);
    EXPECT_DOUBLE_EQ(low.x, asSixty.x);
    EXPECT_DOUBLE_EQ(low.y, asSixty.y);
    EXPECT_NEAR(low.x, -243.76, 0.005);
    EXPECT_NEAR(low.y, -10.81, 0.005);
    // 95 counts as the 90 of the field.
    const ConstraintCorner::Point high = ConstraintCorner::intersection(250, 140, 20, 95, 95, 95, 95);
    EXPECT_DOUBLE_EQ(high.x, -250.0);
    EXPECT_DOUBLE_EQ(high.y, -140.0);
}
