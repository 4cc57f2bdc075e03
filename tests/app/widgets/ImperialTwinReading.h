#pragma once

// Reading an imperial twin back into the metric figure it stands for, by the
// test's own conversion (1 in = 25.4 mm, 1 ft = 12 in), so a window's twin
// can be held against the figure it twins.

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <optional>

namespace ImperialTwinReading {

constexpr double mmPerInch = 25.4;
constexpr double mmPerFoot = 12 * mmPerInch;

// The figure a text stands for (mm or mm^2) and half the last place it
// shows, in the same unit.
struct Reading {
    double value;
    double within;
};

inline double halfPlace(const QString& number)
{
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : number.size() - point - 1;
    return 0.5 * std::pow(10.0, -static_cast<double>(decimals));
}

// A length: "1,311,049,317.7'" (decimal feet), "8.3\"" (inches), "15' 7\""
// or "6' " (feet and whole inches). Nothing for a text of another form.
inline std::optional<Reading> readImperial(QString text)
{
    text.remove(QLatin1Char(','));
    static const QRegularExpression feet(QStringLiteral("^(-?[0-9]*\\.?[0-9]+)'$"));
    static const QRegularExpression inches(QStringLiteral("^(-?[0-9]*\\.?[0-9]+)\"$"));
    static const QRegularExpression feetAndInches(QStringLiteral("^([0-9]+)' (?:([0-9]+)\")?$"));
    if (const auto m = feet.match(text); m.hasMatch())
        return Reading{m.captured(1).toDouble() * mmPerFoot, halfPlace(m.captured(1)) * mmPerFoot};
    if (const auto m = inches.match(text); m.hasMatch())
        return Reading{m.captured(1).toDouble() * mmPerInch, halfPlace(m.captured(1)) * mmPerInch};
    if (const auto m = feetAndInches.match(text); m.hasMatch())
        return Reading{(m.captured(1).toDouble() * 12 + m.captured(2).toDouble()) * mmPerInch, 0.5 * mmPerInch};
    return std::nullopt;
}

// An area: "1,234 in^2" or "12.34 ft^2", in mm^2. Nothing for another form.
inline std::optional<Reading> readImperialArea(QString text)
{
    text.remove(QLatin1Char(','));
    static const QRegularExpression area(QStringLiteral("^(-?[0-9]*\\.?[0-9]+) (in|ft)\\^2$"));
    const auto m = area.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const double unit = m.captured(2) == QLatin1String("in") ? mmPerInch * mmPerInch : mmPerFoot * mmPerFoot;
    return Reading{m.captured(1).toDouble() * unit, halfPlace(m.captured(1)) * unit};
}

// Decimal feet for 2, feet and inches (or inches under 30 mm) for 1: the
// other form is not taken.
inline bool ofTheMode(const QString& text, int mode)
{
    return text.endsWith(QLatin1Char('\'')) == (mode == 2);
}

}  // namespace ImperialTwinReading
