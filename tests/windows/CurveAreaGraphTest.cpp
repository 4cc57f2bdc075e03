#include "windows/CurveAreaGraph.h"
#include "windows/LimitArea.h"

#include <gtest/gtest.h>

TEST(CurveAreaGraph, AClickPicksTheNearestTenMillimetresInsideTheHull)
{
    const struct {
        int x, width, length, station;
    } cases[] = {
        {500, 1016, 5000, 2460},  // 2460.63 rounds to 2461, then 2460
        {1, 1016, 5000, 10},
        {0, 1016, 5000, 10},      // station 0 is kept inside the hull
        {1015, 1016, 5000, 4990}, // as is the length itself
        {2465, 5000, 5000, 2470}, // a remainder of 5 goes up
        {2464, 5000, 5000, 2460},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CurveAreaGraph::clickedStation(c.x, c.width, c.length), c.station) << c.x;
    EXPECT_EQ(CurveAreaGraph::clickedStation(500, 0, 5000), std::nullopt);
}

TEST(CurveAreaGraph, StationsAndAreasMapToColumnsAndRows)
{
    EXPECT_EQ(CurveAreaGraph::column(0, 1016, 5000), 0);
    EXPECT_EQ(CurveAreaGraph::column(5000, 1016, 5000), 1015);
    EXPECT_EQ(CurveAreaGraph::column(2575, 1016, 5000), 522);  // 522.725
    EXPECT_EQ(CurveAreaGraph::row(0, 275, 51000), 274);
    EXPECT_EQ(CurveAreaGraph::row(51000, 275, 51000), 0);
    EXPECT_EQ(CurveAreaGraph::midline(200, 4951), 2575);
    // A zero divisor gives no pixel at all.
    EXPECT_EQ(CurveAreaGraph::column(2500, 1016, 0), std::nullopt);
    EXPECT_EQ(CurveAreaGraph::row(1000, 275, 0), std::nullopt);
}

TEST(LimitArea, BoundsEveryFiftyMillimetresUpToTheHullsEnd)
{
    const QList<int> tutor = LimitArea::stations(200, 4950, 5000);
    EXPECT_EQ(tutor.size(), 96);
    ASSERT_FALSE(tutor.isEmpty());
    EXPECT_EQ(tutor.first(), 250);
    EXPECT_EQ(tutor.last(), 5000);

    const QList<int> late = LimitArea::stations(210, 4990, 5000);
    ASSERT_GE(late.size(), 2);
    EXPECT_EQ(late.first(), 260);
    EXPECT_EQ(late[late.size() - 2], 4960);
    EXPECT_EQ(late.last(), 5000);  // 5010 cut back to the length
}
