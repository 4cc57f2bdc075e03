#pragma once

// Minimum and maximum, cyclic indices, parity, rounding, clamping and tolerant comparisons.
namespace MathMethods {

// Minimum and maximum by plain comparison. On a tie (or a NaN) the earlier
// argument wins.
double rSmallerOfTwo(double a, double b);
double rBiggerOfTwo(double a, double b);
double rSmallestOfThree(double a, double b, double c);
double rBiggestOfThree(double a, double b, double c);
int iMin(int a, int b);
int iMax(int a, int b);
int iBiggerOfTwo(int a, int b);
int iBiggestOfThree(int a, int b, int c);

// Stepping around a closed polygon with the vertices 0..last. An index outside
// that range is stepped, not wrapped. A step past the integer range is a
// failure: iNextInCircle reports it and gives 0, iPriorInCircle throws
// CheckedFailure.
int iNextInCircle(int i, int last);
int iPriorInCircle(int i, int last);

// True when a is a whole multiple of b; false for every a when b is 0.
bool f_Int1DivisibleByInt2(int a, int b);
// True for odd numbers, negative ones included.
bool fOddNumber(int i);
// An odd number moves up to the next even one (-7 gives -6). The largest
// integer has no higher even number: that is reported and gives 0.
int riOddChangedToHigherEven(int i);
// The nearest multiple of ten, halves away from zero. Throws CheckedFailure
// when that multiple lies beyond the integer range.
int riEvenTen(int i);

// The value clamped into lowest..highest. With highest below lowest the fault
// is shown and the result is highest.
int riInsideRange(int lowest, int value, int highest);

// Tolerant comparisons: an absolute tolerance of 1e-10, compared strictly.
bool realsTwoEqual(double a, double b);
bool real1EqualsReal2(double a, double b);
bool realEqualZero(double x);
// Also true for a value that is not a number.
bool realNotEqualZero(double x);

}  // namespace MathMethods
