/*
 * Pins the plan window's arithmetic with worked millimetre values: the world boxes, the station a
 * press picks, where the ruler stands and the ends of the half-angle marks. The calls are
 * independent of each other and take plain numbers, so no kayak is set up. An empty optional
 * stands for something that has no place to be drawn.
 */
#include "windows/PlanViewRules.h"

#include <gtest/gtest.h>

TEST(PlanViewRules, WorldBoxesLeaveTheirMargins)
{
    const PlanViewRules::Box tutor = PlanViewRules::mainBox(5000, 580);
    EXPECT_EQ(tutor.xMin, -10);
    EXPECT_EQ(tutor.xMax, 5010);
    EXPECT_EQ(tutor.yMin, -295);
    EXPECT_EQ(tutor.yMax, 295);
    // An odd width loses the remainder on both sides alike.
    EXPECT_EQ(PlanViewRules::mainBox(5000, 581).yMax, 295);
    EXPECT_EQ(PlanViewRules::mainBox(5000, 581).yMin, -295);

    const PlanViewRules::Box section = PlanViewRules::sectionBox(580, 140, 300);
    EXPECT_EQ(section.xMin, -291);
    EXPECT_EQ(section.xMax, 291);
    EXPECT_EQ(section.yMin, -141);
    EXPECT_EQ(section.yMax, 301);
}

TEST(PlanViewRules, APressChoosesAStationInsideTheHull)
{
    // Stations snap to the nearest 10 mm, halves upwards (1235.0 gives 1240), and are held to
    // 10..4990, so a press beyond either end never yields the end itself.
    const struct {
        double worldX;
        int station;
    } cases[] = {{-9.9, 10}, {-4.9, 10}, {1234.4, 1230}, {1235.0, 1240}, {4994.0, 4990}, {5010.1, 4990}};
    for (const auto& c : cases)
        EXPECT_EQ(PlanViewRules::stationFromPress(c.worldX, 5000), c.station) << c.worldX;
}

TEST(PlanViewRules, TheRulerStandsInsideTheHullOrNowhere)
{
    EXPECT_EQ(PlanViewRules::rulerStation(2500, 100, 5000), 2600);
    // 4950 + 100 would pass the stern, so the distance is laid off the other way; 4900 + 100 lands
    // exactly on 5000, which still counts as inside.
    EXPECT_EQ(PlanViewRules::rulerStation(4950, 100, 5000), 4850);
    EXPECT_EQ(PlanViewRules::rulerStation(4900, 100, 5000), 5000);
    EXPECT_EQ(PlanViewRules::rulerStation(2500, 4000, 5000), std::nullopt);
}

TEST(PlanViewRules, HalfAngleMarksReachTheirWorkedEnds)
{
    // The slope is 100 over 400: the run from 200 to 2400 is 2200, and 2200 * 0.25 = 550. The
    // stern mark runs back from 4950 to 3600, so 1350 * 0.25 = 337.5.
    const PlanViewRules::HalfAngleMark bow = PlanViewRules::bowMark(200, 3000, 400, 100.0, 0);
    EXPECT_DOUBLE_EQ(bow.x1, 200.0);
    EXPECT_NEAR(bow.x2, 2400.0, 1e-9);
    ASSERT_TRUE(bow.y2.has_value());
    EXPECT_NEAR(*bow.y2, 550.0, 1e-9);
    EXPECT_DOUBLE_EQ(bow.k, 0.0);

    const PlanViewRules::HalfAngleMark stern = PlanViewRules::sternMark(4950, 3000, 400, 100.0, 0);
    EXPECT_NEAR(stern.x2, 3600.0, 1e-9);
    ASSERT_TRUE(stern.y2.has_value());
    EXPECT_NEAR(*stern.y2, 337.5, 1e-9);

    // Without a measured distance only the reference line is drawn.
    EXPECT_FALSE(PlanViewRules::bowMark(200, 3000, 0, 100.0, 0).y2.has_value());
    EXPECT_FALSE(PlanViewRules::sternMark(4950, 3000, 0, 100.0, 0).y2.has_value());
}

