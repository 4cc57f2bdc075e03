/*
 * Draws on a cnGraph and reads back its mapping, its pixels, its pen colour and the messages it
 * reports. A graph first needs an image size and then a world range; from these come a scale and a
 * zero pixel for each axis, through which the later drawing calls place their marks. Refusals come
 * in two forms, a CheckedFailure thrown to the caller or a message collected by the scripted
 * dialog service, and the tests fix which call uses which. Most expectations about the pen come
 * down to black after a finished drawing and an untouched colour after a refused one.
 */
#include "controls/cnGraph.h"

#include "core/CheckedFailure.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// Opens the mapping to the tests.
class GraphProbe : public cnGraph {
public:
    using cnGraph::D2A;
    using cnGraph::px;
    using cnGraph::py;
    using cnGraph::xToPixel;
    using cnGraph::xZeroPix;
    using cnGraph::yToPixel;
    using cnGraph::yZeroPix;
};

// Gives each test a white graph of 401 by 301 pixels. The 92 units of x share 400 pixel steps and
// the 60 units of y share 300, so y runs at 5 pixels a unit. The dialog service is declared before
// the graph, so it exists first and is destroyed last.
class Graph : public testing::Test {
protected:
    void SetUp() override
    {
        g.setImageSize(QSize(401, 301));
        g.InitialDimension(-2, 90, -10, 50);
        g.WhiteBackground();
    }

    int countColour(const QColor& colour) const
    {
        // Counts exact matches only, which suits lines and fills; smoothed text needs countTextIn.
        int n = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                n += g.pixel(x, y) == colour ? 1 : 0;
        return n;
    }

    // Pixels of text drawn in the colour over the white ground: smoothed
    // text may leave no pixel wholly in the colour (how much of a pixel a
    // stem covers depends on the face the machine's fonts give), so a
    // pixel counts when the colour covers at least half of it.
    int countTextIn(const QColor& colour) const
    {
        int n = 0;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x) {
                const QColor c = g.pixel(x, y);
                // For red over white, green and blue may be at most 127, since twice 127 is still
                // within 255, while the red channel, equal in text and ground, must be exactly
                // 255. Black text therefore does not count as red.
                const auto mostly = [](int drawn, int ground, int seen) {
                    return std::abs(seen - drawn) * 2 <= std::abs(ground - drawn);
                };
                n += c != Qt::white && mostly(colour.red(), 255, c.red()) && mostly(colour.green(), 255, c.green())
                        && mostly(colour.blue(), 255, c.blue())
                    ? 1
                    : 0;
            }
        return n;
    }

    ScriptedDialogService dialogs;
    GraphProbe g;
};

}  // namespace

TEST_F(Graph, MapsTheRangeOntoTheImage)
{
    // x = 0 lies 2 * 400 / 92 = 8.7 pixels from the left and rounds to column 9; y = 0 lies 10 * 5
    // = 50 rows above row 300. The y scale is negative because rows count downwards.
    EXPECT_NEAR(g.xToPixel, 400.0 / 92.0, 1e-12);
    EXPECT_EQ(g.xZeroPix, 9);
    EXPECT_NEAR(g.yToPixel, -5.0, 1e-12);
    EXPECT_EQ(g.yZeroPix, 250);
    const struct {
        double x, y;
        int c, r;
    } points[] = {{0, 0, 9, 250}, {90, 50, 400, 0}, {-2, -10, 0, 300}, {45, 20, 205, 150}};
    for (const auto& p : points) {
        EXPECT_EQ(g.px(p.x), p.c) << p.x;
        EXPECT_EQ(g.py(p.y), p.r) << p.y;
    }

    // This variant cuts the 8.7 down to 8 where InitialDimension rounds it to 9, so the two are
    // not interchangeable.
    g.InitialDimension__();
    EXPECT_EQ(g.xZeroPix, 8);
    EXPECT_EQ(g.yZeroPix, 250);
    EXPECT_NEAR(g.xToPixel, 400.0 / 92.0, 1e-12);

    // The scales come out as 400 / 5 and -300 / 16: the ranges of 5.22 and 16.6 count here as
    // whole units only.
    g.InitialDimension(1.28, 6.5, -0.6, 16);
    g.InitialDimension__();
    EXPECT_DOUBLE_EQ(g.xToPixel, 80.0);
    EXPECT_DOUBLE_EQ(g.yToPixel, -18.75);
}

TEST_F(Graph, UnmappedAndHalfwayPoints)
{
    // With an image size but no range, each world value maps to pixel 0 instead of failing.
    GraphProbe fresh;
    fresh.setImageSize(QSize(10, 10));
    EXPECT_EQ(fresh.px(123.0), 0);
    EXPECT_EQ(fresh.py(-45.0), 0);

    g.setImageSize(QSize(101, 101));
    g.InitialDimension(0, 100, 0, 100);  // one pixel per unit
    // Halves round away from zero on both sides, so 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ(g.px(2.5), g.xZeroPix + 3);
    EXPECT_EQ(g.px(-2.5), g.xZeroPix - 3);
}

TEST_F(Graph, DotBoxStartsOneRowLower)
{
    g.setImageSize(QSize(101, 101));
    g.InitialDimension(0, 100, 0, 100);  // (50, 40) maps to pixel (50, 60)
    g.WhiteBackground();
    // With radius 3 the box starts at row 60 - 3 + 1 = 58 and is 6 rows high, so it ends at row 63
    // and leaves rows 57 and 64 white.
    g.DrawColorDot(50, 40, 3, red);
    EXPECT_EQ(g.pixel(49, 60), red);
    EXPECT_EQ(g.pixel(50, 57), white);  // above the box from row 58
    EXPECT_EQ(g.pixel(50, 64), white);
    EXPECT_EQ(g.foreColor(), black);
}

// The dot is the surface's oval in the box from (c - r, r - r + 1), 2r by 2r:
// pixel for pixel, at each radius, and nowhere else.
TEST_F(Graph, TheDotFillsTheOvalOfItsBox)
{
    g.setImageSize(QSize(101, 101));
    g.InitialDimension(0, 100, 0, 100);  // (50, 40) maps to pixel (50, 60)
    for (const int radius : {1, 3, 6}) {
        SCOPED_TRACE(radius);
        g.WhiteBackground();
        g.DrawColorDot(50, 40, radius, red);
        // The expected picture is built from pixel calls alone, so no world mapping takes part in
        // it.
        CanvasSurface expected;
        expected.setImageSize(QSize(101, 101));
        expected.setForeColor(white);
        expected.pixFillRect(0, 0, 101, 101);
        expected.setForeColor(red);
        expected.pixFillOval(50 - radius, 60 - radius + 1, 2 * radius, 2 * radius);
        EXPECT_TRUE(g.image() == expected.image());
    }
}

// Each corner text stands at its margin: the upper one's first baseline
// T + 5 below the top at column 5, the lower one's T + 12 above the bottom at
// column 12, T the height of a line; the same pixels as the surface's text
// at those places, on canvases of two sizes.
TEST_F(Graph, CornerTextsStandAtTheirMargins)
{
    for (const QSize size : {QSize(401, 301), QSize(220, 130)}) {
        for (const bool lower : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << (lower ? " lower" : " upper"));
            g.setImageSize(size);
            g.WhiteBackground();
            if (lower)
                g.DrawTextLeftLowerCorner("System", 13, red, "Angle: 35 GZ: 12.34");
            else
                g.DrawTextLeftUpperCorner("System", 13, red, "Angle: 35 GZ: 12.34");
            CanvasSurface expected;
            expected.setImageSize(size);
            expected.setForeColor(white);
            expected.pixFillRect(0, 0, size.width(), size.height());
            // The font and size must be set before textHeight is read, since the margins are
            // worked out from that height.
            expected.setTextFont("System");
            expected.setTextSize(13);
            const int t = expected.textHeight();
            expected.setForeColor(red);
            if (lower)
                expected.pixText("Angle: 35 GZ: 12.34", 12, size.height() - t - 12, size.width() - 20);
            else
                expected.pixText("Angle: 35 GZ: 12.34", 5, t + 5, size.width() - 20);
            // Without this check two blank images would pass as equal.
            EXPECT_GT(countTextIn(red), 0);
            EXPECT_TRUE(g.image() == expected.image());
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Graph, CurvesFromValueArrays)
{
    g.setImageSize(QSize(101, 101));
    g.InitialDimension(0, 100, 0, 100);
    g.WhiteBackground();
    // Through (10, 0), (15, 50), (20, 0): columns 10 to 20.
    g.DrawY_X_RangeColor({0, 50, 0, 99}, 10, 20, 5, red);
    EXPECT_EQ(g.pixel(15, 50), red);
    EXPECT_EQ(g.pixel(20, 100), red);
    EXPECT_EQ(g.pixel(21, 100), white);
    EXPECT_EQ(g.foreColor(), black);

    g.WhiteBackground();
    // Starting past the end in an upward step gives no points, so one value is enough and nothing
    // is drawn; an empty array is refused all the same.
    g.DrawY_X_RangeColor({10}, 5, 4, 1, red);
    EXPECT_EQ(countColour(white), 101 * 101);
    EXPECT_THROW(g.DrawY_X_RangeColor({}, 5, 4, 1, red), CheckedFailure);

    // Downwards: from (90, values[0]) to (0, values[90]).
    QList<double> ramp;
    // The index counts steps, not x: values[0] = 0 belongs to x = 90 at row 100, and values[90] =
    // 90 to x = 0 at row 10.
    for (int i = 0; i <= 90; ++i)
        ramp.append(i);
    g.DrawY_X_RangeColor(ramp, 90, 0, -1, blue);
    EXPECT_EQ(g.pixel(90, 100), blue);
    EXPECT_EQ(g.pixel(0, 10), blue);

    // Too short an array: nothing is drawn and the pen stays black.
    g.WhiteBackground();
    // Going from 0 to 10 by 1 takes eleven values, one more than this array holds.
    EXPECT_THROW(g.DrawY_X_RangeColor(QList<double>(10, 50.0), 0, 10, 1, red), CheckedFailure);
    EXPECT_EQ(countColour(red), 0);
    EXPECT_EQ(g.foreColor(), black);
}

TEST_F(Graph, AnEmptyOrInvertedXRangeKeepsTheMapping)
{
    const double xScale = g.xToPixel;
    const double yScale = g.yToPixel;
    // The y range passed is a valid one, yet it is not taken either: a refused x range leaves
    // scales, zero pixels and limits all as they were.
    for (const auto& [from, to] : {std::pair{90.0, -2.0}, std::pair{5.0, 5.0}}) {
        dialogs.messages.clear();
        g.InitialDimension(from, to, -20, 60);
        EXPECT_EQ(dialogs.messages, QStringList("Exception: cnGraph InitialDimension")) << from << " to " << to;
        EXPECT_EQ(g.xToPixel, xScale);
        EXPECT_EQ(g.yToPixel, yScale);
        EXPECT_EQ(g.xZeroPix, 9);
        EXPECT_EQ(g.yZeroPix, 250);
        EXPECT_EQ(g.xMax, 90);
        EXPECT_EQ(g.px(90), 400);
    }
}

TEST_F(Graph, RealStepCurveRefusesMissingValues)
{
    // From 1.5 to 6.5 by 0.5 makes eleven points, so eleven values just suffice and ten are
    // refused. Unlike DrawY_X_RangeColor, this call reports the shortage as a message and does not
    // throw.
    QList<double> eleven(11, 5.0);
    g.DrawY_X_RangeColorX_Double(eleven, 1.5, 6.5, 0.5, red);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(g.foreColor(), black);
    EXPECT_GT(countColour(red), 0);

    g.WhiteBackground();
    // Blue is set after the background is painted, so finding it still set shows that the refusal
    // left the pen alone.
    g.setForeColor(blue);
    g.DrawY_X_RangeColorX_Double(QList<double>(10, 5.0), 1.5, 6.5, 0.5, red);
    EXPECT_EQ(dialogs.messages,
              QStringList("Error: cnGraph DrawY_X_RangeColorX_Double asked to graph more points than available data"));
    EXPECT_EQ(countColour(red), 0);
    EXPECT_EQ(g.foreColor(), blue);

    g.DrawY_X_RangeColorX_Double(eleven, 1.5, 6.5, 0.0, red);
    ASSERT_FALSE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.messages.last(), "Exception: cnGraph DrawY_X_RangeColorX_Double");
}

TEST_F(Graph, PointBufferPolyline)
{
    // The argument is the highest index, so 3 makes room for four points.
    g.D2A_Dimension(3);
    const double pts[4][2] = {{0, 0}, {30, 0}, {30, 30}, {60, 30}};
    for (int i = 0; i < 4; ++i)
        g.D2A_Set(i, pts[i][0], pts[i][1]);
    g.setForeColor(red);
    g.DrawD2A();
    // The three pixels are the middles of the three segments, so each point must be joined to the
    // next.
    EXPECT_EQ(g.pixel(g.px(15), g.py(0)), red);
    EXPECT_EQ(g.pixel(g.px(30), g.py(15)), red);
    EXPECT_EQ(g.pixel(g.px(45), g.py(30)), red);

    // An index past the end is reported and not thrown.
    g.D2A_Set(9, 1, 1);
    EXPECT_EQ(dialogs.messages, QStringList("Exception: Dou2Array set"));

    g.Event_Open();
    EXPECT_EQ(g.D2A.uBound(), -1);
}

TEST_F(Graph, TextNeedsRoomAndLeavesBlack)
{
    g.setForeColor(blue);
    g.DrawTextLeftLowerCorner("System", 13, red, "Heel");
    g.DrawTextLocationXY_PixelShiftY(45, 20, "System", 13, red, "5", -6);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(g.foreColor(), black);
    EXPECT_GT(countTextIn(red), 0);
    EXPECT_EQ(countTextIn(blue), 0);

    // At 100 pixels of width both calls refuse to write, and the blue pen shows that they do so
    // before they set a colour.
    g.setImageSize(QSize(100, 301));
    g.setForeColor(blue);
    g.DrawTextLeftUpperCorner("System", 13, red, "x");
    g.DrawTextLocationXY(1, 1, "System", 13, red, "x");
    EXPECT_EQ(dialogs.messages,
              QStringList({"Canvas to small to draw text in- cnIsotropic:  DrawTextLeftUpperCorner",
                           "Canvas to small to draw text in- cnIsotropic:  DrawTextLocationXY"}));
    EXPECT_EQ(g.foreColor(), blue);
}

TEST_F(Graph, ColourDiscipline)
{
    g.DrawColorVertical(10, red);
    EXPECT_EQ(g.pixel(g.px(10), 0), red);
    EXPECT_EQ(g.pixel(g.px(10), 300), red);
    EXPECT_EQ(g.foreColor(), black);
    g.DrawColorHorizontal(0, red);
    EXPECT_EQ(g.pixel(400, 250), red);
    g.DrawRealLineColor(0, 0, 10, 10, red);
    EXPECT_EQ(g.foreColor(), black);
    // The fill reaches each of the 401 by 301 pixels and still hands back a black pen.
    g.colorBackground(red);
    EXPECT_EQ(g.foreColor(), black);
    EXPECT_EQ(countColour(red), 401 * 301);
}
