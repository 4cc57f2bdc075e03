/*
 * Checks where the plan view's seam and waterline land when drawn, first as recorded lines in
 * millimetres, then as pixels on real canvases. The fixture reloads the default design before each
 * test, and a test changes single stored values before it draws. The line tests pin segment order,
 * end lines and colours. The pixel tests turn stations and half widths into columns and rows
 * through one scale. The last test draws a hull that allows no scale and expects a message instead
 * of an escaping exception.
 */
#include "RecordingCanvas.h"
#include "support/DesignWriteFixture.h"
#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// SeamMaxWth holds a full width while the two Min values are half widths, so 600 at index 11 puts
// the seam 300 mm either side of the centreline.
enum { Length = 1, SeamMaxWth = 11, MinSeamHalf = 38, MinKeelHalf = 45 };

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor green(0, 160, 0);
const QColor blue(0, 0, 255);

class PlanDrawing : public testing::Test {
protected:
    void SetUp() override
    {
        dialogs.messages.clear();  // the missing memory file
        // Every expected number below rests on these defaults: seam 0 to 5000, widest 580 at 3200;
        // waterline 200 to 4950, widest 530 at 3000; end half widths 0.
        kayak.kayakCore->defaultCore(fixtureWrite());
    }

    void set(int index, int value) { kayak.kayakCore->nowInts(fixtureWrite()).set2(index, value); }
    Birdview& bv() { return *kayak.BV; }

    // Hands back the surface it was given, so sizing can sit inside the drawing call or be
    // chained.
    static CanvasSurface& plain(CanvasSurface& surface, int w, int h)
    {
        surface.setImageSize(QSize(w, h));
        return surface;
    }

    // Declared before the kayak so that it exists while the kayak is built and outlives it.
    ScriptedDialogService dialogs;
    Kayak kayak;
};

}  // namespace

TEST_F(PlanDrawing, TheWaterlineFollowsItsQuarterArcsOnBothSides)
{
    RecordingCanvas canvas;
    bv().DrawBirdWaterIso(canvas, blue, red);

    // No end lines while the keel half width is 0: 100 segments a quarter.
    ASSERT_EQ(canvas.lines.size(), 200);
    const RecordingCanvas::Line& first = canvas.lines.first();
    EXPECT_DOUBLE_EQ(first.x1, 200.0);
    EXPECT_DOUBLE_EQ(first.y1, 0.0);
    EXPECT_NEAR(first.x2, 200.238, 0.001);
    EXPECT_NEAR(first.y2, 0.00186, 0.00001);
    // The hundredth bow point and the hundredth stern point are the widest point.
    EXPECT_DOUBLE_EQ(canvas.lines[99].x2, 3000.0);
    EXPECT_DOUBLE_EQ(canvas.lines[99].y2, 265.0);
    // The stern quarter starts again at the exit and runs forward, so both quarters end at the
    // widest point instead of forming one continuous path.
    EXPECT_DOUBLE_EQ(canvas.lines[100].x1, 4950.0);
    EXPECT_DOUBLE_EQ(canvas.lines[199].x2, 3000.0);
    EXPECT_DOUBLE_EQ(canvas.lines[199].y2, 265.0);
    for (const auto& line : canvas.lines)
        EXPECT_EQ(line.colour, blue);
    EXPECT_EQ(canvas.foreColor(), black);
}

TEST_F(PlanDrawing, EndLinesCrossTheCentrelineInTheEndColourFirst)
{
    set(MinKeelHalf, 10);
    RecordingCanvas canvas;
    bv().DrawBirdWaterIso(canvas, blue, red);
    // Two end lines come before the 200 curve segments, which moves every curve index up by 2.
    ASSERT_EQ(canvas.lines.size(), 202);
    const auto& bowEnd = canvas.lines[0];
    const auto& sternEnd = canvas.lines[1];
    EXPECT_EQ(bowEnd.colour, red);
    EXPECT_EQ(sternEnd.colour, red);
    EXPECT_DOUBLE_EQ(bowEnd.x1, 200.0);
    EXPECT_DOUBLE_EQ(bowEnd.y1, 10.0);
    EXPECT_DOUBLE_EQ(bowEnd.x2, 200.0);
    EXPECT_DOUBLE_EQ(bowEnd.y2, 0.0);
    EXPECT_DOUBLE_EQ(sternEnd.x1, 4950.0);
    // The curve then starts 10 mm off the centreline.
    EXPECT_EQ(canvas.lines[2].colour, blue);
    EXPECT_DOUBLE_EQ(canvas.lines[2].y1, 10.0);
    EXPECT_EQ(canvas.foreColor(), black);
}

TEST_F(PlanDrawing, TheSeamMeetsAtItsWidestPoint)
{
    set(MinSeamHalf, 10);
    RecordingCanvas canvas;
    bv().DrawBirdSeamIso(canvas, green, red);
    ASSERT_EQ(canvas.lines.size(), 202);
    EXPECT_DOUBLE_EQ(canvas.lines[0].x1, 0.0);
    EXPECT_DOUBLE_EQ(canvas.lines[1].x1, 5000.0);
    // Index 101 is the hundredth bow segment after the two end lines; 201 is the last stern
    // segment.
    EXPECT_DOUBLE_EQ(canvas.lines[101].x2, 3200.0);
    EXPECT_DOUBLE_EQ(canvas.lines[101].y2, 290.0);
    EXPECT_DOUBLE_EQ(canvas.lines[201].x2, 3200.0);
    EXPECT_DOUBLE_EQ(canvas.lines[201].y2, 290.0);
}

TEST_F(PlanDrawing, OnAnEqualScaleCanvasTheCurvesLandOnTheirPixels)
{
    // One pixel per 10 mm, the centreline on row 30.
    cnIsotropic canvas;
    // 501 columns give 500 steps for 5000 mm and 61 rows give 60 steps for 600 mm, so both axes
    // share one scale.
    canvas.setImageSize(QSize(501, 61));
    canvas.xMin = 0;
    canvas.xMax = 5000;
    canvas.yMin = -300;
    canvas.yMax = 300;
    canvas.InitialDimension();
    canvas.WhiteBackground();
    bv().drawBirdSeamIsoOrig(canvas, green, red);
    const int widest = canvas.xPixelFromX(3200);
    EXPECT_EQ(canvas.pixel(widest, canvas.yPixelFromY(290)), green);
    EXPECT_EQ(canvas.pixel(widest, canvas.yPixelFromY(-290)), green);
    EXPECT_EQ(canvas.pixel(canvas.xPixelFromX(5000), canvas.yPixelFromY(0)), green);
}

TEST_F(PlanDrawing, APlainCanvasTakesTheLengthLimitedScale)
{
    // 1015 / 5000 = 0.203 pixels per mm, centre row 137.
    CanvasSurface surface;
    // Starts from a colour other than black, so the final check proves that the drawing sets black
    // itself.
    plain(surface, 1016, 275).setForeColor(blue);
    bv().DrawBirdview(surface, green, blue, red, red);

    // 3200 x 0.203 = 649.6, column 650; 290 x 0.203 = 58.9, so 59 rows either side of 137.
    EXPECT_EQ(surface.pixel(650, 78), green);
    EXPECT_EQ(surface.pixel(650, 196), green);
    EXPECT_EQ(surface.pixel(1015, 137), green);
    EXPECT_EQ(surface.pixel(0, 137), green);
    // The waterline ends fall at 200 x 0.203 = 40.6 and 4950 x 0.203 = 1004.9; its widest point is
    // 265 x 0.203 = 53.8, or 54 rows, off centre at column 609.
    EXPECT_EQ(surface.pixel(41, 137), blue);
    EXPECT_EQ(surface.pixel(1005, 137), blue);
    EXPECT_EQ(surface.pixel(609, 83), blue);
    EXPECT_EQ(surface.pixel(609, 191), blue);
    // Nothing in the end colour: both end half widths are 0.
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            ASSERT_NE(surface.pixel(x, y), red) << x << "," << y;
    EXPECT_EQ(surface.foreColor(), black);
}

TEST_F(PlanDrawing, ANarrowerCanvasScalesTheSameWay)
{
    // 787 / 5000 = 0.1574, centre row 63.
    CanvasSurface surface;
    bv().drawBirdSeamCanvas(plain(surface, 788, 127), green, red);
    // 3200 x 0.1574 = 503.7 and 290 x 0.1574 = 45.6, so column 504 and 46 rows either side of 63.
    EXPECT_EQ(surface.pixel(504, 17), green);
    EXPECT_EQ(surface.pixel(504, 109), green);
}

TEST_F(PlanDrawing, AShortWideHullTakesTheHeightLimitedScale)
{
    // 600 x 787 is not less than 3000 x 126: 126 / 600 = 0.21 pixels per mm.
    set(Length, 3000);
    set(SeamMaxWth, 600);
    set(10, 1800);  // the seam's widest station inside the shorter hull
    CanvasSurface surface;
    bv().drawBirdSeamCanvasOrig(plain(surface, 788, 127), green, red);
    // 1800 x 0.21 = 378, and 300 x 0.21 = 63 rows reaches exactly the top and bottom edges.
    EXPECT_EQ(surface.pixel(378, 0), green);
    EXPECT_EQ(surface.pixel(378, 126), green);
    EXPECT_EQ(surface.pixel(630, 63), green);
    // The hull ends at 3000 x 0.21 = 630, well short of the right edge at 787.
    EXPECT_NE(surface.pixel(631, 63), green);
}

TEST_F(PlanDrawing, EndLinesOnAPlainCanvasSpanBothSides)
{
    set(MinSeamHalf, 20);
    CanvasSurface surface;
    bv().drawBirdSeamCanvasOrig(plain(surface, 1016, 275), green, red);
    // 20 mm is 4 pixels either side of row 137, at column 0 and column 1015;
    // the curve then starts from both ends of each end line.
    for (int row : {135, 137, 139}) {
        EXPECT_EQ(surface.pixel(0, row), red) << row;
        EXPECT_EQ(surface.pixel(1015, row), red) << row;
    }
    // The end line reaches rows 133 and 141, but the curve is drawn later and covers its tips.
    EXPECT_EQ(surface.pixel(0, 133), green);
    EXPECT_EQ(surface.pixel(0, 141), green);
    EXPECT_EQ(surface.pixel(0, 131), white);
}

TEST_F(PlanDrawing, AFailedSeamDrawingIsReportedOnceAndTheCallerGoesOn)
{
    // No length and no width: no scale to fit the canvas with.
    set(Length, 0);
    set(SeamMaxWth, 0);
    CanvasSurface surface;
    bv().drawBirdSeamCanvas(plain(surface, 100, 50), green, red);
    // Comparing the whole list also rules out a second report from drawBirdSeamCanvas, which made
    // the failing call.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("Exception - CLASS: Birdview * METHOD: drawBirdSeamCanvasOrig")});
}
