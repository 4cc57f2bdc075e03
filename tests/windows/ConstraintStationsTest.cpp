#include "windows/ConstraintStations.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The tutor's stretch: Enter 200, the widest area at 3200, Leave 4950.
struct Probes {
    std::vector<int> stations;
    ConstraintStations::Limits run(double threshold, const std::function<double(int)>& area)
    {
        return ConstraintStations::limits(200, 3200, 4950, threshold, [&](int i) {
            stations.push_back(i);
            return area(i);
        });
    }
};

}  // namespace

TEST(ConstraintStations, TheBisectionsStartOnTheTutorsBrackets)
{
    Probes every;
    const ConstraintStations::Limits wide = every.run(1500, [](int) { return 1.0e6; });
    // Every probed area is above the limit: the ends of the brackets stay.
    EXPECT_EQ(wide.bowCM, 20);
    EXPECT_EQ(wide.sternCM, 495);
    ASSERT_FALSE(every.stations.empty());
    EXPECT_EQ(every.stations.front(), (20 + 320) / 2);

    Probes none;
    const ConstraintStations::Limits narrow = none.run(1500, [](int) { return 0.0; });
    EXPECT_GE(narrow.bowCM, 317);
    EXPECT_LE(narrow.sternCM, 323);
}

TEST(ConstraintStations, TheLimitsBracketTheStretchAboveTheArea)
{
    Probes p;
    // Sections 57..431 are large enough.
    const ConstraintStations::Limits found = p.run(1500, [](int i) { return i >= 57 && i <= 431 ? 2000.0 : 1000.0; });
    EXPECT_LT(found.bowCM, 57);
    EXPECT_GE(found.bowCM, 57 - 3);
    EXPECT_GT(found.sternCM, 431);
    EXPECT_LE(found.sternCM, 431 + 3);
    // At most ten halvings on each side.
    EXPECT_LE(p.stations.size(), 20u);
}

TEST(ConstraintStations, TheBisectionStopsAfterTenHalvings)
{
    int probes = 0;
    ConstraintStations::limits(0, 1000000, 2000000, 1.0, [&](int) {
        ++probes;
        return 0.0;
    });
    EXPECT_EQ(probes, 20);
}

TEST(ConstraintStations, APressPicksAWholeCentimetreWithinTheLimits)
{
    const ConstraintStations::Limits wide{0, 500};
    const ConstraintStations::Limits tight{30, 470};
    const struct {
        double x;
        int length;
        ConstraintStations::Limits limits;
        int station;
    } cases[] = {
        {1234.0, 5000, wide, 123}, {1235.0, 5000, wide, 124}, {-40.0, 5000, wide, 0},
        {-40.0, 5000, tight, 30},  {150.0, 5000, tight, 30},  {5010.0, 5000, tight, 470},
        {5015.0, 5005, tight, 470}, {5015.0, 5005, {30, 500}, 500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConstraintStations::picked(c.x, c.length, c.limits), c.station) << c.x;
}

TEST(ConstraintStations, TheOpeningStationLiesInsideTheLimits)
{
    const ConstraintStations::Limits limits{30, 470};
    EXPECT_EQ(ConstraintStations::opening(100, limits), 31);
    EXPECT_EQ(ConstraintStations::opening(4800, limits), 469);
    EXPECT_EQ(ConstraintStations::opening(2509, limits), 250);
}

TEST(ConstraintStations, WorldBoxes)
{
    // The tutor: seam 580 wide, draft 140, seam ends 330 and 180.
    const ConstraintStations::Box tall = ConstraintStations::sectionBox(580, 140, 330, 180, 300);
    EXPECT_EQ(tall.xMin, -291);
    EXPECT_EQ(tall.xMax, 291);
    EXPECT_EQ(tall.yMin, -150);
    EXPECT_EQ(tall.yMax, 330);
    // The deck is never cut off.
    EXPECT_EQ(ConstraintStations::sectionBox(581, 140, 330, 180, 350).yMax, 360);
    EXPECT_EQ(ConstraintStations::sectionBox(581, 140, 330, 180, 350).xMin, -291);

    const ConstraintStations::Box plan = ConstraintStations::stripBox(false, 5000, 580, 140, 350);
    EXPECT_EQ(plan.xMin, -10);
    EXPECT_EQ(plan.xMax, 5010);
    EXPECT_EQ(plan.yMin, -295);
    EXPECT_EQ(plan.yMax, 295);
    // An odd seam width: (581 + 10) divided by 2 drops its remainder, 295.
    EXPECT_EQ(ConstraintStations::stripBox(false, 5000, 581, 140, 350).yMax, 295);
    EXPECT_EQ(ConstraintStations::stripBox(false, 5000, 581, 140, 350).yMin, -295);
    const ConstraintStations::Box profile = ConstraintStations::stripBox(true, 5000, 580, 140, 350);
    EXPECT_EQ(profile.yMin, -150);
    EXPECT_EQ(profile.yMax, 360);
}

// Each bisection goes on while its bracket is 3 cm wide and stops once it is
// narrower: an area rising 100 mm² a centimetre to station 100 cm and falling
// as fast after it meets a limit of 1350 mm² between 13 and 14 cm and
// between 186 and 187 cm.
TEST(ConstraintStations, ABracketOfThreeCentimetresIsHalvedOnceMore)
{
    std::vector<int> probed;
    const ConstraintStations::Limits found =
        ConstraintStations::limits(0, 1000, 2000, 1350, [&](int cm) {
            probed.push_back(cm);
            return cm <= 100 ? cm * 100.0 : (200 - cm) * 100.0;
        });
    EXPECT_EQ(found.bowCM, 13);
    EXPECT_EQ(found.sternCM, 187);
    // The bow's halvings: 50, 25, 12, 18, 15 and, on 12..15, 13, which leaves
    // 13..15, narrower than 3 cm. The stern's: 150, 175, 187, 181, 184 and,
    // on 184..187, 185, which leaves 185..187. Not one probe more.
    EXPECT_EQ(probed, (std::vector<int>{50, 25, 12, 18, 15, 13, 150, 175, 187, 181, 184, 185}));

    // A probed area equal to the limit is too small: at a limit of 1300 mm²
    // the bow's probe at 13 cm moves the bracket's low end there and the
    // stern's at 187 cm its high end.
    const ConstraintStations::Limits onTheLimit = ConstraintStations::limits(
        0, 1000, 2000, 1300, [&](int cm) { return cm <= 100 ? cm * 100.0 : (200 - cm) * 100.0; });
    EXPECT_EQ(onTheLimit.bowCM, 13);
    EXPECT_EQ(onTheLimit.sternCM, 187);
}
