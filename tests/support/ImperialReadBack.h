#pragma once

#include <QRegularExpression>
#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

// Reading an imperial twin back into the metric figure it stands for, by the
// test's own conversion (1 in = 25.4 mm, 1 ft = 12 in, 1 lb = 453.59237 g),
// so a window's twin can be held against the figure it twins.
namespace ImperialTwinReading {

constexpr double mmPerInch = 25.4;
constexpr double mmPerFoot = 12 * mmPerInch;
constexpr double gramsPerPound = 453.59237;

// The figure a text stands for (mm, mm² or g) and half the last place it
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
// or "6' " (feet and whole inches, the rest below half an inch or carried).
// Nothing for a text of another form.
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

// An area: "1,234 in^2" or "12.34 ft^2", in mm². Nothing for another form.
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

// A weight: "1,234.5 lbs", in grams (as many as the cubic centimetres of
// water it displaces). Nothing for another form.
inline std::optional<Reading> readImperialWeight(QString text)
{
    text.remove(QLatin1Char(','));
    static const QRegularExpression weight(QStringLiteral("^(-?[0-9]*\\.?[0-9]+) lbs$"));
    const auto m = weight.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    return Reading{m.captured(1).toDouble() * gramsPerPound, halfPlace(m.captured(1)) * gramsPerPound};
}

// Decimal feet for 2, feet and inches (or inches under 30 mm) for 1: the
// other form is not taken.
inline bool ofTheMode(const QString& text, int mode)
{
    return text.endsWith(QLatin1Char('\'')) == (mode == 2);
}

}  // namespace ImperialTwinReading

// An imperial twin's text of any form read back: the length, area or weight
// it stands for, and half its last figure; nullopt for a text of no known
// form.
using ReadBack = ImperialTwinReading::Reading;

inline std::optional<ReadBack> readBack(const QString& text)
{
    using namespace ImperialTwinReading;
    if (auto area = readImperialArea(text))
        return area;
    if (auto weight = readImperialWeight(text))
        return weight;
    return readImperial(text);
}

// A read-out and the value, worked apart from it, whose twin it shows.
struct Twin {
    const char* name;
    QLabel* twin;
    double value;  // mm, or mm² for an area
    bool area = false;
};

// Each twin read back lies within half its last figure (and a millimetre of
// truncation) of its value; none shows without a form, and a value of none
// shows nothing: feet and inches take a length unrounded, the other forms
// whole millimetres (mm²).
inline void expectTwins(const std::vector<Twin>& twins, int mode)
{
    for (const auto& t : twins) {
        SCOPED_TRACE(testing::Message() << "form " << mode << ", " << t.name << " " << t.value << ", shown "
                                        << t.twin->text().toStdString());
        if (mode == 0 || (mode == 1 && !t.area ? t.value == 0.0 : std::trunc(t.value) == 0)) {
            EXPECT_EQ(t.twin->text(), QString());
            continue;
        }
        const std::optional<ReadBack> shown = readBack(t.twin->text());
        ASSERT_TRUE(shown.has_value());
        EXPECT_NEAR(shown->value, t.value, shown->within + 1.0);
    }
}

// The twins of a window's station panel, each with its value worked from the
// station the location holds: the station, its heights, draft, underwater
// area and wetted girth, and the seam and waterline widths in full, twice
// the halves the station holds, as the metric read-outs show them.
template <class Window, class Station>
std::vector<Twin> stationPanelTwins(const Window& w, double station, const Station& loc, QLabel* draft,
                                    const char* draftName = "draft")
{
    return {{"station", w.stLocationImp, station},
            {"deck height", w.stDeckHtImp, loc.rDeckHt},
            {"seam height", w.stSeamHtImp, loc.rSeamHt},
            {"seam width", w.stSeamWthImp, 2 * loc.rSeamWth},
            {"waterline width", w.stWatWthImp, 2 * loc.rWatWth},
            {draftName, draft, loc.rDraft},
            {"underwater area", w.stUnderwaterAreaImp, loc.rUW_Area, true},
            {"wetted girth", w.stWetSurImp, loc.rWetSur}};
}
