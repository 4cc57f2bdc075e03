#include "windows/TweakPointSearch.h"

#include "geometry/RockerTweakFixture.h"
#include "geometry/SeamTweakFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

namespace {

// Crowded within the distance of any of the points, or outside 0 < s < length.
auto crowdedNear(std::initializer_list<int> points, int distance, int length = 5000)
{
    return [points = std::vector<int>(points), distance, length](int s) {
        if (s <= 0 || s >= length)
            return true;
        for (int p : points) {
            if (std::abs(p - s) < distance)
                return true;
        }
        return false;
    };
}

}  // namespace

class SeamPointSearch : public SeamTweakFixture {};

TEST_F(SeamPointSearch, TheSeamsWorkedTableOnItsCurve)
{
    setPoints({{0, 0}, {700, 250}, {3200, 290}, {4300, 200}, {5000, 0}}, 2);
    const struct {
        int x, station;
    } cases[] = {{720, 740}, {3180, 3160}, {2000, 2000}, {20, 40}, {4990, 4960}, {4999, -1}};
    for (const auto& c : cases) {
        const auto range = TweakPointSearch::seamRange(c.x, stored(1));
        EXPECT_EQ(TweakPointSearch::bestX_ForNewBez(c.x, range, [&](int s) { return twk().isProposedLocationCrowdedTSW(s); }),
                  c.station)
            << c.x;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A seam point is sought within 40 mm of the click and never within 40 mm
// of either end of the hull.
TEST(TweakPointSearch, TheSeamsRangeKeepsFortyMillimetresFromTheClickAndTheEnds)
{
    const struct {
        int x, lo, hi;
    } cases[] = {{2000, 1960, 2040}, {20, 40, 60}, {79, 40, 119}, {4990, 4950, 4960}, {4921, 4881, 4960}};
    for (const auto& c : cases) {
        const TweakPointSearch::Range range = TweakPointSearch::seamRange(c.x, 5000);
        EXPECT_EQ(range.lo, c.lo) << c.x;
        EXPECT_EQ(range.hi, c.hi) << c.x;
    }
}

// The search keeps strictly inside its range: a station free only at one
// inside its ends is found, one free only on an end or beyond it is not.
TEST(TweakPointSearch, TheSearchKeepsStrictlyInsideItsRange)
{
    const TweakPointSearch::Range range{900, 1100};
    const struct {
        int free, found;
    } cases[] = {{1099, 1099}, {1100, -1}, {1101, -1}, {901, 901}, {900, -1}, {899, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(TweakPointSearch::bestX_ForNewBez(1000, range, [&](int s) { return s != c.free; }), c.found)
            << c.free;
    }
}

TEST(TweakPointSearch, AnEmptyRangeTestsNoStation)
{
    int tested = 0;
    const auto counting = [&](int) {
        ++tested;
        return false;
    };
    EXPECT_EQ(TweakPointSearch::bestX_ForNewBez(4999, TweakPointSearch::seamRange(4999, 5000), counting), -1);
    EXPECT_EQ(TweakPointSearch::bestX_ForNewBez(2, TweakPointSearch::seamRange(2, 5000), counting), -1);
    EXPECT_EQ(tested, 0);
}

TEST(TweakPointSearch, TheNearerFindWinsAndATieGoesTowardTheBow)
{
    const TweakPointSearch::Range wide{900, 1100};
    // Free at 997 and 1003 only: equally near, the lower wins.
    const auto onlyThree = [](int s) { return s != 997 && s != 1003; };
    EXPECT_EQ(TweakPointSearch::bestX_ForNewBez(1000, wide, onlyThree), 997);
    const auto upNearer = [](int s) { return s != 996 && s != 1002; };
    EXPECT_EQ(TweakPointSearch::bestX_ForNewBez(1000, wide, upNearer), 1002);
    EXPECT_EQ(TweakPointSearch::bestX_ForNewBez(1000, wide, [](int) { return true; }), -1);
}

TEST(TweakPointSearch, RockerStretchesKeepTheirMargins)
{
    // Enter 200, deepest 2700, Leave 4950; bow box to 60, stern box from 4960.
    const TweakPointSearch::RockerStations st{5000, 200, 2700, 4950, 60, 4960};
    const auto crowded = crowdedNear({0, 40, 200, 1000, 2700, 4000, 4950, 4990, 5000}, 20);
    const auto best = [&](int x) { return TweakPointSearch::bestX_ForNewBez(x, TweakPointSearch::rockerRange(x, st), crowded); };
    EXPECT_EQ(best(5001), -1);          // beyond the hull
    EXPECT_EQ(best(0), -1);             // lo 80, hi 30
    EXPECT_EQ(best(195), 180);          // 5 mm ahead of Enter: Enter - 20
    EXPECT_EQ(best(175), 175);          // Enter - 25 is free
    EXPECT_EQ(best(1500), 1500);        // a free click is kept
    // The middle stretch keeps 30 mm from Enter: range 230 .. 240, one
    // station apart from the click, and the click below it.
    const auto middle = TweakPointSearch::rockerRange(210, st);
    EXPECT_EQ(middle.lo, 230);
    EXPECT_EQ(middle.hi, 240);
    EXPECT_EQ(TweakPointSearch::rockerRange(2700, st).hi, 2670);  // the deepest station belongs ahead
    EXPECT_EQ(TweakPointSearch::rockerRange(2701, st).lo, 2730);
    // From the deepest station to the leave the range keeps 30 mm short of
    // the leave; aft of it, 20 mm from it and from the stern box.
    EXPECT_EQ(TweakPointSearch::rockerRange(4940, st).lo, 4910);
    EXPECT_EQ(TweakPointSearch::rockerRange(4940, st).hi, 4920);
    EXPECT_EQ(TweakPointSearch::rockerRange(4950, st).hi, 4920);
    EXPECT_EQ(TweakPointSearch::rockerRange(4951, st).lo, 4970);
    EXPECT_EQ(TweakPointSearch::rockerRange(4951, st).hi, 4940);
}

class RockerPointSearch : public RockerTweakFixture {};

TEST_F(RockerPointSearch, AClickJustAftOfEnterGoesThirtyMillimetresClear)
{
    nineTutorPoints();
    twk().setNearPointBoundaries();
    const TweakPointSearch::RockerStations st{stored(iLength), stored(iEnter), stored(iRockLocMaxDrft),
                                              stored(iLeave), twk().npBowMaxX, twk().npSternMinX};
    const int enter = stored(iEnter);
    const int x = enter + 10;
    const int found = TweakPointSearch::bestX_ForNewBez(x, TweakPointSearch::rockerRange(x, st),
                                                        [&](int s) { return twk().isProposedLocationCrowded(s); });
    EXPECT_EQ(found, enter + 30);
}
