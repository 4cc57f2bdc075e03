#include "core/DesignRanges.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Whatever a user may type into a field is a value a design may hold, so an
// edit the window keeps is never one the readers refuse when the design
// opens again.
TEST(DesignRanges, WhatAFieldTakesADesignMayHold)
{
    for (const DesignRanges::Row& r : DesignRanges::rows) {
        SCOPED_TRACE(DesignStore::parameterName(r.row).toStdString());
        EXPECT_LE(r.typed.least, r.typed.greatest);
        EXPECT_LE(r.held.least, r.typed.least);
        EXPECT_GE(r.held.greatest, r.typed.greatest);
    }
}

TEST(DesignRanges, ARowWithoutAFixedRangeHasNone)
{
    EXPECT_EQ(DesignRanges::of(DesignStore::iEnter).row, -1);
    EXPECT_EQ(DesignRanges::typed(DesignStore::iSeamMaxWth).least, 110);
    EXPECT_EQ(DesignRanges::held(DesignStore::iWtrLnMaxWth).least, 2);
}

// The low seam's field takes the heights from its least up to 10 mm below
// the lower end seam: with both end seams at the least their fields take,
// that range still holds a height.
TEST(DesignRanges, WithBothEndSeamsAtTheirLeastTheLowSeamFieldStillTakesAHeight)
{
    const int lowerEnd = std::min(DesignRanges::typed(DesignStore::iSeamHtBow).least,
                                  DesignRanges::typed(DesignStore::iSeamHtStern).least);
    EXPECT_LE(DesignRanges::typed(DesignStore::iSeamHtLow).least, lowerEnd - 10);
}

}  // namespace
