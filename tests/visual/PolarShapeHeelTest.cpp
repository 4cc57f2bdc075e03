/*
 * Checks the geometry a station works out for itself: its heeled outline, its points' distances
 * from the origin and the range of the view angles. rawXY holds one half; rawXY_to_rawTiltXY turns
 * it and its mirror image into tilted(), which has twice as many points, the given half first. The
 * shape remembers its last heel angle, so a changed outline shows up in the section only once a
 * different angle other than 0 is asked for.
 */
#include "support/ScriptedDialogService.h"
#include "visual/PolarShape.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Expected coordinates are written to four decimals; this allows five units of the last one.
constexpr double tolerance = 0.0005;

// A station whose raw outline holds the given points, column 3 as the
// loading leaves it (-1) unless distances are asked for.
PolarShape shapeWith(std::initializer_list<std::pair<float, float>> points)
{
    PolarShape s;
    s.rawXY.myRedim(static_cast<int>(points.size()) - 1);
    int i = 0;
    for (const auto& [x, y] : points)
        s.rawXY.set(i++, x, y, -1.0f);
    return s;
}

TEST(PolarShapeHeel, NewShapeHasDefaultColoursAndEmptyLists)
{
    const PolarShape s;
    const QColor black(0, 0, 0);
    const QColor lightGrey(245, 245, 245);
    for (const QColor& edge : {s.cHullLeft, s.cHullRight, s.cSideLeft, s.cSideRight, s.cDeckLeft, s.cDeckRight,
                               s.cSeamLine, s.cWaterline, s.cSeamJunction})
        EXPECT_EQ(edge, black);
    for (const QColor& fill : {s.cHullFillLeft, s.cHullFillRight, s.cSideFillLeft, s.cSideFillRight,
                               s.cDeckFillLeft, s.cDeckFillRight})
        EXPECT_EQ(fill, lightGrey);
    EXPECT_EQ(s.tiltDegrees(), 0);
    EXPECT_FALSE(s.knowsDistances());
    EXPECT_EQ(s.rawXY.uBound(), -1);
    EXPECT_EQ(s.tilted().uBound(), -1);
    EXPECT_EQ(s.projected().uBound(), -1);
}

TEST(PolarShapeHeel, TenDegreesTurnsBothHalvesAboutTheWaterlineCentre)
{
    PolarShape s = shapeWith({{0.0f, -250.0f}, {100.0f, 0.0f}});
    s.rawXY_to_rawTiltXY(10);
    const TwoSingleArray& t = s.tilted();
    ASSERT_EQ(t.numElement(), 4);
    // A positive angle a turns (x, y) into (x cos a - y sin a, x sin a + y cos a), so the keel (0,
    // -250) goes to 250 sin 10 = 43.4120 and -250 cos 10 = -246.2019.
    EXPECT_NEAR(t.get1(0), 43.4120, tolerance);
    EXPECT_NEAR(t.get2(0), -246.2019, tolerance);
    EXPECT_NEAR(t.get1(1), 98.4808, tolerance);
    EXPECT_NEAR(t.get2(1), 17.3648, tolerance);
    EXPECT_NEAR(t.get1(2), 43.4120, tolerance);  // the keel is its own mirror image
    EXPECT_NEAR(t.get2(2), -246.2019, tolerance);
    // The mirror image is taken first and then turned: (-100, 0) goes down to -17.3648, where
    // mirroring the turned point would have left it up at 17.3648.
    EXPECT_NEAR(t.get1(3), -98.4808, tolerance);
    EXPECT_NEAR(t.get2(3), -17.3648, tolerance);
    EXPECT_EQ(s.tiltDegrees(), 10);
}

TEST(PolarShapeHeel, AnglesUseTheRoundedDegreeFactor)
{
    struct Case {
        int angle;
        double x, y;
    };
    // A degree factor rounded to 0.017453293 makes 90 degrees slightly more than a quarter turn,
    // so 100 times its cosine is about -0.0000043. An exact 0 would fall outside the 0.000001
    // allowed here.
    for (const Case& c : {Case{30, 86.6025, 50.0}, Case{90, -0.0000043, 100.0}, Case{-90, -0.0000043, -100.0}}) {
        PolarShape s = shapeWith({{100.0f, 0.0f}});
        s.rawXY_to_rawTiltXY(c.angle);
        EXPECT_NEAR(s.tilted().get1(0), c.x, c.angle == 30 ? tolerance : 0.000001) << c.angle;
        EXPECT_NEAR(s.tilted().get2(0), c.y, tolerance) << c.angle;
    }
}

TEST(PolarShapeHeel, OneAngleIsCachedAndZeroKeepsTheHeeledSection)
{
    PolarShape s = shapeWith({{100.0f, 0.0f}});
    s.rawXY_to_rawTiltXY(10);
    // Change the outline behind the cache: only a new angle recomputes.
    s.rawXY.set(0, 200.0f, 0.0f, -1.0f);
    s.rawXY_to_rawTiltXY(10);
    // 0 does not undo the heel: the section and the remembered angle both stay, so the next 10
    // finds its angle unchanged and recomputes nothing.
    s.rawXY_to_rawTiltXY(0);
    s.rawXY_to_rawTiltXY(10);
    EXPECT_NEAR(s.tilted().get1(0), 98.4808, tolerance);
    EXPECT_EQ(s.tiltDegrees(), 10);
    s.rawXY_to_rawTiltXY(30);
    EXPECT_NEAR(s.tilted().get1(0), 173.2051, tolerance);
}

TEST(PolarShapeHeel, TinyPointsAndTrueDistancesGiveTheSameSection)
{
    PolarShape s = shapeWith({{0.0000005f, -0.0000005f}, {30.0f, 40.0f}});
    s.rawXY_CalcDistZeroZero();
    EXPECT_TRUE(s.knowsDistances());
    EXPECT_FLOAT_EQ(s.rawXY.get3(1), 50.0f);
    s.rawXY_to_rawTiltXY(20);
    // Coordinates of half a millionth are taken as exactly 0, hence the exact comparison; index 2
    // is the mirror image of the same point.
    EXPECT_EQ(s.tilted().get1(0), 0.0f);
    EXPECT_EQ(s.tilted().get2(0), 0.0f);
    EXPECT_EQ(s.tilted().get1(2), 0.0f);
    PolarShape unknown = shapeWith({{0.0f, 0.0f}, {30.0f, 40.0f}});
    unknown.rawXY_to_rawTiltXY(20);
    EXPECT_FLOAT_EQ(unknown.tilted().get1(1), s.tilted().get1(1));
    EXPECT_FLOAT_EQ(unknown.tilted().get2(3), s.tilted().get2(3));
}

TEST(PolarShapeHeel, EmptyOutlineTakesTheAngleAndStaysEmpty)
{
    ScriptedDialogService dialogs;
    PolarShape s;
    s.rawXY_to_rawTiltXY(15);
    s.rawXY_CalcDistZeroZero();
    EXPECT_EQ(s.tilted().numElement(), 0);
    EXPECT_EQ(s.tiltDegrees(), 15);
    EXPECT_TRUE(s.knowsDistances());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(PolarShapeAngles, LongitudeAndColatitudeAreBroughtIntoRangeOnce)
{
    // One turn at most is added or taken off: -7 + 2 pi is still negative and 13 - 2 pi still more
    // than a turn. A value just over 2 pi is set to 2 pi - 0.000001, and one just under 0 to 0.
    const std::pair<double, double> longitudes[] = {
        {-7.0, -0.716814693}, {13.0, 6.716814693}, {6.2831855, 6.283184307}, {-0.0000005, 0.0}, {1.0, 1.0}};
    for (const auto& [in, out] : longitudes)
        EXPECT_NEAR(PolarShape::longitAngInRange(in), out, 1e-9) << in;
    // Colatitude does not wrap: 4.0, well past pi, comes back unchanged, while a value just over
    // pi is set to pi - 0.000001.
    const std::pair<double, double> colatitudes[] = {{3.1415930, 3.141591653589793}, {0.0000009, 0.0}, {4.0, 4.0}};
    for (const auto& [in, out] : colatitudes)
        EXPECT_NEAR(PolarShape::colatAngInRange(in), out, 1e-12) << in;
}

// The distance column is filled for every point of the outline, the keel
// point first and the deck's centreline point last among them.
TEST(PolarShapeHeel, EveryPointGetsItsDistanceFromTheOrigin)
{
    // The middle points form 30-40-50 and 50-120-130 triangles, so their distances are whole
    // numbers.
    PolarShape s = shapeWith({{0.0f, -50.0f}, {30.0f, -40.0f}, {120.0f, 50.0f}, {0.0f, 80.0f}});
    s.rawXY_CalcDistZeroZero();
    const float distances[] = {50.0f, 50.0f, 130.0f, 80.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(s.rawXY.get3(i), distances[i]) << "point " << i;
    // Heeled by 90 degrees the keel point, 50 mm below the origin, lies
    // 50 mm out on the right half.
    s.rawXY_to_rawTiltXY(90);
    EXPECT_NEAR(std::abs(s.tilted().get1(0)), 50.0, tolerance);
    EXPECT_NEAR(s.tilted().get2(0), 0.0, tolerance);
}

}  // namespace
