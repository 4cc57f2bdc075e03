#include "geometry/QuarterArc.h"

#include "core/math/Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// The tutor waterline's two quarters: ends 200 and 4950, widest at 3000 with
// a half width of 265, factors bow 35, mid-bow 145, mid-stern 85, stern 50.
const QuarterArc waterBow(200, 0, 3000, 265, 145, 35);
const QuarterArc waterStern(4950, 0, 3000, 265, 85, 50);
// The tutor seam: ends 0 and 5000, widest at 3200 with 290, factors 50, 170, 90, 55.
const QuarterArc seamBow(0, 0, 3200, 290, 170, 50);
const QuarterArc seamStern(5000, 0, 3200, 290, 90, 55);

}  // namespace

TEST(QuarterArc, TheEndsOfTheParameterRangeAreTheEndAndTheExtreme)
{
    EXPECT_DOUBLE_EQ(waterBow.stationAt(0.0), 200.0);
    EXPECT_DOUBLE_EQ(waterBow.valueAt(0.0), 0.0);
    EXPECT_DOUBLE_EQ(waterBow.stationAt(Angles::kHalfPi), 3000.0);
    EXPECT_DOUBLE_EQ(waterBow.valueAt(Angles::kHalfPi), 265.0);
    EXPECT_DOUBLE_EQ(waterStern.stationAt(0.0), 4950.0);
    EXPECT_DOUBLE_EQ(waterStern.stationAt(Angles::kHalfPi), 3000.0);
    EXPECT_TRUE(waterBow.isBowQuarter());
    EXPECT_FALSE(waterStern.isBowQuarter());
}

TEST(QuarterArc, TheTutorPlanCurvesGiveTheirHalfWidthsToOneDecimal)
{
    struct Case {
        const QuarterArc* arc;
        int station;
        double halfWidth;
    };
    const Case cases[] = {
        {&waterBow, 1000, 134.8},
        {&waterStern, 4000, 179.8},
        {&seamBow, 1000, 208.9},
        {&seamStern, 4000, 228.0},
    };
    for (const Case& c : cases) {
        const QuarterArc::Solution s = c.arc->solve(c.station, 0.01, 21);
        EXPECT_NEAR(s.value, c.halfWidth, 0.05) << c.station;
        EXPECT_LE(s.evaluations, 21);
        // The value belongs to the last evaluated parameter.
        EXPECT_DOUBLE_EQ(s.value, c.arc->valueAt(s.t));
    }
}

TEST(QuarterArc, AStationOutsideTheArcRunsTheFullCapAndGivesTheEndValue)
{
    const QuarterArc seamWithEnds(0, 10, 3200, 290, 170, 50);
    const QuarterArc sternWithEnds(5000, 10, 3200, 290, 90, 55);
    const QuarterArc::Solution before = seamWithEnds.solve(-100, 0.01, 21);
    EXPECT_EQ(before.evaluations, 21);
    EXPECT_DOUBLE_EQ(before.t, Angles::kHalfPi / std::pow(2.0, 21));
    EXPECT_EQ(before.value, 10.0);
    const QuarterArc::Solution after = sternWithEnds.solve(5100, 0.01, 21);
    EXPECT_EQ(after.evaluations, 21);
    EXPECT_EQ(after.value, 10.0);
}

TEST(QuarterArc, TheSearchStopsAtTheFirstEvaluationWithinTolerance)
{
    // The station of the first evaluation (t = pi/4) is found at once.
    const double first = waterBow.stationAt(Angles::kHalfPi / 2);
    EXPECT_EQ(waterBow.solve(first + 0.005, 0.01, 21).evaluations, 1);
    const QuarterArc straight(0, 0, 1000, 100, 50, 50);
    const double x1 = straight.stationAt(Angles::kHalfPi / 2);
    EXPECT_GT(straight.solve(x1 + 0.3, 0.25, 21).evaluations, 1);
    EXPECT_EQ(straight.solve(x1 + 0.2, 0.25, 21).evaluations, 1);
}

TEST(QuarterArc, AStationJustAToleranceAwayIsNotWithinIt)
{
    // The stations the search meets, in turn: exactly a tolerance below the
    // one sought, exactly a tolerance above, then half a tolerance above.
    // Only the last lies strictly within it.
    const double sought = 1000, tolerance = 0.25;
    const double met[] = {sought - tolerance, sought + tolerance, sought + tolerance / 2};
    int evaluated = 0;
    const QuarterArc::Solution s = waterBow.bisect(sought, tolerance, 20, 0.0, [&](std::size_t, double) {
        return met[std::min(evaluated++, 2)];
    });
    EXPECT_EQ(s.evaluations, 3);
    EXPECT_EQ(evaluated, 3);
}

TEST(QuarterArc, TheCapAndTheStartOfTheRangeAreTheCallersChoice)
{
    // A station the search cannot reach within the tolerance stops at the cap.
    for (int cap : {1, 20, 21})
        EXPECT_EQ(seamBow.solve(-1, 0.01, cap).evaluations, cap);
    EXPECT_EQ(seamBow.solve(-1, 0.01, 0).evaluations, 1);
    // The first midpoint lies in the middle of the given range.
    const QuarterArc::Solution s = seamBow.solve(-1, 0.01, 1, 0.5);
    EXPECT_DOUBLE_EQ(s.t, (0.5 + Angles::kHalfPi) / 2);
}

TEST(QuarterArc, AQuarterEllipseGivesTheCosineOfThirtyDegreesMidway)
{
    // The curve of areas: area 0 at the end, 51000 mm2 at 2000, both factors
    // 100, tolerance a ten-thousandth of a 5000 mm hull, at most 20 stations.
    const QuarterArc area(200, 0, 2000, 51000, 100, 100);
    const QuarterArc::Solution s = area.solve(1100, 0.5, 20);
    EXPECT_LE(s.evaluations, 20);
    EXPECT_NEAR(s.value / 51000, 0.866, 0.0005);
}
