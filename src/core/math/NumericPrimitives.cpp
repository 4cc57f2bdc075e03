/*
 * Picks, steps, rounds, clamps and compares plain numbers without keeping any state. Integer steps
 * test for the end of the range before adding or subtracting, since signed overflow is undefined.
 * The real comparisons share one absolute tolerance.
 */
#include "core/math/NumericPrimitives.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/RealToInt.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// Absolute, not relative: from about a million upwards neighbouring doubles lie further apart than
// this, so only identical values still match.
constexpr double kTolerance = 1e-10;

}  // namespace

namespace MathMethods {

double rSmallerOfTwo(double a, double b)
{
    return b < a ? b : a;
}

double rBiggerOfTwo(double a, double b)
{
    return a < b ? b : a;
}

double rSmallestOfThree(double a, double b, double c)
{
    double result = a;
    if (b < result)
        result = b;
    if (c < result)
        result = c;
    return result;
}

double rBiggestOfThree(double a, double b, double c)
{
    double result = a;
    if (b > result)
        result = b;
    if (c > result)
        result = c;
    return result;
}

int iMin(int a, int b)
{
    return b < a ? b : a;
}

int iMax(int a, int b)
{
    return a < b ? b : a;
}

int iBiggerOfTwo(int a, int b)
{
    return a < b ? b : a;
}

int iBiggestOfThree(int a, int b, int c)
{
    int result = a;
    if (result < b)
        result = b;
    if (result < c)
        result = c;
    return result;
}

int iNextInCircle(int i, int last)
{
    // Tested before the overflow guard, so a last index equal to INT_MAX still wraps to 0 without
    // a report.
    if (i == last)
        return 0;
    // i + 1 past the largest integer would be undefined; it is this function's
    // failure, reported like any other, with the default result.
    if (i == INT_MAX) {
        FailureReporter::report(FailureReporter::exceptionText(QStringLiteral("MathMethods"),
                                                               QStringLiteral("iNextInCircle")));
        return 0;
    }
    return i + 1;
}

int iPriorInCircle(int i, int last)
{
    if (i == 0)
        return last;
    if (i == INT_MIN)
        throw CheckedFailure("MathMethods.iPriorInCircle: no index before the smallest integer");
    return i - 1;
}

bool f_Int1DivisibleByInt2(int a, int b)
{
    if (b == 0)
        return false;
    // The integer quotient is taken in 64 bits, so the smallest integer divided
    // by -1 is the exact 2147483648 rather than an overflow.
    const std::int64_t quotient = std::int64_t(a) / std::int64_t(b);
    // Both operands convert to double exactly, and 32-bit values are too small for rounding to
    // make a fractional quotient whole: 7 by 2 compares 3 with 3.5.
    return double(quotient) == double(a) / double(b);
}

bool fOddNumber(int i)
{
    // The remainder of a negative odd number is -1, so a test against 1 would miss it.
    return i % 2 != 0;
}

int riOddChangedToHigherEven(int i)
{
    if (i % 2 == 0)
        return i;
    if (i == INT_MAX) {
        FailureReporter::report(FailureReporter::classMethodText(QStringLiteral("MathMethods"),
                                                                 QStringLiteral("riOddChangedToHigherEven")));
        return 0;
    }
    return i + 1;
}

int riEvenTen(int i)
{
    // 25 becomes 2.5, rounds to 3 and gives 30; -25 gives -30.
    const double tens = std::round(double(i) / 10.0);
    return RealToInt::truncate(tens * 10.0, QStringLiteral("MathMethods.riEvenTen"));
}

int riInsideRange(int lowest, int value, int highest)
{
    if (highest < lowest) {
        FailureReporter::show(QStringLiteral("Problem - parameters wrong (highest less than lowest): \n"
                                             "CLASS: MathMethods\n"
                                             "METHOD: riInsideRange\n"
                                             "MathMethods.riInsideRange"));
    }
    if (value < lowest)
        value = lowest;
    // The upper limit is applied last, so it wins when the limits are crossed: 5, 7, 3 gives 3.
    if (highest < value)
        value = highest;
    return value;
}

bool realsTwoEqual(double a, double b)
{
    // Two infinities of the same sign differ by NaN and so count as unequal.
    return std::abs(a - b) < kTolerance;
}

bool real1EqualsReal2(double a, double b)
{
    return std::abs(a - b) < kTolerance;
}

bool realEqualZero(double x)
{
    return std::abs(x) < kTolerance;
}

bool realNotEqualZero(double x)
{
    return !realEqualZero(x);
}

}  // namespace MathMethods
