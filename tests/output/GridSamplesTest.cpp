#include "LineHull.h"

#include "output/GridSamples.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A keel standing above the water ends its flat at its corner, which the
// grid rows write as a sample of its own unless it lies on the grid (within
// 0.05 mm past a grid half-breadth), where the grid's own sample stands.
// A keel in the water, or one without a flat, has no corner of its own.
TEST(GridSamples, AKeelCornerOffTheGridAboveTheWaterIsASampleOfItsOwn)
{
    const struct {
        const char* what;
        double draft, keel;
        int gridStep;
        double corner;  // NaN: none
    } cases[] = {
        {"between grid half-breadths", -5, 23.0, 10, 23.0},
        {"on a grid half-breadth", -5, 20.0, 10, NAN},
        {"within 0.05 mm past one", -5, 20.04, 10, NAN},
        {"0.1 mm past one", -5, 20.1, 10, 20.1},
        {"on the grid of 1 mm", -5, 7.0, 1, NAN},
        {"off the grid of 1 mm", -5, 7.5, 1, 7.5},
        {"a keel in the water", 5, 23.0, 10, NAN},
        {"a keel on the water", 0, 23.0, 10, NAN},
        {"no flat", -5, 0.0, 10, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineSection section(200, 100, 300, c.draft);
        section.rMinHalfKeel = c.keel;
        const std::optional<double> corner = GridSamples::keelCorner(section, c.gridStep);
        if (std::isnan(c.corner)) {
            EXPECT_FALSE(corner.has_value()) << *corner;
        } else {
            ASSERT_TRUE(corner.has_value());
            EXPECT_EQ(*corner, c.corner);
        }
    }
}

}  // namespace
