#include "core/general/ExponentTrig.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GeneralMethods;

namespace {

constexpr double kHalfPi = 1.570796326794897;
// cos(0.7) and sin(0.7).
constexpr double kCos07 = 0.7648421872844885;
constexpr double kSin07 = 0.6442176872376910;

}  // namespace

TEST(ExponentTrig, RadianCosineIsGuardedBelowAQuarterTurn)
{
    for (int n : {17, 50, 100, 150, 200, 400})
        EXPECT_EQ(rCosRadianExp(0.0, n), 1.0) << n;

    const double justOutside = rCosRadianExp(1.570786, 100);
    EXPECT_GT(justOutside, 0.0);
    EXPECT_LT(justOutside, 2e-5);
    EXPECT_EQ(rCosRadianExp(1.5707864, 100), 0.0);
    EXPECT_EQ(rCosRadianExp(kHalfPi, 100), 0.0);
    // The guard is strict: at the margin itself the cosine still stands,
    // cos(pi/2 - 0.00001) = sin(0.00001).
    EXPECT_NEAR(rCosRadianExp(kHalfPi - 0.00001, 100), 0.00001, 1e-10);
    EXPECT_EQ(rCosRadianExp(2.0, 150), 0.0);

    for (double t : {0.0, 0.7, 1.5})
        EXPECT_EQ(rCosRadianExp(t, 0), 0.0) << t;
}

TEST(ExponentTrig, RadianSineIsExactlyZeroAndOneAtTheEnds)
{
    EXPECT_EQ(rSinRadianExp(0.0, 150), 0.0);
    EXPECT_EQ(rSinRadianExp(0.0000099, 150), 0.0);
    EXPECT_NEAR(rSinRadianExp(0.00001, 100), 0.00001, 1e-10);
    EXPECT_DOUBLE_EQ(rSinRadianExp(kHalfPi, 150), 1.0);
    EXPECT_EQ(rSinRadianExp(1.5708064, 150), 1.0);
    // At the margin above pi/2 itself the sine form still gives its power of
    // cos(0.00001), a hair short of 1.
    const double atMargin = rSinRadianExp(1.5707963267948966 + 0.00001, 150);
    EXPECT_LT(atMargin, 1.0);
    EXPECT_NEAR(atMargin, 1.0, 1e-9);
    EXPECT_EQ(rSinRadianExp(3.0, 150), 1.0);
}

TEST(ExponentTrig, TheShapeFactorSetsTheExponent)
{
    struct Case {
        int n;
        double cosine, sine;
    };
    // n = 100 is the plain cosine and sine, 200 their square roots, 50 their squares.
    const Case cases[] = {
        {100, kCos07, kSin07},
        {200, 0.8745525640488904, 0.8026317257856750},
        {50, 0.5849835714501206, 0.4150164285498795},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(rCosRadianExp(0.7, c.n), c.cosine, 1e-14) << c.n;
        EXPECT_NEAR(rSinRadianExp(0.7, c.n), c.sine, 1e-14) << c.n;
    }
    // A fuller hull line: n = 150 gives an exponent of 2/3.
    EXPECT_NEAR(rCosRadianExp(0.7, 150), 0.8363368316, 1e-9);
    EXPECT_NEAR(rSinRadianExp(0.7, 150), 0.7459134351, 1e-9);
}

TEST(ExponentTrig, DegreeFormsUseTheNineDigitFactor)
{
    EXPECT_EQ(rCosDegreeExp(0, 150), 1.0);
    EXPECT_NEAR(rCosDegreeExp(60, 100), 0.5, 5e-8);
    EXPECT_EQ(rCosDegreeExp(90, 100), 0.0);
    EXPECT_EQ(rCosDegreeExp(45, 0), 0.0);
    // A factor of 0 gives 0 at every angle, at 0 degrees too, where the
    // cosine is 1; a factor of 1 raises the cosine to the 100th power:
    // cos(10 x 0.017453293)^100 = 0.2163445007.
    EXPECT_EQ(rCosDegreeExp(0, 0), 0.0);
    EXPECT_EQ(rCosDegreeExp(0, 1), 1.0);
    EXPECT_NEAR(rCosDegreeExp(10, 1), 0.2163445007, 1e-9);

    EXPECT_EQ(rSinDegreeExp(0, 150), 0.0);
    EXPECT_NEAR(rSinDegreeExp(30, 100), 0.5, 5e-8);
    EXPECT_EQ(rSinDegreeExp(45, 0), 0.0);

    // 90 times 0.017453293 lies a little past pi/2: the sine stops a few units
    // of the last place short of 1.
    const double top = rSinDegreeExp(90, 100);
    EXPECT_LT(top, 1.0);
    EXPECT_NEAR(top, 1.0, 1e-14);
}
