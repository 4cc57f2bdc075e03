#include "LineHull.h"

#include "output/GridSamples.h"
#include "output/GridSettings.h"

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

// A section whose keel stands 5 mm above the water with a flat 20 mm wide
// each side, its side answering nothing inboard of the keel corner and
// rising 1 mm a millimetre outboard of it to the seam at 100 mm.
class KeelCornerSide final : public OutputSection {
public:
    KeelCornerSide()
    {
        rSeamHalfWth = 100;
        rSeamHt = 85;
        rDeckHt = 150;
        rDraft = -5;
        rMinHalfKeel = 20;
    }
    double rChosenDeckY_X(double) const override { return 150; }
    double rChosenDeckX_Y(double) const override { return 0; }
    double rChosenSideHullY_X(double x) const override { return x <= 20 ? noValue : x - 15; }
    double rChosenSideHullX_Y(double y) const override { return y + 15; }
    double rChosenSideY_X(double x) const override { return rChosenSideHullY_X(x); }
    double rHullY_X(double) const override { return noValue; }
};

// Across the keel flat above the water, the flat's edge included, a grid
// row holds the keel's height where the side answers nothing; beyond it
// the side's own.
TEST(GridSamples, AcrossAKeelFlatAboveTheWaterTheRowHoldsTheKeelsHeight)
{
    GridSettings settings;
    settings.gridStep = 10;
    const KeelCornerSide section;
    const QVector<GridSamples::Sample> row = GridSamples::of(section, false, settings);
    ASSERT_GE(row.size(), 4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(row[k].x);
        EXPECT_EQ(row[k].x, 10.0 * k);
        ASSERT_TRUE(row[k].y.has_value());
        EXPECT_EQ(*row[k].y, k <= 2 ? 5.0 : 15.0);
    }
}

}  // namespace
