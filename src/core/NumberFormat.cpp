/*
 * Turns a double into text by a small pattern language. The pattern is first read into counts and
 * flags, then the value is scaled to a whole number, rounded once and printed, and the rest is
 * work on its digits: split at the decimal places, trim or fill zeros, group, add the signs. For
 * example 1234.5 as "#,##0.00" becomes 123450, then 1234 and 50, then "1,234.50". Nothing is kept
 * between calls.
 */
#include "core/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

struct Pattern {
    int integerZeros = 0;  // digit places before the point from the first "0" on
    bool grouping = false;
    int decimalZeros = 0;  // "0" places after the point
    int decimalPlaces = 0; // all places after the point
    bool percent = false;
};

// Characters other than 0, #, comma, point and percent are passed over, the minus sign included.
// "#,##0.0#" gives integerZeros 1, grouping, decimalZeros 1 and decimalPlaces 2.
Pattern parse(const QString& text)
{
    Pattern p;
    p.percent = text.contains(QLatin1Char('%'));
    const int point = text.indexOf(QLatin1Char('.'));
    const QString integerPart = point < 0 ? text : text.left(point);
    bool padding = false;
    for (QChar c : integerPart) {
        if (c == QLatin1Char('0'))
            padding = true;
        if ((c == QLatin1Char('0') || c == QLatin1Char('#')) && padding)
            ++p.integerZeros;
        else if (c == QLatin1Char(','))
            p.grouping = true;
    }
    if (point >= 0) {
        for (QChar c : text.mid(point + 1)) {
            if (c == QLatin1Char('0')) {
                ++p.decimalPlaces;
                // The place of the last 0, not a count of zeros: ".#0" keeps two places.
                p.decimalZeros = p.decimalPlaces;
            } else if (c == QLatin1Char('#')) {
                ++p.decimalPlaces;
            }
        }
    }
    return p;
}

QString grouped(const QString& digits)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // A comma goes in where a multiple of three digits is left: for "1234" that is before the
        // 2.
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

}  // namespace

QString NumberFormat::format(double value, const QString& pattern)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const Pattern p = parse(pattern);
    if (p.percent)
        value *= 100;
    const double scale = std::pow(10.0, p.decimalPlaces);
    // Round the magnitude half away from zero at the pattern's places. The
    // small relative nudge keeps values such as 2.675 (stored as 2.67499...)
    // rounding the way they are written.
    const double magnitude = std::fabs(value);
    const double scaled = std::round(magnitude * scale * (1.0 + 4.0 * std::numeric_limits<double>::epsilon()));

    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", scaled);
    QString digits = QString::fromLatin1(buffer);
    // At least one digit must be left for the integer part: 0.05 at two places is "5" here and
    // becomes "005".
    if (digits.size() <= p.decimalPlaces)
        digits = QString(p.decimalPlaces + 1 - digits.size(), QLatin1Char('0')) + digits;

    QString integerDigits = digits.left(digits.size() - p.decimalPlaces);
    QString decimals = digits.right(p.decimalPlaces);

    while (integerDigits.size() > 1 && integerDigits.startsWith(QLatin1Char('0')))
        integerDigits.remove(0, 1);
    if (integerDigits.size() < p.integerZeros)
        integerDigits = QString(p.integerZeros - integerDigits.size(), QLatin1Char('0')) + integerDigits;
    while (decimals.size() > p.decimalZeros && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);

    // A pattern without a "0" place before the point shows no lone zero
    // there (".000" writes 0.553 as ".553", "-#.0" writes 0.5 as ".5").
    if (p.integerZeros == 0 && !decimals.isEmpty() && integerDigits == QLatin1String("0"))
        integerDigits.clear();
    // Grouping comes after the zero fill, so filled zeros are grouped too: 5 as "0,000" is
    // "0,005".
    QString text = p.grouping ? grouped(integerDigits) : integerDigits;
    if (!decimals.isEmpty())
        text += QLatin1Char('.') + decimals;
    if (p.percent)
        text += QLatin1Char('%');

    // The rounded number decides, so -0.004 as "0.00" has no sign.
    const bool isZero = scaled == 0.0;
    if (value < 0 && !isZero)
        text.prepend(QLatin1Char('-'));
    return text;
}
