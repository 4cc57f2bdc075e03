/*
 * Turns field text into integers and back, with a double in between. Reading goes through
 * leadingNumber, is scaled as a double, and is brought into the int range by truncatedInt,
 * directly or by way of roundedInt. In the integer conversions -1 stands for a blank field in both
 * directions, so a typed "-0.1" read as tenths is shown as empty text again. The clean-up methods
 * work on the text itself and keep no state.
 */
#include "controls/EntryText.h"

#include "core/NumberFormat.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

double EntryText::leadingNumber(const QString& text)
{
    const int n = text.size();
    int i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    const int start = i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A sign or a point alone is no number; "-.5" has one digit and goes on.
    if (digits == 0)
        return 0.0;
    // The exponent counts only once a digit follows it, so "12e" and "12e+" both read as 12.
    int end = i;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            end = j;
        }
    }

    // from_chars takes no leading "+" and is independent of the C locale.
    QString number = text.mid(start, end - start);
    // The sign is taken off here and put back at the return, so an overflowing negative number
    // becomes negative infinity.
    bool negative = false;
    if (number.startsWith(QLatin1Char('+'))) {
        number.remove(0, 1);
    } else if (number.startsWith(QLatin1Char('-'))) {
        negative = true;
        number.remove(0, 1);
    }
    const std::string latin = number.toStdString();
    double value = 0.0;
    const auto result = std::from_chars(latin.data(), latin.data() + latin.size(), value);
    // from_chars leaves value untouched when the number is out of range, so both outcomes have to
    // be set by hand.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large gives infinity; too small to hold is zero.
        const bool tiny = number.contains(QLatin1String("e-")) || number.contains(QLatin1String("E-"));
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

int EntryText::truncatedInt(double value)
{
    // NaN fails every comparison and would slip past both limits to the cast, which is undefined
    // for NaN and for values outside the int range.
    if (std::isnan(value))
        return 0;
    if (value >= double(INT_MAX))
        return INT_MAX;
    if (value <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

double EntryText::typedFigure(int reading, double read, double shown)
{
    return reading == INT_MAX || reading == INT_MIN ? read : shown;
}

int EntryText::roundedInt(double value)
{
    return truncatedInt(std::round(value));
}

int EntryText::wholeUnitsFromText(const QString& text, int scale)
{
    if (text.isEmpty())
        return -1;
    // With scale 10, "12.79" becomes 127.9 and then 127.
    return truncatedInt(leadingNumber(text) * scale);
}

QString EntryText::wholeUnitsText(int value, int scale)
{
    if (value == -1)
        return QString();
    return QString::number(value / scale);
}

int EntryText::tenthsFromText(const QString& text)
{
    if (text.isEmpty())
        return -1;
    // Rounded rather than truncated, because a decimal fraction is seldom exact in binary and its
    // product may land just below the whole number.
    return roundedInt(leadingNumber(text) * 10.0);
}

QString EntryText::tenthsText(int value)
{
    if (value == -1)
        return QString();
    const QString text = NumberFormat::format(value / 10.0, QStringLiteral("0.0"));
    if (text.endsWith(QLatin1Char('0')))
        return NumberFormat::format(value / 10.0, QStringLiteral("0"));
    return text;
}

int EntryText::halfWidthFromText(const QString& text)
{
    if (text.isEmpty())
        return -1;
    // One typed decimal times 5 can end in exactly one half; the 0.1 tips such a tie upward for
    // either sign. "25.1" gives 125.5, then 125.6 and 126, while "25" gives 125.1 and stays 125.
    return roundedInt(leadingNumber(text) * 5.0 + 0.1);
}

QString EntryText::halfWidthText(int value)
{
    if (value == -1)
        return QString();
    // Doubled as long long, since twice a large int would overflow. 125 gives 250 and shows "25";
    // 126 gives 252 and shows "25.2".
    const long long twice = 2LL * value;
    return NumberFormat::format(value / 5.0, twice % 10 == 0 ? QStringLiteral("0") : QStringLiteral("0.0"));
}

QString EntryText::keepOneAfterPoint(const QString& text)
{
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text;
    QString rest = text.mid(point + 1);
    rest.remove(QLatin1Char('.'));
    return text.left(point + 1) + rest.left(1);
}

QString EntryText::oneOrNoDecimal(const QString& text, int afterDecimal)
{
    const int point = text.indexOf(QLatin1Char('.'));
    QString cleaned = text;
    int decimals = 0;
    if (point >= 0) {
        QString rest = text.mid(point + 1);
        rest.remove(QLatin1Char('.'));
        cleaned = text.left(point + 1) + rest;
        decimals = int(rest.size());
    }
    // The limit only lowers the count: "1.5" with a limit of 2 keeps one decimal.
    if (afterDecimal < decimals)
        decimals = afterDecimal;
    const double v = leadingNumber(cleaned);
    // A number beyond the doubles keeps its text, which reads as infinity and
    // so ends at the field's limit.
    if (!std::isfinite(v))
        return cleaned;
    if (decimals <= 0)
        return NumberFormat::format(v, QStringLiteral("0"));
    return NumberFormat::format(v, QStringLiteral("0.") + QString(decimals, QLatin1Char('0')));
}

QString EntryText::realText(double value, int afterDecimal)
{
    // The finiteness test keeps out NaN, which differs from itself and would otherwise count as
    // having a fraction.
    const bool hasFraction = std::isfinite(value) && std::trunc(value) != value;
    if (!hasFraction)
        return NumberFormat::format(value, QStringLiteral("0"));
    return NumberFormat::format(value, QStringLiteral("0.") + QString(qMax(0, afterDecimal), QLatin1Char('0')));
}
