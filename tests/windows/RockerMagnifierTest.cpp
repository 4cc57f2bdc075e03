/*
 * Checks the world box for a whole hull or a magnified part of it, and the way back from a screen
 * column to a station. A click of -1 asks for the whole hull; the other clicks give a box whose
 * centre is moved inwards where needed to keep its edges within 10 mm of the hull ends.
 */
#include "windows/RockerMagnifier.h"

#include <gtest/gtest.h>

TEST(RockerMagnifier, TheWholeHullWithTenMillimetresToSpare)
{
    const auto box = RockerMagnifier::worldBox(-1, 5000, 390, 140, 1016, 485);
    EXPECT_EQ(box.xMin, -10);
    EXPECT_EQ(box.xMax, 5010);
    EXPECT_EQ(box.yMin, -150);
    EXPECT_EQ(box.yMax, 400);
    EXPECT_EQ(box.magnifyLocation, -1);
}

TEST(RockerMagnifier, AMagnifiedBoxStaysInsideTheHull)
{
    const struct {
        int click, centre, xMin, xMax;
    } cases[] = {{2500, 2500, 2143, 2857}, {200, 347, -10, 704}, {4900, 4653, 4296, 5010},
                 // The box is 714 mm wide, 357 each side: a centre short of
                 // 367 moves to 347, one past 5000 - 367 to 4653.
                 {360, 347, -10, 704}, {366, 347, -10, 704}, {367, 367, 10, 724},
                 {4633, 4633, 4276, 4990}, {4634, 4653, 4296, 5010}};
    for (const auto& c : cases) {
        const auto box = RockerMagnifier::worldBox(c.click, 5000, 390, 140, 1016, 485);
        EXPECT_EQ(box.magnifyLocation, c.centre) << c.click;
        EXPECT_EQ(box.xMin, c.xMin) << c.click;
        EXPECT_EQ(box.xMax, c.xMax) << c.click;
    }
    // A hull shorter than the box: the stern end wins.
    const auto shortHull = RockerMagnifier::worldBox(300, 600, 390, 140, 1016, 485);
    // With the stern edge held at 610 the other edge falls at -104, well past the 10 mm bow
    // margin.
    EXPECT_EQ(shortHull.xMax, 610);
    EXPECT_EQ(shortHull.xMin, 610 - 714);
}

TEST(RockerMagnifier, AnOptionClickColumnBecomesAStationInsideTheHull)
{
    // The columns span the hull plus its margins, 5020 mm starting at -10, so the outermost two
    // are held to 0 and 5000. Without the margins column 100 would give 492.
    EXPECT_EQ(RockerMagnifier::stationAtColumn(0, 1016, 5000), 0);
    EXPECT_EQ(RockerMagnifier::stationAtColumn(1016, 1016, 5000), 5000);
    EXPECT_EQ(RockerMagnifier::stationAtColumn(508, 1016, 5000), 2500);
    EXPECT_EQ(RockerMagnifier::stationAtColumn(100, 1016, 5000), 484);  // 484.2 truncated
}
