#pragma once

#include <QString>

// The one formatter of number patterns, in the C locale:
//   "0"  a digit place always shown; before the point, every place from the
//        first "0" on is filled with leading zeros ("0#" is at least two digits,
//        "0000#" at least five); after the point, a trailing zero is kept
//   "#"  a digit place shown only where the number has a digit
//   ","  thousands grouping of the integer part
//   "."  the decimal point; the places after it set the rounding
//   "-"  a leading minus sign for a negative number
//   "%"  the number times 100, followed by a percent sign
// A pattern with no "0" place before the point writes no lone zero there when
// decimals follow (0.553 as ".000" is ".553", 0.5 as "-#.0" is ".5", 0 as
// "#.00" is ".00").
// Rounding is to the nearest, halves away from zero. Without decimals the
// integer part shows at least one digit, so zero under "#" or "-#" is "0", and
// digits beyond the pattern's places are all written. A negative number always gets its
// minus sign, with or without "-" in the pattern, so no read-out hides a sign;
// a value that rounds to zero shows no sign.
class NumberFormat {
public:
    static QString format(double value, const QString& pattern);
};
