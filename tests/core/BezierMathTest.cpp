#include "core/math/BezierMath.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace MathMethods;

namespace {

// The segment's coordinate in Bernstein form, independent of the power form.
double bernstein(double E1, double E2, double C1, double C2, double t)
{
    const double u = 1 - t;
    return u * u * u * E1 + 3 * u * u * t * C1 + 3 * u * t * t * C2 + t * t * t * E2;
}

struct Segment {
    double E1x, E1y, E2x, E2y, C1x, C1y, C2x, C2y;

    double heightAt(double x, bool* ok = nullptr) const
    {
        return rBezierY_FromKnownX(E1x, E1y, E2x, E2y, C1x, C1y, C2x, C2y, x, ok);
    }
};

// A straight segment of slope 2 with evenly spaced control points, and the same
// segment given from its other end.
constexpr Segment kStraight{0, 0, 30, 60, 10, 20, 20, 40};
constexpr Segment kStraightReversed{30, 60, 0, 0, 20, 40, 10, 20};

const char* const kInvalidX =
    "rBezierY_FromKnownX  -- passed an invalid X parameter. Has to be between E1x and E2x";
const char* const kInvalidXReversed =
    "rBezierY_FromKnownX  -- passed an invalid X parameter.  Has to be between E1x and E2x";

}  // namespace

TEST(BezierMath, CoefficientsMatchTheBernsteinForm)
{
    double A, B, C, D;
    bezier(A, B, C, D, 0, 3, 1, 2);
    EXPECT_EQ(A, 0);
    EXPECT_EQ(B, 0);
    EXPECT_EQ(C, 3);
    EXPECT_EQ(D, 0);

    const double E1 = 120, E2 = 4880, C1 = 1900, C2 = 3600;
    bezier(A, B, C, D, E1, E2, C1, C2);
    for (double t : {0.0, 0.1, 0.25, 0.5, 0.8, 1.0}) {
        EXPECT_NEAR(rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, t), bernstein(E1, E2, C1, C2, t), 1e-9) << t;
        EXPECT_NEAR(rBezierY_1Ay2By3Cy4Dy5t(A, B, C, D, t), bernstein(E1, E2, C1, C2, t), 1e-9) << t;
    }
    EXPECT_EQ(rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, 0), E1);
    EXPECT_NEAR(rBezierY_1Ay2By3Cy4Dy5t(A, B, C, D, 1), E2, 1e-9);
}

TEST(BezierMath, EvaluatorsTakeAnyParameter)
{
    // E1 = 0, E2 = 10, C1 = 0, C2 = 10 is -20 t^3 + 30 t^2.
    double A, B, C, D;
    bezier(A, B, C, D, 0, 10, 0, 10);
    EXPECT_NEAR(rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, 2), -40, 1e-12);
    EXPECT_NEAR(rBezierY_1Ay2By3Cy4Dy5t(A, B, C, D, -1), 50, 1e-12);
}

TEST(BezierMath, DirectFormsEvaluateOnlyInsideTheSegment)
{
    ScriptedDialogService dialogs;
    EXPECT_NEAR(rBezierY_From_t(0, 10, 0, 10, 0.5), 5, 1e-12);
    EXPECT_NEAR(rBezierX_From_t(0, 10, 0, 10, 0.5), 5, 1e-12);
    EXPECT_EQ(rBezierY_From_t(3, 10, 0, 10, 0), 3);
    EXPECT_NEAR(rBezierY_From_t(3, 10, 0, 10, 1), 10, 1e-12);
    EXPECT_NEAR(rBezierX_From_t(3, 10, 0, 10, 1), 10, 1e-12);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    EXPECT_EQ(rBezierY_From_t(3, 10, 0, 10, 1.1), 0);
    EXPECT_EQ(rBezierX_From_t(3, 10, 0, 10, 1.1), 0);
    EXPECT_EQ(rBezierX_From_t(3, 10, 0, 10, -0.1), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    EXPECT_EQ(rBezierY_From_t(3, 10, 0, 10, -0.1), 0);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("rBezierY_From_t  -- t has to be >= 0"));
}

TEST(BezierMath, HeightAtAKnownXInBothDirections)
{
    struct Case {
        double x, y, tolerance;
    };
    // Exact at the ends and at the middle (the first halving lands on it);
    // elsewhere within the x tolerance of 0.003 times the slope of 2.
    const Case cases[] = {{0, 0, 0}, {30, 60, 0}, {15, 30, 0}, {10, 20, 0.006}, {27.3, 54.6, 0.006}};
    for (const Segment& segment : {kStraight, kStraightReversed}) {
        ScriptedDialogService dialogs;
        for (const Case& c : cases) {
            bool ok = false;
            EXPECT_NEAR(segment.heightAt(c.x, &ok), c.y, c.tolerance) << "x " << c.x << " from " << segment.E1x;
            EXPECT_TRUE(ok);
        }
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
    // The height of 0 at the start is an answer, not a refusal.
    bool ok = false;
    EXPECT_EQ(kStraight.heightAt(0, &ok), 0);
    EXPECT_TRUE(ok);
}

TEST(BezierMath, HeightOfACurvedDeckLikeSegment)
{
    // The y control values are evenly spaced, so y(t) = 300 t and the x of the
    // parameter found can be checked against the Bernstein form.
    const Segment deck{0, 0, 5000, 300, 1200, 100, 4400, 200};
    bool ok = false;
    const double y = deck.heightAt(2500, &ok);
    EXPECT_TRUE(ok);
    const double t = y / 300;
    EXPECT_NEAR(bernstein(deck.E1x, deck.E2x, deck.C1x, deck.C2x, t), 2500, 0.5);
}

TEST(BezierMath, AControlPointBeyondTheFarEndIsAccepted)
{
    ScriptedDialogService dialogs;
    // C1x = 35 lies past E2x = 30; y(t) = 60 t as before.
    const Segment overshoot{0, 0, 30, 60, 35, 20, 20, 40};
    for (double x : {5.0, 12.0, 29.0}) {
        bool ok = false;
        const double t = overshoot.heightAt(x, &ok) / 60;
        EXPECT_TRUE(ok);
        EXPECT_NEAR(bernstein(0, 30, 35, 20, t), x, 0.003 + 1e-9) << x;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(BezierMath, RefusalsShowTheirMessageAndAreToldFromAHeight)
{
    struct Case {
        Segment segment;
        double x;
        const char* message;
    };
    const Case cases[] = {
        {kStraight, 31, kInvalidX},
        {kStraight, -0.5, kInvalidX},
        {kStraightReversed, 31, kInvalidXReversed},
        {kStraightReversed, -0.5, kInvalidXReversed},
        {{10, 0, 10 + 0.5e-10, 1, 10, 0, 10, 1}, 10, "rBezierY_FromKnownX  -- E1x cannot equal E2x"},
        {{0, 0, 30, 60, -1, 20, 20, 40}, 10,
         "rBezierY_FromKnownX  -- you cannot pass a loop function. C1x should be greater than E1x if E2x is."},
        {{0, 0, 30, 60, 10, 20, 31, 40}, 10,
         "rBezierY_FromKnownX  -- you cannot pass a loop function. C2x should be less than E2x if E1x is."},
        {{30, 60, 0, 0, 31, 40, 10, 20}, 10,
         "rBezierY_FromKnownX  -- you cannot pass a loop function. C1x should be less than E1x if E2x is."},
        {{30, 60, 0, 0, 20, 40, -1, 20}, 10,
         "rBezierY_FromKnownX  -- you cannot pass a loop function. C2x should be greater than E2x if E1x is."},
    };
    for (const Case& c : cases) {
        ScriptedDialogService dialogs;
        bool ok = true;
        EXPECT_EQ(c.segment.heightAt(c.x, &ok), 0) << c.message;
        EXPECT_FALSE(ok) << c.message;
        ASSERT_EQ(dialogs.messages.size(), 1) << c.message;
        EXPECT_EQ(dialogs.messages[0].toStdString(), c.message);
        // Without the flag the refusal still gives 0.
        EXPECT_EQ(c.segment.heightAt(c.x), 0);
    }
}

TEST(BezierMath, ATinySpanIsAcceptedWithItsTinyTolerance)
{
    ScriptedDialogService dialogs;
    const double span = 0.001;
    const Segment tiny{10, 0, 10 + span, 1, 10 + span / 3, 1.0 / 3, 10 + 2 * span / 3, 2.0 / 3};
    bool ok = false;
    // Tolerance 1e-7 in x at a slope of 1000.
    EXPECT_NEAR(tiny.heightAt(10 + span / 2, &ok), 0.5, 1e-4);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(tiny.heightAt(10 + span / 5, &ok), 0.2, 1e-4);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(BezierMath, EndsEvenWhenRoundingKeepsTheToleranceOutOfReach)
{
    // At 1e17 the doubles are 16 apart and the power form loses more than that
    // to cancellation, so x(t) jumps over the tolerance of 0.1 around x = 976:
    // only the bound on the halvings ends the search there.
    const double base = 1e17;
    const Segment far{base, 0, base + 1000, 300, base + 300, 100, base + 700, 200};
    for (double dx : {976.0, 500.0}) {
        bool ok = false;
        const double y = far.heightAt(base + dx, &ok);
        EXPECT_TRUE(ok) << dx;
        EXPECT_GE(y, 0) << dx;
        EXPECT_LE(y, 300) << dx;
    }
}

TEST(BezierMath, CoordinatesThatAreNotFiniteAreRefusedWithoutABox)
{
    ScriptedDialogService dialogs;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Segment segments[] = {
        {nan, 0, 30, 60, 10, 20, 20, 40},
        {0, 0, inf, 60, 10, 20, 20, 40},
        {0, 0, 30, 60, nan, 20, 20, 40},
        {0, 0, 30, 60, 10, 20, -inf, 40},
    };
    for (const Segment& s : segments) {
        bool ok = true;
        EXPECT_EQ(s.heightAt(10, &ok), 0);
        EXPECT_FALSE(ok);
    }
    bool ok = true;
    EXPECT_EQ(kStraight.heightAt(nan, &ok), 0);
    EXPECT_FALSE(ok);

    // Finite coordinates whose power form overflows.
    const Segment huge{0, 0, 1e308, 1, 1e308, 0, 1e308, 1};
    ok = true;
    EXPECT_EQ(huge.heightAt(5e307, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

namespace {

// The height at x as a plain halving of the parameter finds it, one
// parameter after another, for a segment the function takes; an end's own
// height within 1e-10 of it.
double heightByHalving(const Segment& s, double x)
{
    if (std::abs(x - s.E1x) < 1e-10)
        return s.E1y;
    if (std::abs(x - s.E2x) < 1e-10)
        return s.E2y;
    double Ax, Bx, Cx, Dx, Ay, By, Cy, Dy;
    bezier(Ax, Bx, Cx, Dx, s.E1x, s.E2x, s.C1x, s.C2x);
    bezier(Ay, By, Cy, Dy, s.E1y, s.E2y, s.C1y, s.C2y);
    const bool increasing = s.E1x < s.E2x;
    const double tolerance = std::abs(s.E2x - s.E1x) / 10000;
    double lo = 0, hi = 1, t = 0.5;
    for (int i = 0; i < 200; ++i) {
        t = (hi + lo) / 2;
        const double xt = rBezierX_1Ax2Bx3Cx4Dx5t(Ax, Bx, Cx, Dx, t);
        const bool below = xt < x;
        if (increasing ? below : !below)
            lo = t;
        else
            hi = t;
        if (std::abs(xt - x) < tolerance)
            break;
    }
    return Dy + Ay * t * t * t + By * t * t + Cy * t;
}

// Segments running either way, their controls anywhere between their ends
// or on them, give the height of the plain halving bit for bit.
TEST(BezierMath, GivesTheHeightOfAPlainHalving)
{
    std::mt19937 random(20261228);
    std::uniform_real_distribution<double> coordinate(-4000, 4000);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 100000; ++n) {
        Segment s{};
        const double from = coordinate(random);
        const double to = from + (n % 2 ? 1 : -1) * (n % 7 == 0 ? 1e-6 : 1 + 3000 * unit(random));
        const double c1 = n % 11 == 0 ? from : from + (to - from) * unit(random);
        const double c2 = n % 13 == 0 ? to : from + (to - from) * unit(random);
        s = {from, coordinate(random), to, coordinate(random), c1, coordinate(random), c2, coordinate(random)};
        const double x = n % 17 == 0 ? to - (to - from) * 1e-9 : from + (to - from) * unit(random);
        bool ok = false;
        const double height = s.heightAt(x, &ok);
        ASSERT_TRUE(ok) << n;
        ASSERT_EQ(height, heightByHalving(s, x)) << n;
    }
}

}  // namespace

