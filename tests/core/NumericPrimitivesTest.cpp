/*
 * Pins down how the small numeric helpers of MathMethods behave at their edges: ties, the ends of
 * the integer range, a zero divisor, halves and NaN. Tests that look for a told failure set up a
 * ScriptedDialogService before the call and then read its messages. A result that does not fit an
 * int ends, depending on the helper, in a message and a 0 or in a thrown CheckedFailure.
 */
#include "core/math/NumericPrimitives.h"

#include "core/CheckedFailure.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace MathMethods;

TEST(NumericPrimitives, MinimumAndMaximumKeepTheFirstOnTies)
{
    EXPECT_EQ(rSmallerOfTwo(3.5, -1.25), -1.25);
    EXPECT_EQ(rBiggerOfTwo(3.5, -1.25), 3.5);
    EXPECT_EQ(rSmallestOfThree(2, 2, 1), 1);
    EXPECT_EQ(rSmallestOfThree(4, 1, 3), 1);
    EXPECT_EQ(rBiggestOfThree(1, 5, 3), 5);
    EXPECT_EQ(rBiggestOfThree(1, 3, 5), 5);
    EXPECT_EQ(iMin(7, -2), -2);
    EXPECT_EQ(iMax(7, -2), 7);
    EXPECT_EQ(iBiggerOfTwo(-9, -2), -2);
    EXPECT_EQ(iBiggestOfThree(3, 3, 3), 3);
    EXPECT_EQ(iBiggestOfThree(1, 9, 4), 9);
    EXPECT_EQ(iBiggestOfThree(1, 4, 9), 9);
    // Two reals equal yet told apart, 0 and -0: of a tie the first is kept.
    struct Tie {
        const char* name;
        double (*pick)(double, double);
    };
    for (const Tie& tie : {Tie{"rSmallerOfTwo", &rSmallerOfTwo}, Tie{"rBiggerOfTwo", &rBiggerOfTwo}}) {
        // EXPECT_EQ would pass for either argument, since -0.0 == 0.0; the sign bit shows which of
        // the two came back.
        EXPECT_TRUE(std::signbit(tie.pick(-0.0, 0.0))) << tie.name;
        EXPECT_FALSE(std::signbit(tie.pick(0.0, -0.0))) << tie.name;
    }
    EXPECT_TRUE(std::signbit(rSmallestOfThree(-0.0, 0.0, 0.0)));
    EXPECT_FALSE(std::signbit(rSmallestOfThree(0.0, -0.0, -0.0)));
    EXPECT_TRUE(std::signbit(rBiggestOfThree(-0.0, 0.0, 0.0)));
    EXPECT_FALSE(std::signbit(rBiggestOfThree(0.0, -0.0, -0.0)));
}

// The second argument is the last index, not the number of corners: with 5, the step after 5 is 0
// and the step before 0 is 5. An index already outside is not brought back, so 7 becomes 8 and -1
// becomes -2.
TEST(NumericPrimitives, StepsAroundAPolygonWithoutWrappingStrayIndices)
{
    EXPECT_EQ(iNextInCircle(5, 5), 0);
    EXPECT_EQ(iNextInCircle(2, 5), 3);
    EXPECT_EQ(iNextInCircle(7, 5), 8);
    EXPECT_EQ(iPriorInCircle(0, 5), 5);
    EXPECT_EQ(iPriorInCircle(3, 5), 2);
    EXPECT_EQ(iPriorInCircle(-1, 5), -2);
}

TEST(NumericPrimitives, AStepPastTheIntegerRangeIsAFailureNotAnOverflow)
{
    ScriptedDialogService dialogs;
    EXPECT_EQ(iNextInCircle(INT_MAX, 5), 0);
    // ASSERT, not EXPECT: with an empty list the test must stop here, before messages[0] is read.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Exception: MathMethods iNextInCircle"));

    // INT_MAX is itself the last index here, so 0 is the proper wrap. The 0 above was a failure's
    // answer, and only the message count, still 1, tells the two apart.
    EXPECT_EQ(iNextInCircle(INT_MAX, INT_MAX), 0);
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_THROW(iPriorInCircle(INT_MIN, 5), CheckedFailure);
}

// Zero divides nothing, not even itself. INT_MIN by -1 is the hard row: the quotient 2147483648
// does not fit an int, and in C++ the plain remainder INT_MIN % -1 is undefined.
TEST(NumericPrimitives, DivisibilityIncludingZeroAndTheSmallestInteger)
{
    struct Case {
        int a, b;
        bool divisible;
    };
    const Case cases[] = {
        {30, 10, true},       {35, 10, false},       {-20, 10, true},      {0, 10, true},
        {7, 0, false},        {0, 0, false},         {-35, 10, false},     {21, -7, true},
        {INT_MIN, -1, true},  {INT_MIN, 1, true},    {INT_MAX, -1, true},  {INT_MIN, 10, false},
        {-2147483640, 10, true}, {INT_MIN, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f_Int1DivisibleByInt2(c.a, c.b), c.divisible) << c.a << " by " << c.b;
}

TEST(NumericPrimitives, ParityAndEvenRounding)
{
    EXPECT_TRUE(fOddNumber(-3));
    EXPECT_TRUE(fOddNumber(7));
    EXPECT_FALSE(fOddNumber(0));
    EXPECT_FALSE(fOddNumber(-4));

    // Pairs of input and result. An odd number goes up, not away from zero, so -7 becomes -6; even
    // ones stay as they are.
    const int odd[][2] = {{7, 8}, {8, 8}, {-7, -6}, {0, 0}, {-8, -8}};
    for (const auto& c : odd)
        EXPECT_EQ(riOddChangedToHigherEven(c[0]), c[1]) << c[0];

    // Halves go away from zero, as every other rounding of a real does.
    const int tens[][2] = {{14, 10}, {16, 20}, {-16, -20}, {5000, 5000}, {25, 30}, {-25, -30}, {4, 0}, {-4, 0}};
    for (const auto& c : tens)
        EXPECT_EQ(riEvenTen(c[0]), c[1]) << c[0];
}

TEST(NumericPrimitives, RoundingPastTheIntegerRangeFails)
{
    ScriptedDialogService dialogs;
    // INT_MAX is odd and the next even number, 2147483648, does not fit, so the answer is 0 with a
    // message.
    EXPECT_EQ(riOddChangedToHigherEven(INT_MAX), 0);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], QStringLiteral("Exception - CLASS: MathMethods * METHOD: riOddChangedToHigherEven"));

    // The nearest tens, 2147483650 and -2147483650, both lie outside an int. The largest ten that
    // fits, 2147483640, must still pass unchanged.
    EXPECT_THROW(riEvenTen(INT_MAX), CheckedFailure);
    EXPECT_THROW(riEvenTen(INT_MIN), CheckedFailure);
    EXPECT_EQ(riEvenTen(2147483640), 2147483640);
}

TEST(NumericPrimitives, ClampsIntoARangeAndReportsAnInvertedOne)
{
    struct Case {
        int lowest, value, highest, expected;
        bool fault;
    };
    const Case cases[] = {
        {10, 5, 20, 10, false}, {10, 25, 20, 20, false}, {10, 15, 20, 15, false},
        {10, 10, 10, 10, false}, {20, 15, 10, 10, true}, {20, 25, 10, 10, true},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so a message told by one row cannot count in the next.
        ScriptedDialogService dialogs;
        EXPECT_EQ(riInsideRange(c.lowest, c.value, c.highest), c.expected) << c.lowest << " " << c.value;
        // With the bounds inverted (20 to 10) the result is the highest, 10, whether the value is
        // 15 or 25, and one message goes with it.
        if (c.fault) {
            ASSERT_EQ(dialogs.messages.size(), 1);
            EXPECT_EQ(dialogs.messages[0], QStringLiteral("Problem - parameters wrong (highest less than lowest): \n"
                                                          "CLASS: MathMethods\nMETHOD: riInsideRange\n"
                                                          "MathMethods.riInsideRange"));
        } else {
            EXPECT_TRUE(dialogs.messages.isEmpty());
        }
    }
}

// Neighbouring doubles near 5000 are about 9e-13 apart, so 5000 + 0.5e-10 really is another number
// and the row does test the tolerance.
TEST(NumericPrimitives, TolerantComparisonsAreStrictAtOneTenBillionth)
{
    struct Case {
        double a, b;
        bool equal;
    };
    // The tolerance is absolute: near 5000 a difference of 0.5e-10 is still
    // equal, and a relative difference of 1e-7 is not.
    const Case cases[] = {
        {0, 0.99e-10, true}, {0, 1e-10, false}, {5000, 5000 + 0.5e-10, true}, {-3, -3, true}, {1, 1.0000001, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(realsTwoEqual(c.a, c.b), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(real1EqualsReal2(c.a, c.b), c.equal) << c.a << " " << c.b;
        // The arguments swapped must give the same answer, so the sign of the difference cannot
        // matter.
        EXPECT_EQ(realsTwoEqual(c.b, c.a), c.equal) << c.b << " " << c.a;
    }

    EXPECT_FALSE(realEqualZero(1e-10));
    EXPECT_TRUE(realNotEqualZero(1e-10));
    EXPECT_TRUE(realEqualZero(-0.5e-10));
    EXPECT_FALSE(realNotEqualZero(-0.5e-10));
    // Comparisons of size with NaN are false, so the two helpers stay opposites only if one is the
    // negation of the other or NaN is handled apart.
    EXPECT_FALSE(realEqualZero(std::nan("")));
    EXPECT_TRUE(realNotEqualZero(std::nan("")));
}
