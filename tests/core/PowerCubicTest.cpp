#include "core/math/PowerCubic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// Controls at the thirds of the chord: the segment is the straight line from
// (0, 300) to (300, 0), run at constant speed, x = 300 t and y = 300 - 300 t.
const PowerCubic line(0, 300, 100, 200, 200, 100, 300, 0);

TEST(PowerCubic, EvaluatesTheSegmentFromItsEndsAndControls)
{
    for (double t : {0.0, 0.25, 0.5, 1.0}) {
        EXPECT_NEAR(line.x(t), 300 * t, 1e-9) << t;
        EXPECT_NEAR(line.y(t), 300 - 300 * t, 1e-9) << t;
    }
    const PowerCubic bulge(0, 0, 0, 100, 100, 100, 100, 0);
    EXPECT_NEAR(bulge.y(0.5), 75, 1e-9);
}

TEST(PowerCubic, FindsTheParameterOfARisingOrFallingCoordinate)
{
    struct Case {
        PowerCubic::Axis axis;
        double target;
        bool rising;
    } cases[] = {{PowerCubic::Axis::X, 123.4, true}, {PowerCubic::Axis::Y, 123.4, false}};
    for (const Case& c : cases) {
        double t = -1;
        ASSERT_TRUE(line.parameterAt(c.axis, c.target, c.rising, 0.01, 20, t));
        const double v = c.axis == PowerCubic::Axis::X ? line.x(t) : line.y(t);
        EXPECT_LT(std::fabs(v - c.target), 0.01);
    }
}

TEST(PowerCubic, AnUnreachableTargetEndsAfterTheLastHalving)
{
    double t = -1;
    EXPECT_FALSE(line.parameterAt(PowerCubic::Axis::X, 400, true, 0.01, 20, t));
    EXPECT_GT(t, 0.999);
}

// The search is a plain halving of 0..1, one parameter after another: the
// parameter it returns, and whether it met the tolerance, are the ones this
// halving gives, bit for bit, whatever the segment (rising, falling, with a
// turn, or with no number in it), target, tolerance, step limit and start.
bool plainHalving(const PowerCubic& c, PowerCubic::Axis axis, double target, bool rising, double tolerance,
                  int maxSteps, double& t)
{
    double lo = 0, hi = 1, tried = 0, v = 0;
    int count = 0;
    do {
        ++count;
        tried = (hi + lo) / 2;
        v = axis == PowerCubic::Axis::X ? c.x(tried) : c.y(tried);
        if (rising ? v < target : v > target)
            lo = tried;
        else
            hi = tried;
    } while (!(std::fabs(v - target) < tolerance || count > maxSteps));
    t = tried;
    return count <= maxSteps;
}

// The points of a segment of the kind: 0 any points; 1 and 2 rising or
// falling along both coordinates; 3 rising with its first control on its
// start (a slope of 0 there).
void randomSegment(std::mt19937& random, int kind, double (&p)[8])
{
    std::uniform_real_distribution<double> coordinate(-400, 400);
    std::uniform_real_distribution<double> stride(0, 150);
    if (kind == 0) {
        for (double& v : p)
            v = coordinate(random);
        return;
    }
    const double sense = kind == 2 ? -1 : 1;
    for (int axis = 0; axis < 2; ++axis) {
        double v = coordinate(random);
        for (int i = 0; i < 4; ++i) {
            if (!(kind == 3 && i == 1))
                v += sense * stride(random);
            p[2 * i + axis] = v;
        }
    }
}

// The proof is taken wherever the coordinate runs one way all along 0..1,
// also where its slope bends up to a least value inside the segment or dips
// below 0 only beyond its end, and refused where the slope turns negative
// inside; where taken, its answer is the plain halving's.
TEST(PowerCubic, TheProofIsTakenExactlyWhereTheCoordinateRunsOneWay)
{
    const struct {
        const char* what;
        double e1x, c1x, c2x, e2x;
        bool proved;
    } cases[] = {
        // x = 900 t - 1500 t^2 + 1000 t^3: slope 900 - 3000 t + 3000 t^2, least (150) at t = 0.5.
        {"a slope least inside the segment", 0, 300, 100, 400, true},
        // x = 19500 t - 13500 t^2 + 3000 t^3: slope 19500 - 27000 t + 9000 t^2, 1500 at t = 1,
        // least (-750) at t = 1.5, beyond the end.
        {"a slope below 0 only beyond the end", 0, 6500, 8500, 9000, true},
        // x = 600 t - 1500 t^2 + 1000 t^3: slope 600 - 3000 t + 3000 t^2, -150 at t = 0.5.
        {"a slope below 0 inside", 0, 200, -100, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PowerCubic segment(c.e1x, 0, c.c1x, 0, c.c2x, 0, c.e2x, 0);
        const double target = segment.x(0.3);
        double proved = -1;
        EXPECT_EQ(segment.provedParameterAt(PowerCubic::Axis::X, target, true, 0.01, 52, -1, proved), c.proved);
        if (c.proved) {
            double halved = -1;
            ASSERT_TRUE(segment.parameterAt(PowerCubic::Axis::X, target, true, 0.01, 52, halved));
            EXPECT_EQ(proved, halved);
        } else {
            EXPECT_EQ(proved, -1) << "t is left untouched";
        }
    }
}

TEST(PowerCubic, TriesTheParametersOfAPlainHalving)
{
    std::mt19937 random(20261228);
    std::uniform_real_distribution<double> coordinate(-400, 400);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> steps(-1, 60);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tolerances[] = {0.01, 1e-9, 1e-3, 5, 0};
    for (int n = 0; n < 200000; ++n) {
        // Segments of every kind; now and then one with no number.
        double p[8];
        const int kind = n % 4;
        randomSegment(random, kind, p);
        if (n % 997 == 0)
            p[n % 8] = nan;
        // PowerCubic takes end, control, control, end.
        const PowerCubic c(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        const auto axis = n % 2 ? PowerCubic::Axis::X : PowerCubic::Axis::Y;
        const auto on = [&](double t) { return axis == PowerCubic::Axis::X ? c.x(t) : c.y(t); };
        // Most targets lie on the segment, some at its ends or beyond.
        const int where = n / 2 % 8;
        const double target = where == 0 ? coordinate(random)
                              : where == 1 ? on(0) + 0.001
                              : where == 2 ? on(1) - 0.001
                                           : on(unit(random));
        const bool rising = kind == 2 ? n % 5 == 0 : n % 5 != 0;
        const double tolerance = tolerances[n / 3 % 5];
        const int maxSteps = n % 3 == 0 ? steps(random) : 20;
        double expected = -1;
        double found = -1;
        const bool expectedMet = plainHalving(c, axis, target, rising, tolerance, maxSteps, expected);
        // A search started anywhere, near the answer or not, finds the same.
        const bool met = n % 8 >= 4 ? c.parameterNear(axis, target, rising, tolerance, maxSteps, unit(random), found)
                                    : c.parameterAt(axis, target, rising, tolerance, maxSteps, found);
        ASSERT_EQ(met, expectedMet) << n;
        ASSERT_EQ(found, expected) << n;
    }
}

// A walk along one coordinate answers every target of a run as a plain
// halving does, bit for bit: runs of targets a few units apart rising and
// falling (the heights of a station polygon), jumps across the segment,
// repeats, targets beyond its ends and no number, on segments of every kind.
TEST(PowerCubic, AWalkAnswersEachTargetAsAPlainHalving)
{
    std::mt19937 random(20261229);
    std::uniform_real_distribution<double> coordinate(-400, 400);
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_real_distribution<double> step(0.5, 12);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double tolerances[] = {0.01, 1e-9, 1e-3, 5};
    for (int n = 0; n < 20000; ++n) {
        double p[8];
        const int kind = n % 4;
        randomSegment(random, kind, p);
        const PowerCubic c(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        const auto axis = n % 2 ? PowerCubic::Axis::X : PowerCubic::Axis::Y;
        const auto on = [&](double t) { return axis == PowerCubic::Axis::X ? c.x(t) : c.y(t); };
        const bool rising = kind == 2 ? n % 5 == 0 : n % 5 != 0;
        const double tolerance = tolerances[n / 3 % 4];
        const int maxSteps = n % 7 == 0 ? 52 : 20;
        PowerCubic::Walk walk(c, axis, rising, tolerance, maxSteps);
        // From a little beyond one end to a little beyond the other, in
        // steps, one way or the other; every fifth run also jumps, repeats
        // and meets no number.
        const double from = on(0), to = on(1);
        const double span = to - from;
        const bool upwards = n / 4 % 2 == 0;
        const double h = step(random) * (span >= 0 ? 1 : -1) * (upwards ? 1 : -1);
        std::vector<double> targets;
        double target = upwards ? from - 0.05 * span : to + 0.05 * span;
        for (int i = 0; i < 400 && std::fabs(target - (upwards ? from : to)) <= 1.1 * std::fabs(span) + 1; ++i) {
            targets.push_back(target);
            target += h;
        }
        if (n % 5 == 0) {
            targets.push_back(on(unit(random)));
            targets.push_back(targets.back());
            targets.push_back(nan);
            targets.push_back(on(unit(random)));
            targets.push_back(coordinate(random));
        }
        for (std::size_t i = 0; i < targets.size(); ++i) {
            double expected = -1;
            double found = -1;
            const bool expectedMet = plainHalving(c, axis, targets[i], rising, tolerance, maxSteps, expected);
            const bool met = walk.parameterAt(targets[i], found);
            ASSERT_EQ(met, expectedMet) << n << " target " << i;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(found), std::bit_cast<std::uint64_t>(expected))
                << n << " target " << i;
        }
    }
}
// At a tolerance a little above the rounding of the coefficients (a
// ten-billionth of a millimetre on segments of hundreds), the halving's
// answer often lies one parameter from the root's nearest: the proof
// checks the ends of its interval by far more than rounding, on the sum of
// every coefficient's size, and still gives the halving's answer bit for
// bit, on segments running one way along either coordinate.
TEST(PowerCubic, AToleranceNearTheRoundingStillGivesThePlainHalvingsAnswer)
{
    std::mt19937 random(20261231);
    std::uniform_real_distribution<double> unit(0, 1);
    const double tolerances[] = {1e-10, 3e-10, 1e-8};
    for (int n = 0; n < 600000; ++n) {
        double p[8];
        const int kind = 1 + n % 2;
        randomSegment(random, kind, p);
        const PowerCubic c(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
        const auto axis = n / 2 % 2 ? PowerCubic::Axis::X : PowerCubic::Axis::Y;
        const double t0 = unit(random);
        const double target = axis == PowerCubic::Axis::X ? c.x(t0) : c.y(t0);
        const double tolerance = tolerances[n / 4 % 3];
        double expected = -1;
        double found = -1;
        const bool expectedMet = plainHalving(c, axis, target, kind == 1, tolerance, 52, expected);
        const bool met = c.parameterAt(axis, target, kind == 1, tolerance, 52, found);
        ASSERT_EQ(met, expectedMet) << n;
        ASSERT_EQ(found, expected) << n;
    }
}
}  // namespace
