/*
 * Checks how a slice plane's position becomes a colour and at which positions the planes stand. A
 * position is turned into a band number or a fraction of its range, and the settings' colour mode
 * decides how planeColour colours it; its return value tells whether the mode gave a colour.
 * ContourSettings keeps the last band it was asked for, so a test sees the number that reached the
 * palette as well as the colour that came back.
 */
#include "visual/PlaneColour.h"
#include "visual/PlaneSettings.h"
#include "visual/SliceStack.h"

#include <gtest/gtest.h>

namespace {

class ContourSettings : public PlaneSettings {
public:
    int colourMode() const override { return mode; }
    QColor monoColour() const override { return QColor(1, 2, 3); }
    QColor gradientStart() const override { return QColor(225, 0, 0); }
    QColor gradientStop() const override { return QColor(0, 225, 0); }
    // Records the band asked for: the palette stores black for a band
    // outside 1 .. 12, so every band is passed on.
    QColor contourColour(int k) const override
    {
        asked = k;
        return k >= 1 && k <= 12 ? QColor(k, 100, 100) : QColor(0, 0, 0);
    }
    int mode = 1;
    // Mutable because contourColour is const and still has to note its argument; -1 shows that no
    // band was asked for yet.
    mutable int asked = -1;
};

TEST(PlaneColour, ContourBandsOfARangeFrom0To120)
{
    // A band takes in its upper edge. Twelve bands of 10 cover the range, so 10 is still band 1
    // and 11 is band 2; the bottom itself gives 0, and a value past the top gives 13 and is not
    // held at 12.
    const std::pair<double, int> table[] = {{0, 0}, {10, 1}, {11, 2}, {120, 12}, {121, 13}, {-5, 0}};
    for (const auto& [v, k] : table)
        EXPECT_EQ(PlaneColour::contourNumber(v, 0, 120), k) << v;
    ContourSettings s;
    QColor c;
    ASSERT_TRUE(PlaneColour::planeColour(s, 0, 0, 120, c));
    EXPECT_EQ(c, QColor(0, 0, 0));
    PlaneColour::planeColour(s, 120, 0, 120, c);
    EXPECT_EQ(c, QColor(12, 100, 100));
    PlaneColour::planeColour(s, 121, 0, 120, c);
    EXPECT_EQ(c, QColor(0, 0, 0));
    EXPECT_EQ(s.asked, 13);
}

TEST(PlaneColour, GreysRainbowAndGradient)
{
    EXPECT_EQ(PlaneColour::CalcGrayscaleColor(0.0), QColor(255, 255, 255));
    // The grey falls from 255 to 20, so halfway is 255 - 117.5 = 137.5, expected as 137: the half
    // is not rounded up.
    EXPECT_EQ(PlaneColour::CalcGrayscaleColor(0.5), QColor(137, 137, 137));
    EXPECT_EQ(PlaneColour::CalcGrayscaleColor(1.0), QColor(20, 20, 20));
    float h = 0, s = 0, v = 0;
    PlaneColour::CalcRainbowColor(0.0).getHsvF(&h, &s, &v);
    EXPECT_NEAR(h, 0.205, 0.004);
    PlaneColour::CalcRainbowColor(1.0).getHsvF(&h, &s, &v);
    EXPECT_NEAR(h, 0.145, 0.004);
    const QColor mid = PlaneColour::CalcGradientColor(0.5, QColor(225, 0, 0), QColor(0, 225, 0));
    mid.getHsvF(&h, &s, &v);
    EXPECT_NEAR(h, 1.0 / 6, 0.004);
    PlaneColour::CalcGradientColor(0.5, QColor::fromHsvF(0.9f, 1, 1), QColor::fromHsvF(0.1f, 1, 1)).getHsvF(&h, &s, &v);
    EXPECT_NEAR(h, 0.0, 0.004);
}

// The gradient's hue goes the shorter way round the circle and is brought
// back into 0 to 1 when it passes either end; saturation and value go
// straight. Hues and fractions chosen so that the long way, or a hue left
// past an end, gives another colour.
TEST(PlaneColour, GradientHuesTakeTheShortArcAndWrap)
{
    // In the first row 0.7 lies 0.4 below 0.1 the short way round, so half of it gives 0.1 - 0.2 =
    // -0.1, brought back to 0.9.
    const struct {
        double startHue, stopHue, t, hue;
    } cases[] = {
        {0.1, 0.7, 0.5, 0.9},     // 0.6 apart: back through red
        {0.7, 0.1, 0.5, 0.9},     // the other way round
        {0.2, 0.75, 0.5, 0.975},  // 0.55 apart
        {0.9, 0.2, 0.5, 0.05},    // passing 1
        {0.8, 0.25, 0.25, 0.9125},
        {0.1, 0.8, 0.5, 0.95},    // passing 0
        {0.3, 0.6, 0.5, 0.45},    // the short way is the direct one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startHue << " to " << c.stopHue << " at " << c.t);
        const QColor start = QColor::fromHsvF(float(c.startHue), 1.0f, 1.0f);
        const QColor stop = QColor::fromHsvF(float(c.stopHue), 0.5f, 0.6f);
        float h = 0, sat = 0, val = 0;
        PlaneColour::CalcGradientColor(c.t, start, stop).getHsvF(&h, &sat, &val);
        EXPECT_NEAR(h, c.hue, 0.004);
        EXPECT_NEAR(sat, 1 - c.t * 0.5, 0.006);
        EXPECT_NEAR(val, 1 - c.t * 0.4, 0.006);
    }
}

TEST(PlaneColour, FractionsClampAndAnEmptyRangeGivesZero)
{
    EXPECT_EQ(PlaneColour::fraction(580, 0, 290), 1.0);
    EXPECT_EQ(PlaneColour::fraction(-10, 0, 290), 0.0);
    EXPECT_EQ(PlaneColour::fraction(50, 50, 50), 0.0);
    EXPECT_EQ(PlaneColour::contourNumber(50, 50, 50), 0);
    ContourSettings s;
    s.mode = 4;
    QColor c;
    // 580 is twice the top of the range; the fraction stops at 1, so the plane gets the darkest
    // grey, 20.
    PlaneColour::planeColour(s, 580, 0, 290, c);
    EXPECT_EQ(c, QColor(20, 20, 20));
    s.mode = 7;
    EXPECT_FALSE(PlaneColour::planeColour(s, 10, 0, 290, c));
}

TEST(SliceStackPlanes, PlaneValuesIncludeTheTopWhenOnTheGrid)
{
    EXPECT_EQ(SliceStack::planeValues(150, 390, 10).size(), 25);
    EXPECT_EQ(SliceStack::planeValues(150, 390, 10).last(), 390);
    EXPECT_EQ(SliceStack::planeValues(150, 390, 50), (QList<int>{150, 200, 250, 300, 350}));
    // 470 / 20 is 23.5 steps, so there are 24 values and the last is -330 + 23 * 20 = 130; the
    // top, 140, is not added.
    EXPECT_EQ(SliceStack::planeValues(-330, 140, 20).size(), 24);
    EXPECT_EQ(SliceStack::planeValues(-330, 140, 20).last(), 130);
    EXPECT_EQ(SliceStack::planeValues(-330, 140, 10).size(), 48);
    EXPECT_EQ(SliceStack::planeValues(0, 580, 20).size(), 30);
    EXPECT_EQ(SliceStack::planeValues(10, 10, 5), (QList<int>{10}));
    EXPECT_TRUE(SliceStack::planeValues(20, 10, 5).isEmpty());
    // A step of 0 would never reach the top, so it has to give an empty list.
    EXPECT_TRUE(SliceStack::planeValues(0, 10, 0).isEmpty());
}

}  // namespace
