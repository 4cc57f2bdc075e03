#include "core/math/CircleGeometry.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

const double kPi = 3.141592653589793;

}  // namespace

TEST(SegmentArea, FollowsTheChordAndHalfAngle)
{
    EXPECT_NEAR(MathMethods::rChordArea_1Chord2ChordAngle(1, kPi / 4), 0.14269908169872414, 1e-15);
    EXPECT_NEAR(MathMethods::rChordArea_1Chord2ChordAngle(400, kPi / 4), 160000 * 0.14269908169872414, 1e-9);
    // Half-angle pi/2: the half disc whose diameter is the chord.
    EXPECT_NEAR(MathMethods::rChordArea_1Chord2ChordAngle(2, kPi / 2), kPi / 2, 1e-14);
    EXPECT_NEAR(MathMethods::rRadius_1Chord2ChordAngle(2, kPi / 2), 1, 1e-15);
    EXPECT_NEAR(MathMethods::rRadius_1Chord2ChordAngle(1, kPi / 6), 1, 1e-15);
}

struct HalfAngleCase {
    double chord, area;
    double expected;
    bool found;
};

TEST(SegmentArea, BisectsTheHalfAngleForAnArea)
{
    const HalfAngleCase cases[] = {
        // Meets the 0.1 percent test at the 8th step, a little off 0.5.
        {1, MathMethods::rChordArea_1Chord2ChordAngle(1, 0.5), 0.5000777368507191, true},
        // No area: every midpoint halves towards 0; the 20th stands.
        {1, 0, 7.490140565847857e-07, false},
        // More than the quarter-circle segment: the bisection runs up to pi/4.
        {1, 0.2, 0.7853974143833917, false},
    };
    for (const HalfAngleCase& c : cases) {
        bool found = !c.found;
        EXPECT_NEAR(MathMethods::rChordAngle_1Chord2ChordArea(c.chord, c.area, &found), c.expected, 1e-15)
            << "area " << c.area;
        EXPECT_EQ(found, c.found) << "area " << c.area;
        EXPECT_NEAR(MathMethods::rChordAngle_1Chord2ChordArea(c.chord, c.area), c.expected, 1e-15);
    }
    // A realistic chord: the half-angle found gives the area within 0.1 percent.
    const double area = MathMethods::rChordArea_1Chord2ChordAngle(400, 0.4);
    bool found = false;
    const double angle = MathMethods::rChordAngle_1Chord2ChordArea(400, area, &found);
    EXPECT_TRUE(found);
    EXPECT_NEAR(MathMethods::rChordArea_1Chord2ChordAngle(400, angle), area, 0.001 * area);
}

namespace {

// The plain halving, each step's sines taken afresh: the bisection's answer
// and report must be these bit for bit, whatever it keeps between calls.
double plainHalving(double c, double F, bool& found)
{
    double lower = 0;
    double upper = kPi / 4;
    double a = 0;
    for (int step = 1; step <= 20; ++step) {
        a = (lower + upper) / 2;
        const double radius = c / (2 * std::sin(a));
        const double area = radius * radius / 2 * (2 * a - std::sin(2 * a));
        if (area < F)
            lower = a;
        else
            upper = a;
        if (std::fabs(area - F) < 0.001 * F) {
            found = true;
            return a;
        }
    }
    found = false;
    return a;
}

}  // namespace

TEST(SegmentArea, BisectionGivesThePlainHalvingsAnswerBitForBit)
{
    // Chords from a hair to a wide hull; areas from none (all 20 steps), small
    // ones that settle past the kept steps, to more than the quarter circle
    // holds, and areas that are no number.
    const double chords[] = {1e-6, 0.37, 1, 57.3, 400, 612.5, 1e5};
    const double fractions[] = {0,     1e-12, 1e-6,  0.003, 0.1,  0.2853981633974483, 0.5, 0.77, 0.9999999, 1,
                                1.001, 1.5,   -0.25, NAN,   INFINITY};
    for (double c : chords) {
        const double quarter = c * c * 0.14269908169872414;
        for (double f : fractions) {
            for (double nudge : {1.0, 1 + 1e-9, 1 - 1e-9}) {
                const double area = quarter * f * nudge;
                bool plainFound = false;
                const double plain = plainHalving(c, area, plainFound);
                bool found = !plainFound;
                const double angle = MathMethods::rChordAngle_1Chord2ChordArea(c, area, &found);
                EXPECT_EQ(std::memcmp(&angle, &plain, sizeof angle), 0) << "chord " << c << " area " << area;
                EXPECT_EQ(found, plainFound) << "chord " << c << " area " << area;
            }
        }
        // Areas of angles on and between the halving's own midpoints.
        for (int k = 1; k < 4096; k += 37) {
            const double area = MathMethods::rChordArea_1Chord2ChordAngle(c, kPi / 4 * k / 4096);
            bool plainFound = false;
            const double plain = plainHalving(c, area, plainFound);
            const double angle = MathMethods::rChordAngle_1Chord2ChordArea(c, area);
            EXPECT_EQ(std::memcmp(&angle, &plain, sizeof angle), 0) << "chord " << c << " k " << k;
        }
    }
}

TEST(TangentAngle, FindsTheTangentOrReportsNone)
{
    bool found = false;
    // P = (0, 2): the tangent from the origin to the unit circle there is at pi/3.
    EXPECT_NEAR(MathMethods::rPerfectAngle(1, 2, 1, &found), 1.0477088781258934, 1e-15);
    EXPECT_TRUE(found);
    EXPECT_NEAR(MathMethods::rPerfectAngle(1, 2, 1), kPi / 3, 0.001 * kPi / 3);
    // P = (1, 1): no step meets the test; the result is exactly 0.
    EXPECT_EQ(MathMethods::rPerfectAngle(2, 1, 3, &found), 0.0);
    EXPECT_FALSE(found);
}

TEST(SegmentArea, OnTheDiagonalOfARectangle)
{
    EXPECT_NEAR(MathMethods::rChordArea_1Width2Depth(3, 3), 9 * 1.1415926535897931 / 4, 1e-14);
    // 2 by 1: chord sqrt 5, half-angle atan(1/2), radius 2.5, sin of twice the angle 0.8.
    EXPECT_NEAR(MathMethods::rChordArea_1Width2Depth(2, 1), 3.125 * (2 * std::atan(0.5) - 0.8), 1e-14);
    EXPECT_NEAR(MathMethods::rChordArea_1Width2Depth(1, 2), 3.125 * (2 * std::atan(0.5) - 0.8), 1e-14);
    EXPECT_EQ(MathMethods::rChordArea_1Width2Depth(0, 5), 0.0);
    EXPECT_EQ(MathMethods::rChordArea_1Width2Depth(5, 0.5e-10), 0.0);
    EXPECT_EQ(MathMethods::rChordArea_1Width2Depth(-1, 5), 0.0);
}

TEST(SegmentArea, CornerOfASquareAndItsInverse)
{
    EXPECT_NEAR(MathMethods::rAreaBetweenChordSquare(2), 4 * (1 - kPi / 4), 1e-15);
    for (double side : {0.0, 0.5, 1.0, 37.0, 400.0})
        EXPECT_NEAR(MathMethods::rSide_1AreaBetweenChordSquare(MathMethods::rAreaBetweenChordSquare(side)), side,
                    1e-12 * (1 + side));
}

TEST(RoundedApex, GivesTheSideForTheArea)
{
    ScriptedDialogService dialogs;
    // Sides 10, base 12: height 8, area 48; base angle q with sin q = 0.8 and
    // sin 2q = 0.96, so the segment on the base is (2q - 0.96) * 144 / 5.12.
    const double q = std::atan(8.0 / 6.0);
    const double segment = (2 * q - 0.96) * 144 / 5.12;
    const double side = MathMethods::rIsoSide_1Area2BigSide3BigBase(40, 10, 12);
    EXPECT_NEAR(side, std::sqrt(100 * 8 / (48 - segment)), 1e-12);
    // The rounded triangle keeps the wanted area.
    EXPECT_NEAR(48 - (side / 10) * (side / 10) * (48 - segment), 40, 1e-12);

    EXPECT_EQ(MathMethods::rIsoSide_1Area2BigSide3BigBase(48, 10, 12), 0.0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(MathMethods::rIsoSide_1Area2BigSide3BigBase(48.5, 10, 12), 0.0);
    EXPECT_EQ(dialogs.messages, QStringList{"rIsoSide passed a nonsense request as Area is greater than BigArea"});
}

TEST(SlideArea, QuadrilateralWithSegment)
{
    // 2 by 2 with P = (1, 1): the quadrilateral is 2; with the side angle at
    // the right angle both chords are sqrt 2 at half-angle pi/4.
    const double withSegment = 2 + (kPi - 2) / 4;
    EXPECT_NEAR(MathMethods::rAreaSlideQ(2, 2, 3, 1, 1, 0, kPi / 2), withSegment, 1e-12);
    EXPECT_NEAR(MathMethods::rAreaSlideQ(2, 2, 3, 1, -1, 0, kPi / 2), withSegment, 1e-12);
    EXPECT_NEAR(MathMethods::rAreaSlideQ(2, 2, 4, 1, 1, kPi / 2, 0), withSegment, 1e-12);
    EXPECT_EQ(MathMethods::rAreaSlideQ(2, 2, 5, 1, 1, kPi / 2, kPi / 2), 0.0);
    EXPECT_EQ(MathMethods::rAreaSlideQ(0, 2, 3, 1, 1, kPi / 2, kPi / 2), 0.0);
    EXPECT_EQ(MathMethods::rAreaSlideQ(2, 0.5e-10, 4, 1, 1, kPi / 2, kPi / 2), 0.0);

    // A unit right triangle less its segment leaves the corner of the square.
    EXPECT_NEAR(MathMethods::rAreaRemainingSlideChord(1, 1, 1, 99), 1 - kPi / 4, 1e-12);  // a = b: legs b, c
    EXPECT_NEAR(MathMethods::rAreaRemainingSlideChord(1, 2, 99, 1), 1 - kPi / 4, 1e-12);  // a < b: legs a, d
}

struct CrossingCase {
    double x1, y1, x2, y2, r;
    int count;
    double xA, yA, xB, yB;  // what IntersectTwoSameSizeCircle writes
    double xHigh, yHigh, xLow, yLow;
};

TEST(EqualCircles, Intersections)
{
    const double s3 = std::sqrt(3.0);
    const double h = 0.8660254037844386;
    const double untouched = -1234;
    const CrossingCase cases[] = {
        {0, 0, 2, 0, 2, 2, 1, -s3, 1, s3, 1, s3, 1, -s3},
        // Level points: the higher-y function takes B, the lower-y function A.
        {0, 0, 0, 1, 1, 2, h, 0.5, -h, 0.5, -h, 0.5, h, 0.5},
        // Touching: the midpoint from every function; B is left alone.
        {0, 0, 2, 0, 1, 1, 1, 0, untouched, untouched, 1, 0, 1, 0},
        {0, 0, 2 - 5e-11, 0, 1, 1, 1 - 2.5e-11, 0, untouched, untouched, 1 - 2.5e-11, 0, 1 - 2.5e-11, 0},
        // Apart (even by a hair) or coincident: nothing is written.
        {0, 0, 3, 0, 1, 0, untouched, untouched, untouched, untouched, untouched, untouched, untouched, untouched},
        {0, 0, 2 + 1e-12, 0, 1, 0, untouched, untouched, untouched, untouched, untouched, untouched, untouched,
         untouched},
        {5, 5, 5, 5, 1, 0, untouched, untouched, untouched, untouched, untouched, untouched, untouched, untouched},
    };
    for (const CrossingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ") (" << c.x2 << "," << c.y2 << ") r "
                                        << c.r);
        double xA = untouched, yA = untouched, xB = untouched, yB = untouched;
        int count = -1;
        MathMethods::IntersectTwoSameSizeCircle(c.x1, c.y1, c.x2, c.y2, c.r, xA, yA, xB, yB, count);
        EXPECT_EQ(count, c.count);
        EXPECT_NEAR(xA, c.xA, 1e-15);
        EXPECT_NEAR(yA, c.yA, 1e-15);
        EXPECT_NEAR(xB, c.xB, 1e-15);
        EXPECT_NEAR(yB, c.yB, 1e-15);

        double x = untouched, y = untouched;
        count = -1;
        MathMethods::IntersectTwoSameCircleHighY(c.x1, c.y1, c.x2, c.y2, c.r, x, y, count);
        EXPECT_EQ(count, c.count);
        EXPECT_NEAR(x, c.xHigh, 1e-15);
        EXPECT_NEAR(y, c.yHigh, 1e-15);

        x = untouched, y = untouched;
        count = -1;
        MathMethods::IntersectTwoSameCircleLowY(c.x1, c.y1, c.x2, c.y2, c.r, x, y, count);
        EXPECT_EQ(count, c.count);
        EXPECT_NEAR(x, c.xLow, 1e-15);
        EXPECT_NEAR(y, c.yLow, 1e-15);
    }
}

TEST(CircleFormulas, RadiiAndCircumference)
{
    EXPECT_NEAR(MathMethods::rHemisphereRadius(kPi / 2), 1, 1e-15);
    EXPECT_NEAR(MathMethods::rHemicircleCircumference_Radius(2), 2 * kPi, 1e-15);
    EXPECT_NEAR(MathMethods::rCircleRadiusFromArea(9 * kPi), 3, 1e-15);
}

TEST(CircleFormulas, CircumscribedCircle)
{
    ScriptedDialogService dialogs;
    double cx = 0, cy = 0, radius = 0;
    MathMethods::circleCircumscribeTriangle(cx, cy, radius, 0, 0, 2, 0, 0, 2);
    EXPECT_NEAR(cx, 1, 1e-15);
    EXPECT_NEAR(cy, 1, 1e-15);
    EXPECT_NEAR(radius, std::sqrt(2.0), 1e-15);

    // Collinear points have no circle: non-finite values, no report.
    MathMethods::circleCircumscribeTriangle(cx, cy, radius, 0, 0, 1, 1, 2, 2);
    EXPECT_FALSE(std::isfinite(cx));
    EXPECT_FALSE(std::isfinite(radius));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
