#pragma once

#include <QString>

// Converting a real that is not finite, or lies outside the integer range, to an
// integer is undefined behaviour in C++. Every such conversion of a computed
// real (pixel, station, stored value) goes through here and throws a
// CheckedFailure instead.
class RealToInt {
public:
    // Drops the fraction (towards zero).
    static int truncate(double value, const QString& what);
    // The same for a whole number beyond the integer range, up to the 64-bit
    // one's: a count of small units in a long measure.
    static qint64 truncateWide(double value, const QString& what);
    // Nearest whole number, halves away from zero.
    static int round(double value, const QString& what);
    // True when the real can be converted without a failure.
    static bool convertible(double value);
};
