#pragma once

#include <QList>

// The last slice of an evenly spaced run, bisection in a sorted array.
namespace GeneralMethods {

// a + c * ((b - a) / c) with the division truncating towards zero: the last
// value of a, a + c, a + 2c, ... that does not pass b. A step of 0 gives a.
int iLastSliceToDraw(int a, int b, int c);

// An index of v in the ascending array, or -1 when the array does not hold v.
// With repeated values any of the equal elements' indices may be returned; the
// order of the array is not checked.
int FindInSortedArray(const QList<int>& values, int v);

}  // namespace GeneralMethods
