/*
 * Draws world shapes in millimetres on a small cnIsotropic canvas and checks the pixels, the pen
 * colour left behind and the messages reported. The limits must be set before InitialDimension,
 * which derives the scale and the zero pixels that the drawing calls use. Point chains go through
 * the canvas's own D2A array, which is sized and filled before a DrawD2A call. The later tests
 * compare whole images: a shape with a far point or a huge radius is drawn on one canvas and a
 * modest equivalent on another, and the two must match. That equality is what keeps huge
 * coordinates from distorting the part that shows.
 */
#include "controls/cnIsotropic.h"

#include "core/CheckedFailure.h"
#include "core/TwoSingleArray.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// A canvas at one pixel per millimetre. The first box puts world (0, 0) in
// the bottom left corner (row 50), the centred one in the middle (50, 25).
class IsoCanvas : public testing::Test {
protected:
    void SetUp() override { box(0, 100, 0, 50); }

    void box(int xMin, int xMax, int yMin, int yMax)
    {
        boxOf(c, xMin, xMax, yMin, yMax);
        c.WhiteBackground();
    }

    // A canvas of the same size showing the box given.
    static void boxOf(cnIsotropic& canvas, int xMin, int xMax, int yMin, int yMax)
    {
        // With 101 by 51 pixels, 100 mm and 50 mm span exactly 100 and 50 pixel steps, which gives
        // the scale of one pixel per millimetre. World y counts up and rows count down, so in the
        // first box y = 10 is row 40.
        canvas.setImageSize(QSize(101, 51));
        canvas.xMin = xMin;
        canvas.xMax = xMax;
        canvas.yMin = yMin;
        canvas.yMax = yMax;
        // Comes last because it works from the size and the four limits set above; changing a
        // limit later has no effect on the mapping until it is called again.
        canvas.InitialDimension();
    }

    // Zero in the middle leaves room on both sides of each axis, which the mirrored drawings need.
    void centred() { box(-50, 50, -25, 25); }

    // A blank canvas that draws in red.
    static void blankInRed(cnIsotropic& canvas)
    {
        canvas.WhiteBackground();
        // Must follow the background, which leaves the pen black.
        canvas.setForeColor(red);
    }

    QColor at(int x, int y) const { return c.pixel(x, y); }

    // Counts all drawn pixels whatever their colour, so an exact count also catches stray ones.
    int countNotWhite() const
    {
        int n = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x)
                n += c.pixel(x, y) != white ? 1 : 0;
        return n;
    }

    // Collects the messages that the canvas reports, so a test can tell a reported failure from a
    // silent one.
    ScriptedDialogService dialogs;
    cnIsotropic c;
};

}  // namespace

TEST_F(IsoCanvas, LineCoversBothEndPixelsAndNoMore)
{
    // The pixel positions below hold only at this scale and with zero on row 50, so the test stops
    // here if either is off.
    ASSERT_DOUBLE_EQ(c.xToPixel, 1.0);
    ASSERT_EQ(c.yZeroPix, 50);
    c.DrawRealLine(10, 10, 40, 10);
    EXPECT_EQ(at(10, 40), black);
    EXPECT_EQ(at(40, 40), black);
    EXPECT_EQ(at(9, 40), white);
    EXPECT_EQ(at(41, 40), white);
    EXPECT_EQ(at(25, 39), white);
    // Columns 10 to 40 with both ends make 31 pixels.
    EXPECT_EQ(countNotWhite(), 31);
}

// A chain drawn in one call leaves exactly the pixels of its lines drawn
// one by one: steep, shallow, doubling back and zero-length pieces alike.
TEST_F(IsoCanvas, PolylineLeavesThePixelsOfItsLines)
{
    const QList<QList<QPointF>> chains = {
        {{3, 4}, {40, 9.6}, {47.2, 45}, {90, 44}, {12, 30}},
        {{50, 25}, {50, 25}, {51, 26}, {80, 2}, {79.4, 2.4}, {5, 48}},
        {{0, 0}, {100, 50}},
    };
    for (const QList<QPointF>& chain : chains) {
        blankInRed(c);
        for (qsizetype i = 0; i + 1 < chain.size(); ++i)
            c.DrawRealLine(chain[i].x(), chain[i].y(), chain[i + 1].x(), chain[i + 1].y());
        // The picture is copied before the canvas is blanked and drawn on again for the
        // comparison.
        const QImage lines = c.image().copy();
        blankInRed(c);
        c.DrawRealPolyline(chain);
        int differing = 0;
        for (int y = 0; y < lines.height(); ++y)
            for (int x = 0; x < lines.width(); ++x)
                differing += c.image().pixel(x, y) != lines.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << chain.size() << " points";
        // Guards against two blank pictures passing as equal.
        EXPECT_GT(countNotWhite(), 0);
    }
    c.WhiteBackground();
    // A single point makes no line, so not even its own pixel is set.
    c.DrawRealPolyline({{10, 10}});
    EXPECT_EQ(countNotWhite(), 0);
}

TEST_F(IsoCanvas, MirrorsAboutTheirOwnAxes)
{
    centred();
    c.setForeColor(red);
    // World y = 10 is row 25 - 10 = 15 and its image at -10 is row 35. The columns stay at 60 to
    // 90, so nothing may appear at column 40.
    c.DrawRealLineXM(10, 10, 40, 10);  // about world y = 0: rows 15 and 35
    EXPECT_EQ(at(60, 15), red);
    EXPECT_EQ(at(60, 35), red);
    EXPECT_EQ(at(40, 15), white);

    c.WhiteBackground();
    c.DrawRealLineYM(10, 0, 10, 20);  // about world x = 0: columns 60 and 40
    EXPECT_EQ(at(60, 10), black);
    EXPECT_EQ(at(40, 10), black);
    EXPECT_EQ(at(60, 35), white);

    c.WhiteBackground();
    // The argument is the highest index, so this makes room for three points.
    c.D2A.myRedim(2);
    c.D2A.set(0, 0, 10);
    c.D2A.set(1, 20, 10);
    c.D2A.set(2, 20, 0);
    // Draws the left image alone: x = -15 is column 35, while column 65 on the given side stays
    // white until the next call.
    c.DrawD2A_OnlyMirror();
    EXPECT_EQ(at(35, 15), black);
    EXPECT_EQ(at(65, 15), white);
    // Adds the given side and its reflection below y = 0, where (15, -10) is pixel (65, 35).
    c.DrawD2A_AndReflection();
    EXPECT_EQ(at(65, 15), black);
    EXPECT_EQ(at(65, 35), black);
    EXPECT_EQ(at(70, 30), black);  // the last segment, reflected
}

TEST_F(IsoCanvas, GuideLineFloorsWhereALineRounds)
{
    // The guide line puts 2.5 in column 2 and runs the full height, while the ordinary line rounds
    // to column 3 and ends at row 40. The two therefore stand side by side and can be told apart.
    c.DrawVerticalLine(2.5, red);
    c.DrawRealLine(2.5, 0, 2.5, 10);
    EXPECT_EQ(at(2, 0), red);
    EXPECT_EQ(at(2, 50), red);
    EXPECT_EQ(at(3, 45), red);  // the guide line's colour stays set
    EXPECT_EQ(at(3, 30), white);
}

TEST_F(IsoCanvas, CircleBoxes)
{
    c.DrawCircleCenterRadius(50, 25, 10);  // box left 40, top 15, 20 by 20
    EXPECT_EQ(at(40, 25), black);
    EXPECT_EQ(at(39, 25), white);
    EXPECT_EQ(at(50, 15), black);
    EXPECT_EQ(at(50, 25), white);

    c.WhiteBackground();
    // The filled disc has the same size, but its box starts one pixel further left and up than the
    // outline's. The great circle test allows for this shift.
    c.DrawFillCircleCenterRadius(50, 25, 10);  // box left 39, top 14
    EXPECT_EQ(at(49, 24), black);
    EXPECT_EQ(at(39, 24), black);
    EXPECT_EQ(at(38, 24), white);
    EXPECT_EQ(at(49, 13), white);
}

TEST_F(IsoCanvas, BandsAbut)
{
    // Both limits belong to the band, so 10 to 19 paints ten columns, and the next band must start
    // at 20 to leave neither a gap nor an overlap.
    c.DrawStartStopVerticalBlock(10, 19, red);
    c.DrawStartStopVerticalBlock(20, 29, blue);
    EXPECT_EQ(at(9, 20), white);
    EXPECT_EQ(at(10, 0), red);
    EXPECT_EQ(at(19, 50), red);
    EXPECT_EQ(at(20, 20), blue);
    EXPECT_EQ(at(29, 20), blue);
    EXPECT_EQ(at(30, 20), white);
}

TEST_F(IsoCanvas, FilledPolygonsCoverTheirInside)
{
    c.DrawFill4VertexPoly(10, 10, 40, 10, 40, 30, 10, 30, red);
    EXPECT_EQ(at(25, 30), red);  // world (25, 20)
    EXPECT_EQ(at(45, 30), white);

    // From index 1 on the list holds x and y in turn: (0, 0), (100, 0) and (0, 100). At (90, 40)
    // the sum is 130, beyond the slanted side where x + y = 100.
    c.DrawFillPolyOneArray({-1, 0, 0, 100, 0, 0, 100}, blue);  // index 0 unread
    EXPECT_EQ(at(5, 45), blue);   // world (5, 5)
    EXPECT_EQ(at(90, 10), white);  // world (90, 40) lies outside the triangle

    // After the unread first entry three numbers are left, one and a half points. The blue pen
    // below shows that the refusal comes before the colour is set.
    EXPECT_THROW(c.DrawFillPolyOneArray({0, 1, 2, 3}, red), CheckedFailure);
    EXPECT_EQ(c.foreColor(), blue);

    TwoSingleArray poly(2);
    poly.set(0, 60, 0);
    poly.set(1, 100, 0);
    poly.set(2, 100, 40);
    c.DrawFillPoly(poly, red);
    // This is world (95, 5), under the slanted side, which stands at 35 there; (65, 45) lies well
    // above it.
    EXPECT_EQ(at(95, 45), red);
    EXPECT_EQ(at(65, 5), white);
}

TEST_F(IsoCanvas, EdgeLettersReachTheBorders)
{
    centred();
    // The letters stand for the left, right and bottom borders, and a number in the text is a
    // world value. The "0" is thus row 25, the first row filled, with row 24 above it left white.
    c.DrawFill4VertexPolyEdge("L", "B", "R", "B", "R", "0", "L", "0", blue);
    EXPECT_EQ(at(0, 25), blue);
    EXPECT_EQ(at(100, 50), blue);
    EXPECT_EQ(at(50, 24), white);
}

TEST_F(IsoCanvas, OpaqueFanCoversWhatWasBehindAndOutlinesInBlack)
{
    centred();
    // A blue ground makes the white of the fan visible; on a white one, covering and leaving alone
    // would look the same.
    c.ColorBackground(blue);
    c.D2A.myRedim(2);
    c.D2A.set(0, 0, -20);
    c.D2A.set(1, 20, -20);
    c.D2A.set(2, 20, 0);
    // The arguments are the point from which the fan spreads to the chain. With (0, 0) the right
    // half is the square from (0, -20) to (20, 0), and the left half is its mirror image.
    c.DrawD2A_AndMirrorOpaque(0, 0);
    EXPECT_EQ(at(60, 40), white);  // world (10, -15), right half
    EXPECT_EQ(at(40, 40), white);  // its mirror
    EXPECT_EQ(at(60, 45), black);  // the outline at world y = -20
    EXPECT_EQ(at(40, 45), black);
    EXPECT_EQ(at(80, 40), blue);
    EXPECT_EQ(c.foreColor(), black);
}

TEST_F(IsoCanvas, OpaqueOfTooFewPointsDrawsNothingAndLeavesBlack)
{
    // A highest index of -1 is an empty array and 0 a single point, neither of which encloses an
    // area. The pen still ends black, as after a full drawing.
    for (int last : {-1, 0}) {
        c.D2A.myRedim(last);
        c.setForeColor(red);
        c.DrawD2A_Opaque(0, 0);
        EXPECT_EQ(c.foreColor(), black);
        EXPECT_EQ(countNotWhite(), 0);
    }
}

TEST_F(IsoCanvas, LowerHalfCircle)
{
    c.setForeColor(red);
    // The centre lies on the top row, so the arc runs from column 30 down to row 20 and up to
    // column 70. It is an open outline, and row 10 inside it stays white until the filled form is
    // drawn.
    c.DrawDownHemiCircleCenterRadius(50, 50, 20);  // centre pixel (50, 0)
    EXPECT_EQ(at(30, 0), red);
    EXPECT_EQ(at(50, 20), red);
    EXPECT_EQ(at(70, 0), red);
    EXPECT_EQ(at(50, 10), white);
    c.DrawFillDownHemiCircleCenterRadius(50, 50, 20);
    EXPECT_EQ(at(50, 10), red);
    EXPECT_EQ(at(50, 22), white);
    EXPECT_EQ(c.foreColor(), red);
}

TEST_F(IsoCanvas, ForegroundColourLeftByEachOperation)
{
    struct Case {
        const char* name;
        std::function<void()> draw;
        QColor after;
    };
    TwoSingleArray empty;
    // The pen starts blue and the colour passed is red, so three habits can be told apart: red
    // means the call leaves its own colour set, blue that the caller's colour survives, and black
    // that the pen is reset. Code that draws afterwards without setting a colour depends on which
    // one applies.
    const Case cases[] = {
        {"WhiteBackground", [&] { c.WhiteBackground(); }, black},
        {"LightGrayBackground", [&] { c.LightGrayBackground(); }, black},
        {"ColorBackground", [&] { c.ColorBackground(red); }, black},
        {"DrawWaterRect", [&] { c.DrawWaterRect(red); }, red},
        {"DrawVerticalLine", [&] { c.DrawVerticalLine(5, red); }, red},
        {"DrawHorizontalLine", [&] { c.DrawHorizontalLine(5, red); }, red},
        {"DrawStartStopVerticalBlock", [&] { c.DrawStartStopVerticalBlock(1, 2, red); }, red},
        {"DrawRealLineColor", [&] { c.DrawRealLineColor(0, 0, 5, 5, red); }, red},
        {"DrawRealLine", [&] { c.DrawRealLine(0, 0, 5, 5); }, blue},
        {"DrawFillTriangle", [&] { c.DrawFillTriangle(0, 0, 5, 0, 0, 5, red); }, red},
        {"DrawFillPoly (empty)", [&] { c.DrawFillPoly(empty, red); }, red},
        {"DrawD2A_Opaque", [&] { c.DrawD2A_Opaque(0, 0); }, black},
        {"DrawText", [&] { c.DrawText("System", 10, red, 5, 5, "x"); }, black},
        {"drawFillCircleCenterPixelColor", [&] { c.drawFillCircleCenterPixelColor(5, 5, 3, red); }, blue},
        {"DrawDot", [&] { c.DrawDot(5, 5, red); }, blue},
        {"DrawID_Star", [&] { c.DrawID_Star(5, 5, red); }, blue},
        {"drawDotSmallSize", [&] { c.drawDotSmallSize(5, 5, 7, red); }, blue},
        {"DrawFillDownHemiCircleCenterRadius", [&] { c.DrawFillDownHemiCircleCenterRadius(5, 5, 3); }, blue},
    };
    for (const Case& k : cases) {
        // Set anew for each row, because the row before may have left red or black.
        c.setForeColor(blue);
        k.draw();
        EXPECT_EQ(c.foreColor(), k.after) << k.name;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(IsoCanvas, SmallDotSizes)
{
    // An even diameter draws the same number of pixels as the odd one below it, so 1 to 8 give
    // only four sizes.
    const int expected[] = {1, 1, 5, 5, 13, 13, 29, 29};
    for (int d = 1; d <= 8; ++d) {
        c.WhiteBackground();
        c.drawDotSmallSize(50, 25, d, red);
        EXPECT_EQ(countNotWhite(), expected[d - 1]) << d;
    }
    c.WhiteBackground();
    // Diameters outside 1 to 8 draw nothing and report one message each, hence four messages for
    // these four values.
    for (int d : {0, 9, 10, -1})
        c.drawDotSmallSize(50, 25, d, red);
    EXPECT_EQ(countNotWhite(), 0);
    EXPECT_EQ(dialogs.messages.size(), 4);
    EXPECT_EQ(dialogs.messages.value(0),
              "Logical Problem CLASS: cnIsotropic * METHOD: drawDotSmallSize has not been written for this diameter");
}

TEST_F(IsoCanvas, SmallDotFloorsItsColumnWhereOtherMarksRound)
{
    // At 12.5 the small dot takes column 12 and DrawDot column 13, so marks of the two kinds at
    // one place can lie a pixel apart.
    c.drawDotSmallSize(12.5, 25, 1, red);
    c.DrawDot(12.5, 25, blue);
    EXPECT_EQ(at(12, 25), red);
    EXPECT_EQ(at(13, 25), blue);

    // -12.5 goes to -13 both ways; shift the zero so it is on the canvas.
    c.xZeroPix = 50;
    c.drawDotSmallSize(-12.5, 10, 1, red);
    c.DrawDot(-12.5, 20, blue);
    EXPECT_EQ(at(37, 40), red);
    EXPECT_EQ(at(37, 30), blue);
}

TEST_F(IsoCanvas, GlyphsLeaveTheirMiddleAlone)
{
    // The dot comes first, so a glyph that painted over its middle would turn the blue pixel red.
    c.DrawDot(50, 25, blue);
    c.DrawID_Star(50, 25, red);
    EXPECT_EQ(at(50, 25), blue);
    EXPECT_EQ(at(57, 25), red);
    EXPECT_EQ(at(55, 20), red);
    EXPECT_EQ(at(56, 19), white);
    // Four straight arms of 7 pixels and four slanted ones of 5 make 48, and the dot adds one.
    EXPECT_EQ(countNotWhite(), 49);

    c.WhiteBackground();
    c.DrawDot(50, 25, blue);
    c.DrawID_SquareNine(50, 25, red);
    // The square is the border of a 5 by 5 block, 16 pixels, plus the dot; the ring of eight
    // between them stays white.
    EXPECT_EQ(countNotWhite(), 17);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_EQ(at(50 + dx, 25 + dy), dx == 0 && dy == 0 ? blue : white);
    EXPECT_EQ(at(48, 23), red);
}

TEST_F(IsoCanvas, CornerTextNeedsRoom)
{
    // A width of 100 is refused and 101 accepted, so the limit lies exactly between the two sizes
    // used here.
    c.setImageSize(QSize(100, 51));
    c.DrawTextLeftUpperCorner("System", 10, red, "Hello");
    EXPECT_EQ(dialogs.messages, QStringList("Canvas to small to draw text in- cnIsotropic:  DrawTextLeftUpperCorner"));
    EXPECT_EQ(countNotWhite(), 0);

    c.setImageSize(QSize(101, 51));
    c.setForeColor(blue);
    c.DrawTextLeftUpperCorner("System", 10, red, "Hello");
    // The count is still that of the first attempt, so the second one reported nothing.
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_GT(countNotWhite(), 0);
    EXPECT_EQ(c.foreColor(), black);
}

TEST_F(IsoCanvas, NonFiniteWorldValueIsAFailureNotAPixel)
{
    // DrawRealLine lets the failure out to its caller, while DrawRealLineColor catches it and
    // reports a message; code calling the first must be ready for the exception.
    EXPECT_THROW(c.DrawRealLine(std::nan(""), 0, 5, 5), CheckedFailure);
    c.DrawRealLineColor(std::nan(""), 0, 5, 5, red);
    EXPECT_EQ(dialogs.messages, QStringList("Exception: cnIsotropic DrawRealLineColor"));
    EXPECT_EQ(countNotWhite(), 0);
}

TEST(TwoSingleArray, ReadsAndReportsOutsideRows)
{
    ScriptedDialogService dialogs;
    // The argument is the highest index, so rows 0 and 1 exist, and a row not yet set reads as
    // zero.
    TwoSingleArray a(1);
    a.set(1, 2.5f, -3.5f);
    EXPECT_EQ(a.uBound(), 1);
    EXPECT_FLOAT_EQ(a.get1(1), 2.5f);
    EXPECT_FLOAT_EQ(a.get2(1), -3.5f);
    EXPECT_FLOAT_EQ(a.get1(0), 0.0f);
    // Reading one past the end or at -1 gives zero and a message naming the getter. A zero alone
    // therefore does not tell an unset row from a missing one.
    EXPECT_EQ(a.get1(2), 0.0f);
    EXPECT_EQ(a.get2(-1), 0.0f);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:TwoSingleArray:get1", "Exception:TwoSingleArray:get2"}));
    EXPECT_EQ(TwoSingleArray().uBound(), -1);
}

// A point far beyond the canvas, where a faulty outline may put one, draws
// the part of its line that shows, as the same line to a nearer point on it
// does; a line that passes wholly outside draws nothing. Neither is a
// failure, and a chain through far points draws as its lines one by one.
TEST_F(IsoCanvas, AFarEndDrawsThePartOfTheLineThatShows)
{
    struct Case {
        const char* what;
        QList<QPointF> farOff;
        QList<QPointF> nearer;
    };
    // A pixel position of 5e9 does not fit a 32-bit int, whose largest value is 2147483647, so it
    // cannot simply be rounded to a column. The nearer points lie on the same straight lines but
    // within a few hundred pixels. An empty nearer list means a blank canvas is expected.
    const Case cases[] = {
        {"level, off the right", {{10, 10}, {5e9, 10}}, {{10, 10}, {300, 10}}},
        {"rising at 45 degrees", {{10, 10}, {10 + 5e9, 10 + 5e9}}, {{10, 10}, {310, 310}}},
        {"level, off the left", {{60, 40}, {60 - 5e9, 40}}, {{60, 40}, {-300, 40}}},
        {"upright, off the bottom", {{60, 40}, {60, 40 - 4e9}}, {{60, 40}, {60, -300}}},
        {"from far to far across", {{-5e9, 20}, {5e9, 20}}, {{-300, 20}, {300, 20}}},
        {"a chain out and back",
         {{10, 10}, {5e9, 10}, {5e9, 30}, {10, 30}},
         {{10, 10}, {300, 10}, {300, 30}, {10, 30}}},
        {"wholly outside", {{-5e9, 300}, {5e9, 300}}, {}},
    };
    cnIsotropic nearer;
    boxOf(nearer, 0, 100, 0, 50);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        blankInRed(c);
        blankInRed(nearer);
        EXPECT_NO_THROW(c.DrawRealPolyline(k.farOff));
        nearer.DrawRealPolyline(k.nearer);
        EXPECT_EQ(c.image(), nearer.image());
        // The same chain again, one segment per call, has to give the picture of the single call.
        blankInRed(c);
        for (qsizetype i = 0; i + 1 < k.farOff.size(); ++i)
            EXPECT_NO_THROW(c.DrawRealLine(k.farOff[i].x(), k.farOff[i].y(), k.farOff[i + 1].x(), k.farOff[i + 1].y()));
        EXPECT_EQ(c.image(), nearer.image());
    }
    EXPECT_EQ(countNotWhite(), 0) << "the last case is wholly outside";

    // A section's outline through a far point, drawn with its mirror.
    centred();
    // One level segment from the middle to far right, and its mirror to the left, must cover row
    // 35 from border to border. The count then shows that no other pixel was touched.
    c.D2A.myRedim(1);
    c.D2A.set1(0, 0);
    c.D2A.set2(0, -10);
    c.D2A.set1(1, 5e9);
    c.D2A.set2(1, -10);
    EXPECT_NO_THROW(c.DrawD2A_AndMirror());
    for (int x = 0; x < c.width(); ++x)
        EXPECT_EQ(at(x, 35), black) << x;
    EXPECT_EQ(countNotWhite(), c.width());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Circles, squares, dots and markers whose centre lies far off, where a
// faulty point may put one, draw nothing and are no failure; so are fills
// whose points lie far off wholly outside. A fill reaching far off draws
// the part that shows, as the same fill to nearer points along its sides
// does. None of them tells anything.
TEST_F(IsoCanvas, AFarShapeOrFillDrawsWhatShowsAndIsNoFailure)
{
    constexpr double far = 5e9;
    struct Case {
        const char* what;
        std::function<void(cnIsotropic&, double)> draw;
        double nearer;  // the stand-in for the far value; NaN: nothing shows
    };
    const double nothing = std::nan("");
    // Sized for four points, which the single point list case fills in from the value it is given.
    const TwoSingleArray strip = [] {
        TwoSingleArray a;
        a.myRedim(3);
        return a;
    }();
    // Where a nearer value is given, the sides that cross the canvas lie on the same lines for 300
    // as for 5e9. In the 45 degree quad, for example, the corners slide along y = x and y = x -
    // 20, so the visible part must be identical.
    const Case cases[] = {
        {"circle", [](cnIsotropic& k, double f) { k.DrawCircleCenterRadius(f, 20, 4); }, nothing},
        {"circle and mirror", [](cnIsotropic& k, double f) { k.DrawCircleCenterRadiusYM(f, 20, 4); }, nothing},
        {"circle far up", [](cnIsotropic& k, double f) { k.DrawCircleCenterRadius(50, f, 4); }, nothing},
        {"filled circle", [](cnIsotropic& k, double f) { k.DrawFillCircleCenterRadius(f, 20, 4); }, nothing},
        {"filled circle far down", [](cnIsotropic& k, double f) { k.DrawFillCircleCenterRadius(50, -f, 4); },
         nothing},
        {"square", [](cnIsotropic& k, double f) { k.DrawSquareCenterSide(-f, 20, 6); }, nothing},
        {"pixel disc", [](cnIsotropic& k, double f) { k.drawFillCircleCenterPixelColor(f, 20, 3, red); }, nothing},
        {"dot", [](cnIsotropic& k, double f) { k.DrawDot(f, 20, red); }, nothing},
        {"square marker", [](cnIsotropic& k, double f) { k.DrawID_SquareNine(20, f, red); }, nothing},
        {"star", [](cnIsotropic& k, double f) { k.DrawID_Star(-f, 20, red); }, nothing},
        {"small dots", [](cnIsotropic& k, double f) {
             // One diameter for each of the four dot sizes.
             for (int d : {1, 3, 5, 7})
                 k.drawDotSmallSize(f, 20, d, red);
         }, nothing},
        {"down half circle", [](cnIsotropic& k, double f) { k.DrawDownHemiCircleCenterRadius(f, 20, 4); }, nothing},
        {"filled down half circle", [](cnIsotropic& k, double f) { k.DrawFillDownHemiCircleCenterRadius(20, f, 4); },
         nothing},
        {"quad wholly outside", [](cnIsotropic& k, double f) {
             k.DrawFill4VertexPoly(-f, 300, f, 300, f, f, -f, f, red);
         }, nothing},
        {"quad off the right", [](cnIsotropic& k, double f) {
             k.DrawFill4VertexPoly(10, 10, f, 10, f, 40, 10, 40, red);
         }, 300},
        {"quad across, far both ways", [](cnIsotropic& k, double f) {
             k.DrawFill4VertexPoly(-f, 12, f, 12, f, 30, -f, 30, red);
         }, 300},
        {"quad off the top at 45 degrees", [](cnIsotropic& k, double f) {
             k.DrawFill4VertexPoly(10, 10, 30, 10, 30 + f, 10 + f, 10 + f, 10 + f, red);
         }, 300},
        {"quad with its borders", [](cnIsotropic& k, double f) {
             // The format 'f' without decimals writes 5000000000; the default format would write
             // 5e+09.
             k.DrawFill4VertexPolyEdge("L", "20", QString::number(f, 'f', 0), "20", QString::number(f, 'f', 0), "B",
                                       "L", "B", red);
         }, 300},
        {"triangle off the right", [](cnIsotropic& k, double f) {
             k.DrawFillTriangle(10, 10, 10 + f, 10 + f, 10 + f, 10, red);
         }, 300},
        {"point list", [](cnIsotropic& k, double f) {
             // The leading 0 is the unread first entry; the four points follow as x and y in turn.
             k.DrawFillPolyOneArray({0, 20, 5, f, 5, f, 45, 20, 45}, red);
         }, 300},
        {"single point list", [&strip](cnIsotropic& k, double f) {
             TwoSingleArray a = strip;
             const float x[] = {60, 60, float(-f), float(-f)};
             const float y[] = {5, 45, 45, 5};
             for (int i = 0; i <= 3; ++i) {
                 a.set1(i, x[i]);
                 a.set2(i, y[i]);
             }
             k.DrawFillPoly(a, red);
         }, 300},
    };
    cnIsotropic nearer;
    boxOf(nearer, 0, 100, 0, 50);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        blankInRed(c);
        blankInRed(nearer);
        EXPECT_NO_THROW(k.draw(c, far));
        // NaN equals nothing, itself included, so it has to be recognised with isnan.
        if (std::isnan(k.nearer)) {
            EXPECT_EQ(countNotWhite(), 0);
        } else {
            k.draw(nearer, k.nearer);
            // Makes sure that something shows, so the comparison is not between two blank
            // canvases.
            EXPECT_GT(countNotWhite(), 0);
            EXPECT_EQ(c.image(), nearer.image());
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        // Cleared so that a message from one case is not counted against the next.
        dialogs.messages.clear();
    }

    // A section's opaque halves through a far point cover what the nearer
    // ones cover, bar the edge of the far side, and keep their outline.
    centred();
    nearer.xMin = -50;
    nearer.xMax = 50;
    nearer.yMin = -25;
    nearer.yMax = 25;
    // Needed after the new limits, so that both canvases share the centred mapping before they are
    // compared.
    nearer.InitialDimension();
    for (cnIsotropic* k : {&c, &nearer}) {
        k->ColorBackground(blue);
        k->D2A.myRedim(2);
        k->D2A.set1(0, 0);
        k->D2A.set2(0, -20);
        k->D2A.set1(1, 20);
        k->D2A.set2(1, -20);
        // The two chains differ only in the x of their last point; its height of 10 is the same.
        k->D2A.set1(2, k == &c ? far : 300);
        k->D2A.set2(2, 10);
    }
    EXPECT_NO_THROW(c.DrawD2A_AndMirrorOpaque(0, 10));
    nearer.DrawD2A_AndMirrorOpaque(0, 10);
    int differ = 0;
    int covered = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            differ += c.pixel(x, y) != nearer.pixel(x, y) ? 1 : 0;
            covered += c.pixel(x, y) != blue ? 1 : 0;
        }
    EXPECT_GT(covered, 1000);
    // The nearer side rises 30 over 280, so it climbs about 3 rows between x = 20 and the border
    // at 50, while the far one stays almost level. This leaves a thin wedge in each half, within
    // the allowance of 202 pixels.
    EXPECT_LT(differ, 2 * c.width()) << "the nearer far side runs off at another slope";
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// A circle of a great radius, as a nearly straight curve's circumcircle is,
// draws the part of it that crosses the canvas, as its tangent there; one
// that holds the canvas inside it fills it whole or draws nothing of its
// outline.
TEST_F(IsoCanvas, AGreatCircleDrawsThePartThatCrossesTheCanvas)
{
    // Over the 50 mm from the middle to a border, a circle this large drops by only 50 * 50 / (2 *
    // 1e10) mm, far less than a pixel, so a straight line is a fair expectation.
    constexpr double great = 1e10;
    cnIsotropic expected;
    boxOf(expected, 0, 100, 0, 50);
    // Draws the circle on the canvas under test and its plain equivalent on the other, both
    // starting blank with a red pen, and asks for identical images and no messages.
    const auto same = [&](const std::function<void(cnIsotropic&)>& draw, const std::function<void(cnIsotropic&)>& as) {
        for (cnIsotropic* k : {&c, &expected}) {
            blankInRed(*k);
        }
        EXPECT_NO_THROW(draw(c));
        as(expected);
        EXPECT_EQ(c.image(), expected.image());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        dialogs.messages.clear();
    };
    {
        SCOPED_TRACE("its top across the canvas");
        same([&](cnIsotropic& k) { k.DrawCircleCenterRadius(50, 25 - great, great); },
             [](cnIsotropic& k) { k.DrawRealLine(-1000, 25, 1000, 25); });
    }
    {
        SCOPED_TRACE("its left side up the canvas");
        same([&](cnIsotropic& k) { k.DrawCircleCenterRadius(30 + great, 25, great); },
             [](cnIsotropic& k) { k.DrawRealLine(30, -1000, 30, 1000); });
    }
    {
        SCOPED_TRACE("filled, its top across the canvas, a millimetre up");
        // The filled disc's box sits one pixel left of and above the outline's, so a centre at
        // (51, 24 - great) fills up to y = 25.
        same([&](cnIsotropic& k) { k.DrawFillCircleCenterRadius(51, 24 - great, great); },
             [](cnIsotropic& k) { k.DrawFill4VertexPoly(-1000, -1000, 1000, -1000, 1000, 25, -1000, 25, red); });
    }
    {
        SCOPED_TRACE("the canvas inside it");
        // The outline runs far outside on all sides, so nothing shows, whereas the filled circle
        // below must turn the whole canvas red.
        same([&](cnIsotropic& k) { k.DrawCircleCenterRadius(50, 25, great); }, [](cnIsotropic&) {});
        same([&](cnIsotropic& k) { k.DrawFillCircleCenterRadius(50, 25, great); },
             [](cnIsotropic& k) { k.ColorBackground(red); });
    }
    {
        SCOPED_TRACE("wholly outside it");
        same([&](cnIsotropic& k) { k.DrawCircleCenterRadius(50, 25 + 2 * great, great); }, [](cnIsotropic&) {});
        same([&](cnIsotropic& k) { k.DrawFillCircleCenterRadius(50, 25 + 2 * great, great); }, [](cnIsotropic&) {});
    }
    // Crossing at a slant, it draws its tangent's pixels, within a pixel.
    blankInRed(c);
    // Moving the centre by great / sqrt(2) along both axes puts it exactly one radius from (50,
    // 25), so the circle passes through the middle of the canvas at 45 degrees.
    const double d = great / std::sqrt(2.0);
    EXPECT_NO_THROW(c.DrawCircleCenterRadius(50 - d, 25 - d, great));
    int drawn = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (at(x, y) != white) {
                ++drawn;
                // The tangent through (50, 25), falling at 45 degrees: row 50 - y = 75 - x.
                EXPECT_LE(std::abs((50 - y) - (75 - x)), 1) << x << ", " << y;
            }
    // The tangent crosses all 51 rows, from column 25 at the top to column 75 at the bottom, so an
    // unbroken line has at least one pixel in each.
    EXPECT_GE(drawn, 51);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}
