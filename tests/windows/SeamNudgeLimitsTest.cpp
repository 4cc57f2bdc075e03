/*
 * Checks the range in which a chosen seam point may be nudged, along the hull and in half-width.
 * The location limits need only the tweak's points and choice, while the half-width limits also
 * take the kayak, for its waterline and stored widths. Points next to an end keep to a fixed box,
 * those between keep clear of their neighbours, and no choice gives an empty result.
 */
#include "windows/SeamNudgeLimits.h"

#include "geometry/SeamTweakFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A plan whose waterline is 250.4 mm wide in half everywhere.
class WideWater : public Birdview {
public:
    using Birdview::Birdview;
    double rWatWthHalfAtPoint(int) override { return 250.4; }
};

}  // namespace

class SeamNudge : public SeamTweakFixture {
protected:
    void fivePoints()
    {
        twk().setNearPointBoundaries();
        // The last argument is the index of the widest point, (3200, 290).
        setPoints({{0, 0}, {30, 150}, {3200, 290}, {4970, 150}, {5000, 0}}, 2);
    }
};

TEST_F(SeamNudge, TheEndPointsKeepToTheirBoxes)
{
    fivePoints();
    twk().setChosenSmWthIndex(1);
    // The two boxes mirror each other on the 5000 mm hull: 5 to 50 mm from the bow, and the same
    // distances back from the stern.
    EXPECT_EQ(SeamNudgeLimits::location(twk())->lower, 5);
    EXPECT_EQ(SeamNudgeLimits::location(twk())->upper, 50);
    twk().setChosenSmWthIndex(3);
    EXPECT_EQ(SeamNudgeLimits::location(twk())->lower, 4950);
    EXPECT_EQ(SeamNudgeLimits::location(twk())->upper, 4995);
    twk().setChosenSmWthIndex(-1);
    EXPECT_FALSE(SeamNudgeLimits::location(twk()).has_value());
}

// A point between two interior points keeps 40 mm clear of each neighbour.
TEST_F(SeamNudge, AMiddlePointKeepsFortyMillimetresFromEachNeighbour)
{
    twk().setNearPointBoundaries();
    setPoints({{0, 0}, {30, 150}, {1500, 250}, {3200, 290}, {4100, 240}, {4970, 150}, {5000, 0}}, 3);
    const struct {
        int index;
        int lower;
        int upper;
    } cases[] = {{2, 30 + 40, 3200 - 40}, {3, 1500 + 40, 4100 - 40}, {4, 3200 + 40, 4970 - 40}};
    for (const auto& c : cases) {
        twk().setChosenSmWthIndex(c.index);
        const auto limits = SeamNudgeLimits::location(twk());
        ASSERT_TRUE(limits.has_value()) << c.index;
        EXPECT_EQ(limits->lower, c.lower) << c.index;
        EXPECT_EQ(limits->upper, c.upper) << c.index;
    }
}

TEST_F(SeamNudge, HalfWidthsStayOutsideTheWaterlineAndUnderHalfTheGreatestWidth)
{
    // The kayak takes ownership of this plan, which makes the waterline half-width 250.4 at every
    // station whatever the hull's own values are.
    kayak.BV = std::make_unique<WideWater>(kayak);
    fivePoints();
    // With 0 stored the seam-end rule asks for only 10 mm, so the waterline alone decides the
    // lower limit.
    store(WriteReadCore::iMinSeamHalf, 0);
    twk().setChosenSmWthIndex(1);
    for (int width : {580, 581}) {
        store(WriteReadCore::iSeamMaxWth, width);
        const auto limits = SeamNudgeLimits::halfWidth(twk(), kayak);
        ASSERT_TRUE(limits.has_value());
        // 250.4 is taken up to 251, so the seam never falls inside the waterline. The upper limit
        // is half the greatest width less 1 mm, and 581 halves to 290 just as 580 does, giving 289
        // for both.
        EXPECT_EQ(limits->lower, 251) << width;
        EXPECT_EQ(limits->upper, 289) << width;
    }
    // A seam end half-width of 245 mm: 10 mm over it, 255, is the lower limit,
    // above the waterline's 251.
    store(WriteReadCore::iMinSeamHalf, 245);
    const auto overTheEnd = SeamNudgeLimits::halfWidth(twk(), kayak);
    ASSERT_TRUE(overTheEnd.has_value());
    EXPECT_EQ(overTheEnd->lower, 255);
}
