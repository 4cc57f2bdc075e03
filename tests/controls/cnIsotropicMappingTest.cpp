/*
 * Checks how a box in world units is fitted into a pixel window with one scale for both axes, and
 * how points go through that mapping in both directions. The size and bounds are written first and
 * InitialDimension then derives the scale and the pixel of world (0, 0), which the conversions
 * read. Other tests cover what happens with no mapping, with bounds that give no extent and with a
 * result that is no number, and the order of work when the window opens.
 */
#include "controls/cnIsotropic.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// xZero and yZero are the pixel of world (0, 0), which may lie outside the window, as the -1 of
// one case shows.
struct MappingCase {
    int w, h;
    int xMin, xMax, yMin, yMax;
    double scale;
    int xZero, yZero;
};

// The bounds are plain fields, so writing them recalculates nothing: InitialDimension has to come
// last.
void setBox(cnIsotropic& c, int w, int h, int xMin, int xMax, int yMin, int yMax)
{
    c.setImageSize(QSize(w, h));
    c.xMin = xMin;
    c.xMax = xMax;
    c.yMin = yMin;
    c.yMax = yMax;
    c.InitialDimension();
}

}  // namespace

// The axis with the smaller size / extent decides, and the scale is then (size - 1) / extent. For
// 401 by 201 that is 401 / 520 against 201 / 200, so 400 / 520. World x 250, the middle of the
// box, falls on column 200, which puts x 0 at 200 - Round(192.3) = 8.
TEST(cnIsotropicMapping, FitsTheWorldBoxCentred)
{
    const MappingCase cases[] = {
        {401, 201, -10, 510, -100, 100, 400.0 / 520.0, 8, 100},  // width decides
        {400, 200, -10, 5010, -300, 300, 399.0 / 5020.0, 0, 99},
        {600, 300, 0, 1000, -50, 450, 0.599, -1, 269},  // equal ratios: width decides
        {101, 51, 0, 100, 0, 50, 1.0, 0, 50},
        {201, 101, 0, 100, 0, 100, 1.0, 50, 100},  // height decides
    };
    for (const MappingCase& m : cases) {
        cnIsotropic c;
        setBox(c, m.w, m.h, m.xMin, m.xMax, m.yMin, m.yMax);
        SCOPED_TRACE(testing::Message() << m.w << "x" << m.h);
        EXPECT_NEAR(c.xToPixel, m.scale, 1e-12);
        // Negative because pixel rows grow downwards while world y grows upwards.
        EXPECT_NEAR(c.yToPixel, -m.scale, 1e-12);
        EXPECT_EQ(c.xZeroPix, m.xZero);
        EXPECT_EQ(c.yZeroPix, m.yZero);
    }
}

TEST(cnIsotropicMapping, WorldPointsToPixelsAndBack)
{
    ScriptedDialogService dialogs;
    cnIsotropic c;
    setBox(c, 401, 201, -10, 510, -100, 100);
    EXPECT_EQ(c.xPixelFromX(-10), 0);
    EXPECT_EQ(c.yPixelFromY(100), 23);
    EXPECT_EQ(c.xPixelFromX(510), 400);
    EXPECT_EQ(c.yPixelFromY(-100), 177);
    EXPECT_EQ(c.xPixelFromX(500), 393);
    EXPECT_EQ(c.yPixelFromY(0), 100);

    // Column 8 is a rounded place, so the way back gives 250 + (8 - 200) * 520 / 400 = 0.4 and not
    // 0.
    c.PixelToXY(8, 100);
    EXPECT_NEAR(c.PixelToX, 0.4, 1e-9);
    EXPECT_NEAR(c.PixelToY, 0.0, 1e-9);

    // Even sizes: the way back starts from the centre (200, 100).
    setBox(c, 400, 200, -10, 5010, -300, 300);
    // A bound can round to just outside the window: -10 * 399 / 5020 is -0.79, so column -1.
    EXPECT_EQ(c.xPixelFromX(-10), -1);
    c.PixelToXY(0, 99);
    EXPECT_NEAR(c.PixelToX, -16.29, 0.01);
    EXPECT_NEAR(c.PixelToY, 12.58, 0.01);

    setBox(c, 600, 300, 0, 1000, -50, 450);
    EXPECT_EQ(c.yPixelFromY(450), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(cnIsotropicMapping, BeforeInitialDimensionEverythingMapsToTheOrigin)
{
    cnIsotropic c;
    c.setImageSize(QSize(50, 50));
    EXPECT_EQ(c.xPixelFromX(1234), 0);
    EXPECT_EQ(c.yPixelFromY(-99), 0);
}

// The world box starts at 0 on every side: a bound the window leaves unset
// counts as 0, so setting only the others gives the mapping of the box with
// that side at 0, and a box whose unset sides leave no extent keeps the
// starting mapping.
TEST(cnIsotropicMapping, BoundsLeftUnsetCountAsZero)
{
    struct UnsetCase {
        const char* name;
        std::optional<int> xMin, xMax, yMin, yMax;
        double scale;
        int xZero, yZero;
    };
    // 101 by 51 pixels and the box 0..100 by 0..50: scale 1 (both ratios
    // 1.01 and 1.02, the width decides: 100 / 100), column 50 - 50 = 0 and
    // row 25 + Round(25) = 50 for world (0, 0).
    const UnsetCase cases[] = {
        {"xMin and yMin unset", std::nullopt, 100, std::nullopt, 50, 1.0, 0, 50},
        {"yMin unset", 0, 100, std::nullopt, 50, 1.0, 0, 50},
        {"xMin unset", std::nullopt, 100, 0, 50, 1.0, 0, 50},
        // Without y bounds the height is 0: nothing is mapped.
        {"no y bounds", 0, 100, std::nullopt, std::nullopt, 0.0, 0, 0},
        {"no x bounds", std::nullopt, std::nullopt, 0, 50, 0.0, 0, 0},
    };
    for (const UnsetCase& u : cases) {
        SCOPED_TRACE(u.name);
        cnIsotropic c;
        c.setImageSize(QSize(101, 51));
        // An unset bound is not written at all, so the control's own starting value is what gets
        // tested.
        if (u.xMin)
            c.xMin = *u.xMin;
        if (u.xMax)
            c.xMax = *u.xMax;
        if (u.yMin)
            c.yMin = *u.yMin;
        if (u.yMax)
            c.yMax = *u.yMax;
        c.InitialDimension();
        EXPECT_NEAR(c.xToPixel, u.scale, 1e-12);
        EXPECT_NEAR(c.yToPixel, -u.scale, 1e-12);
        EXPECT_EQ(c.xZeroPix, u.xZero);
        EXPECT_EQ(c.yZeroPix, u.yZero);
    }
}

TEST(cnIsotropicMapping, DegenerateBoxKeepsThePreviousMapping)
{
    cnIsotropic c;
    setBox(c, 101, 51, 0, 100, 0, 50);
    for (auto bad : {std::pair{100, 100}, std::pair{100, 0}}) {
        c.xMin = bad.first;
        c.xMax = bad.second;
        c.InitialDimension();
        EXPECT_DOUBLE_EQ(c.xToPixel, 1.0);
        EXPECT_EQ(c.yZeroPix, 50);
    }
    // With a sound box again, the one-pixel width alone is at fault: its scale would be (1 - 1) /
    // 100 = 0.
    c.xMin = 0;
    c.xMax = 100;
    c.setImageSize(QSize(1, 51));
    c.InitialDimension();
    EXPECT_DOUBLE_EQ(c.xToPixel, 1.0);
}

TEST(cnIsotropicMapping, PixelOfAnUnrepresentableValueIsReported)
{
    ScriptedDialogService dialogs;
    cnIsotropic c;
    setBox(c, 101, 51, 0, 100, 0, 50);
    c.xToPixel = std::numeric_limits<double>::infinity();
    c.yToPixel = std::numeric_limits<double>::quiet_NaN();
    // 0 is also the true column of world 0 in this box, so only the message tells a failure from a
    // result.
    EXPECT_EQ(c.xPixelFromX(5), 0);
    EXPECT_EQ(c.yPixelFromY(5), 0);
    EXPECT_EQ(dialogs.messages,
              QStringList({"Exception: cnIsotropic xPixelFromX", "Exception: cnIsotropic yPixelFromY"}));
}

TEST(cnIsotropicMapping, OpenEmptiesThePointBufferThenTellsTheWindow)
{
    cnIsotropic c;
    c.D2A.append(1, 2);
    int told = 0;
    // 99 is a value the buffer never has here, so a slot that did not run cannot pass for an empty
    // buffer, whose uBound is -1.
    int pointsWhenTold = 99;
    QObject::connect(&c, &cnIsotropic::TellWindowOpen, [&] {
        ++told;
        pointsWhenTold = c.D2A.uBound();
    });
    c.Event_Open();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(pointsWhenTold, -1);
}
