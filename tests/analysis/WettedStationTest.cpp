#include "analysis/WettedStation.h"

#include <gtest/gtest.h>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

TEST(WettedStation, SliderAndLocatorStations)
{
    EXPECT_EQ(WettedStation::snappedDown(3217), 3210);
    EXPECT_EQ(WettedStation::snappedDown(3210), 3210);
    const struct {
        double x;
        int length;
        int station;
    } picks[] = {{1234, 5000, 1230}, {1235, 5000, 1240}, {1234.6, 5000, 1240}, {-40, 5000, 0},
                 {5060, 5000, 5000}, {5004, 5005, 5000}, {5200, 5005, 5005}};
    for (const auto& p : picks)
        EXPECT_EQ(WettedStation::picked(p.x, p.length), p.station) << p.x;
}

TEST(WettedStation, PanelTexts)
{
    EXPECT_EQ(WettedStation::stationText(3210), "321");
    EXPECT_EQ(WettedStation::stationText(3215), "321.5");
    EXPECT_EQ(WettedStation::stationText(0), "0");
    const struct {
        double ratio;
        const char* text;
    } percents[] = {{1.0534, "105.3%"}, {0.987, "098.7%"}, {10.5, "1,050.0%"}};
    for (const auto& p : percents)
        EXPECT_EQ(WettedStation::percentText(p.ratio * 400.0, 400.0), p.text) << p.ratio;
    EXPECT_EQ(WettedStation::totalText(30000), "30,000");
    EXPECT_EQ(WettedStation::totalImperialText(30000, 1), "32.3 ft^2");
    EXPECT_EQ(WettedStation::totalImperialText(30000, 2), "32.3 ft^2");
    EXPECT_EQ(WettedStation::totalImperialText(30000, 0), "");
    EXPECT_EQ(WettedStation::halfCircleText(7), ".7");
    EXPECT_EQ(WettedStation::halfCircleText(4123.4), "412.3");
    // A station without underwater area has no half circle to compare with.
    EXPECT_EQ(WettedStation::percentText(0.0, 0.0), "");
    EXPECT_EQ(WettedStation::halfCircleText(0.0), "");
}

TEST(WettedStation, CanvasBoxes)
{
    // Seam 580: x -291..291; area 51000 gives a 180.2 mm half circle, deeper
    // than the 140 mm draft.
    const WettedStation::Box section = WettedStation::sectionBox(51000, 140, 580, 300);
    EXPECT_EQ(section.xMin, -291);
    EXPECT_EQ(section.xMax, 291);
    EXPECT_EQ(section.yMin, -181);
    EXPECT_EQ(section.yMax, 301);
    EXPECT_EQ(WettedStation::sectionBox(1000, 140, 580, 300).yMin, -141);

    for (int seam : {580, 581}) {
        const WettedStation::Box locator = WettedStation::locatorBox(5000, seam);
        EXPECT_EQ(locator.yMin, -295) << seam;
        EXPECT_EQ(locator.yMax, 295) << seam;
        EXPECT_EQ(locator.xMin, -10);
        EXPECT_EQ(locator.xMax, 5010);
    }
}

}  // namespace
