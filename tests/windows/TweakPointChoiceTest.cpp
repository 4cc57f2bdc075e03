#include "windows/TweakPointChoice.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

auto fixedAmong(QList<int> fixed, int count)
{
    return [fixed, count](int i) { return i == 0 || i == count - 1 || fixed.contains(i); };
}

}  // namespace

TEST(TweakPointChoice, TheArrowsWalkTheFreeInteriorPointsAndWrap)
{
    // Nine points, fixed 2, 4 and 6.
    const auto rocker = fixedAmong({2, 4, 6}, 9);
    EXPECT_EQ(TweakPointChoice::nextFree(1, 9, true, rocker), 3);
    EXPECT_EQ(TweakPointChoice::nextFree(7, 9, true, rocker), 1);
    EXPECT_EQ(TweakPointChoice::nextFree(3, 9, false, rocker), 1);
    EXPECT_EQ(TweakPointChoice::nextFree(1, 9, false, rocker), 7);
    // Nothing fixed inside: one point at a time either way.
    const auto free = fixedAmong({}, 9);
    EXPECT_EQ(TweakPointChoice::nextFree(3, 9, true, free), 4);
    EXPECT_EQ(TweakPointChoice::nextFree(3, 9, false, free), 2);
    EXPECT_EQ(TweakPointChoice::nextFree(7, 9, true, free), 1);
    EXPECT_EQ(TweakPointChoice::nextFree(1, 9, false, free), 7);
    // From the bow's end point the walk still reaches every interior point,
    // the last of them free only.
    EXPECT_EQ(TweakPointChoice::nextFree(0, 9, true, fixedAmong({1, 2, 3, 4, 5, 6}, 9)), 7);
    // Five seam points with the widest at 2: 1 and 3 alternate both ways.
    const auto seam = fixedAmong({2}, 5);
    EXPECT_EQ(TweakPointChoice::nextFree(1, 5, true, seam), 3);
    EXPECT_EQ(TweakPointChoice::nextFree(3, 5, true, seam), 1);
    EXPECT_EQ(TweakPointChoice::nextFree(1, 5, false, seam), 3);
    EXPECT_EQ(TweakPointChoice::nextFree(3, 5, false, seam), 1);
}

TEST(TweakPointChoice, ACurveWithoutAFreePointKeepsTheChoice)
{
    EXPECT_EQ(TweakPointChoice::nextFree(1, 3, true, [](int) { return true; }), 1);
    EXPECT_EQ(TweakPointChoice::nextFree(1, 2, true, [](int) { return false; }), 1);
}

TEST(TweakPointChoice, ThePickTakesTheFreePointNearestInStation)
{
    const QList<int> stations{0, 40, 200, 1000, 2700, 1300, 4950, 4990, 5000};
    const auto at = [&](int i) { return stations.at(i); };
    double d = 0;
    // 2700 is fixed: a click on it finds the free point at 1300.
    EXPECT_EQ(TweakPointChoice::nearestFree(2700, 9, at, fixedAmong({2, 4, 6}, 9), d), 5);
    EXPECT_DOUBLE_EQ(d, 1400);
    // Equal distances: the lower index.
    EXPECT_EQ(TweakPointChoice::nearestFree(1150, 9, at, fixedAmong({2, 4, 6}, 9), d), 3);
    EXPECT_EQ(TweakPointChoice::nearestFree(1150, 3, at, [](int) { return true; }, d), -1);
}

// The first and last interior points may be picked; the end points never
// are, even where nothing else marks them fixed.
TEST(TweakPointChoice, ThePickReachesBothOuterInteriorPointsAndNeverAnEnd)
{
    const QList<int> stations{0, 40, 200, 1000, 2700, 1300, 4950, 4990, 5000};
    // Beyond the list, a station far from every click.
    const auto at = [&](int i) { return stations.value(i, 100000); };
    const auto noneFixed = [](int) { return false; };
    const struct {
        double click;
        int point;
        double distance;
    } cases[] = {{0, 1, 40}, {30, 1, 10}, {5000, 7, 10}, {4980, 7, 10}, {4960, 6, 10}};
    for (const auto& c : cases) {
        double d = -1;
        EXPECT_EQ(TweakPointChoice::nearestFree(c.click, 9, at, noneFixed, d), c.point) << c.click;
        EXPECT_DOUBLE_EQ(d, c.distance) << c.click;
    }
}

TEST(TweakPointChoice, NudgeStepsFollowShiftAndControl)
{
    const struct {
        bool shift, control;
        int step;
    } cases[] = {{false, false, 1}, {false, true, 1}, {true, false, 10}, {true, true, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(TweakPointChoice::nudgeStep(c.shift, c.control, true), c.step);
        EXPECT_EQ(TweakPointChoice::nudgeStep(c.shift, c.control, false), -c.step);
    }
}
