/*
 * Checks how far the chosen rocker point may be nudged, along the hull and in height. Each test
 * lays out a curve, refreshes the near-end boundaries, chooses a point by index and then asks
 * RockerNudgeLimits for the range, which is empty when no interior point is chosen. Which rule
 * applies depends on where the point stands: next to an end, in an end zone ahead of the entry or
 * aft of the leave, or between entry and leave.
 */
#include "windows/RockerNudgeLimits.h"
#include "support/DesignWriteFixture.h"

#include "windows/TweakPointChoice.h"

#include "geometry/RockerTweakFixture.h"

#include <gtest/gtest.h>

#include <memory>

class RockerNudge : public RockerTweakFixture {
protected:
    // A middle point at 1000 between 900 and 1100, free points 1 and 7.
    void middleNeighbours()
    {
        // The three numbers after the points are indices into the list: the entry (200, 0), the
        // deepest point (2700, -140) and the leave (4950, 0). They must be changed along with the
        // list whenever a point is added or removed before them.
        setPoints({{0, 330}, {40, 280}, {200, 0}, {900, -90}, {1000, -100}, {1100, -110}, {2700, -140},
                   {4950, 0}, {4990, 150}, {5000, 180}},
                  2, 6, 7);
        twk().setNearPointBoundaries();
    }

    // Makes one nudge the way the limits are meant to be used: they are worked out afresh from the
    // current curve and passed on with the step. A failed assertion in here ends only this helper,
    // and the calling test goes on to its own checks.
    void nudge(bool height, int step)
    {
        const auto limits = height ? RockerNudgeLimits::height(twk(), kayak) : RockerNudgeLimits::location(twk(), kayak);
        ASSERT_TRUE(limits.has_value());
        if (height)
            twk().chosenRockHeightChange(fixtureWrite(), step, limits->lower, limits->upper);
        else
            twk().chosenRockLocationChange(fixtureWrite(), step, limits->lower, limits->upper);
    }
};

TEST_F(RockerNudge, AMiddlePointStopsThirtyMillimetresFromItsNeighbour)
{
    middleNeighbours();
    twk().setChosenRockIndex(4);
    const int step = TweakPointChoice::nudgeStep(true, true, true);
    // The step is 20 mm. From 1060 it would reach 1080, but the limit is 1100 - 30 = 1070, so the
    // point stops there, and a further nudge leaves it in place without a message.
    for (int expected : {1020, 1040, 1060, 1070, 1070}) {
        nudge(false, step);
        EXPECT_EQ(twk().getChosenRockX(), expected);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RockerNudge, AMiddlePointKeepsBetweenTheWaterlineAndTheDeepestDraft)
{
    middleNeighbours();
    store(iRockMaxDrft, 140);
    twk().setChosenRockIndex(4);
    const auto limits = RockerNudgeLimits::height(twk(), kayak);
    ASSERT_TRUE(limits.has_value());
    // Both limits stay 1 mm inside: 140 mm of draft gives -139 at the deep end, and -1 keeps the
    // point just under the waterline.
    EXPECT_EQ(limits->lower, -139);
    EXPECT_EQ(limits->upper, -1);
}

TEST_F(RockerNudge, ThePointsNextToTheEndsKeepToTheirBoxes)
{
    middleNeighbours();
    twk().setChosenRockIndex(1);
    const auto bow = RockerNudgeLimits::location(twk(), kayak);
    ASSERT_TRUE(bow.has_value());
    EXPECT_EQ(bow->lower, twk().npBowMinX);
    // Two rules meet here, the bow box and 20 mm of clearance from the entry at 200, and the
    // tighter one wins. The stern mirrors this with the larger of its box edge and 4950 + 20.
    EXPECT_EQ(bow->upper, std::min(twk().npBowMaxX, 200 - 20));
    EXPECT_EQ(RockerNudgeLimits::height(twk(), kayak)->upper, twk().npBowMaxY);
    twk().setChosenRockIndex(8);
    const auto stern = RockerNudgeLimits::location(twk(), kayak);
    ASSERT_TRUE(stern.has_value());
    EXPECT_EQ(stern->lower, std::max(twk().npSternMinX, 4950 + 20));
    EXPECT_EQ(stern->upper, twk().npSternMaxX);
    const auto sternHeight = RockerNudgeLimits::height(twk(), kayak);
    ASSERT_TRUE(sternHeight.has_value());
    EXPECT_EQ(sternHeight->lower, 1);
    EXPECT_EQ(sternHeight->upper, twk().npSternMaxY);
}

TEST_F(RockerNudge, WithoutAnInteriorChoiceThereAreNoLimits)
{
    middleNeighbours();
    twk().setChosenRockIndex(-1);
    EXPECT_FALSE(RockerNudgeLimits::location(twk(), kayak).has_value());
    // Ten points are set, so index 9 is the stern's end point, which has no limits, just as index
    // 0 has none.
    twk().setChosenRockIndex(9);
    EXPECT_FALSE(RockerNudgeLimits::height(twk(), kayak).has_value());
    // The bow's end point is no interior point either.
    twk().setChosenRockIndex(0);
    EXPECT_FALSE(RockerNudgeLimits::location(twk(), kayak).has_value());
    EXPECT_FALSE(RockerNudgeLimits::height(twk(), kayak).has_value());
}

namespace {

// A profile whose seam stands 330.7 mm above the waterline everywhere.
class LevelSeam : public Sideview {
public:
    using Sideview::Sideview;
    // The fraction matters: 330.7 - 5 = 325.7 must come out as 325, so a limit rounded to the
    // nearest millimetre would fail the test.
    double rSeamHeightAtPoint(int) override { return 330.7; }
};

}  // namespace

// A point ahead of the entry or aft of the leave, not next to an end, stays
// between 1 mm above the water and 5 mm under the seam.
TEST_F(RockerNudge, AnEndZonePointStaysFiveMillimetresUnderTheSeam)
{
    kayak.SV = std::make_unique<LevelSeam>(kayak);
    setPoints({{0, 330}, {40, 280}, {100, 150}, {200, 0}, {2700, -140}, {4950, 0}, {4970, 80}, {4990, 150},
               {5000, 180}},
              3, 4, 5);
    twk().setNearPointBoundaries();
    // Index 2 stands at 100, ahead of the entry at 200, and index 6 at 4970, aft of the leave at
    // 4950; indices 1 and 7 are the ones next to the ends.
    for (const int index : {2, 6}) {
        SCOPED_TRACE(index);
        twk().setChosenRockIndex(index);
        const auto limits = RockerNudgeLimits::height(twk(), kayak);
        ASSERT_TRUE(limits.has_value());
        EXPECT_EQ(limits->lower, 1);
        EXPECT_EQ(limits->upper, 325);
    }
}

// A point ahead of the entry or aft of the leave that is not next to an end
// keeps 20 mm from each neighbour.
TEST_F(RockerNudge, AnEndZonePointKeepsTwentyMillimetresFromItsNeighbours)
{
    // The stored entry and leave agree with the stations of the two points at height 0 below,
    // indices 3 and 7.
    store(iEnter, 500);
    store(iLeave, 4500);
    setPoints({{0, 330}, {100, 250}, {300, 100}, {500, 0}, {1500, -100}, {2700, -140}, {3800, -80}, {4500, 0},
               {4600, 40}, {4750, 100}, {4900, 150}, {5000, 180}},
              3, 5, 7);
    twk().setNearPointBoundaries();
    const struct {
        int index;
        int lower, upper;
    } cases[] = {{2, 100 + 20, 500 - 20}, {9, 4600 + 20, 4900 - 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        twk().setChosenRockIndex(c.index);
        const auto limits = RockerNudgeLimits::location(twk(), kayak);
        ASSERT_TRUE(limits.has_value());
        EXPECT_EQ(limits->lower, c.lower);
        EXPECT_EQ(limits->upper, c.upper);
    }
}
