#pragma once

#include <QRegularExpression>
#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

// An imperial twin's text read back: the length (mm), area (mm²) or weight
// (g, as many as the cubic centimetres of water it displaces) it stands for,
// and half the last figure it shows, in the same unit; nullopt for a text of
// no known form. The conversions are the test's own, not the program's.
struct ReadBack {
    double value;
    double halfFigure;
};

inline std::optional<ReadBack> readBack(QString text)
{
    constexpr double inchPerMm = 1 / 25.4, in2PerMm2 = inchPerMm * inchPerMm, ft2PerMm2 = in2PerMm2 / 144;
    constexpr double poundsPerGram = 1 / 453.59237;
    text.remove(QLatin1Char(','));
    const auto number = [](const QString& t, double& v, double& half) {
        bool ok = false;
        v = t.toDouble(&ok);
        const int point = t.indexOf(QLatin1Char('.'));
        half = 0.5 * std::pow(10.0, point < 0 ? 0 : -(int(t.size()) - point - 1));
        return ok;
    };
    double v = 0, half = 0;
    for (const auto& [unit, perMm] : {std::pair{QStringLiteral(" in^2"), in2PerMm2},
                                      {QStringLiteral(" ft^2"), ft2PerMm2},
                                      {QStringLiteral(" lbs"), poundsPerGram}}) {
        if (text.endsWith(unit) && number(text.chopped(unit.size()), v, half))
            return ReadBack{v / perMm, half / perMm};
    }
    // Feet and inches: F' I" or F' (the rest below half an inch, or carried).
    const QRegularExpressionMatch feet = QRegularExpression(QStringLiteral("^(\\d+)' (?:(\\d+)\")?$")).match(text);
    if (feet.hasMatch())
        return ReadBack{(feet.captured(1).toInt() * 12 + feet.captured(2).toInt()) / inchPerMm, 0.5 / inchPerMm};
    if (text.endsWith(QLatin1Char('"')) && number(text.chopped(1), v, half))
        return ReadBack{v / inchPerMm, half / inchPerMm};
    if (text.endsWith(QLatin1Char('\'')) && number(text.chopped(1), v, half))
        return ReadBack{v * 12 / inchPerMm, half * 12 / inchPerMm};
    return std::nullopt;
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
        EXPECT_NEAR(shown->value, t.value, shown->halfFigure + 1.0);
    }
}
