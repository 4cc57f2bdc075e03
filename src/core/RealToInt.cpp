/*
 * Tests each real against the target type's range before casting it, and throws with the caller's
 * text and the value when it does not fit.
 */
#include "core/RealToInt.h"

#include "core/CheckedFailure.h"

#include <climits>
#include <cmath>

namespace {

void check(double value, const QString& what)
{
    if (!RealToInt::convertible(value)) {
        throw CheckedFailure(QStringLiteral("%1: %2 is not a whole number in range")
                                 .arg(what)
                                 .arg(value)
                                 .toStdString());
    }
}

}  // namespace

bool RealToInt::convertible(double value)
{
    // The bounds are open and one past the int range because the cast drops the fraction:
    // 2147483647.9 passes and becomes 2147483647, while 2147483648.0 is refused.
    return std::isfinite(value) && value > double(INT_MIN) - 1.0 && value < double(INT_MAX) + 1.0;
}

int RealToInt::truncate(double value, const QString& what)
{
    check(value, what);
    return static_cast<int>(value);
}

qint64 RealToInt::truncateWide(double value, const QString& what)
{
    // 2^63 is the first double past the range; its negative is in it.
    constexpr double beyond = 9223372036854775808.0;
    if (!std::isfinite(value) || value >= beyond || value < -beyond)
        throw CheckedFailure(
            QStringLiteral("%1: %2 is not a whole number in range").arg(what).arg(value).toStdString());
    return static_cast<qint64>(value);
}

int RealToInt::round(double value, const QString& what)
{
    // Rounding comes before the check: 2147483647.5 itself would pass, but it rounds to
    // 2147483648, which an int cannot hold.
    const double rounded = std::round(value);
    check(rounded, what);
    return static_cast<int>(rounded);
}
