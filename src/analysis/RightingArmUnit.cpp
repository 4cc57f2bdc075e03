/*
 * Maps a unit number to its list text, axis caption and converted limit. The number is the
 * position in the list of texts, so the order there and the cases of both switches must change
 * together.
 */
#include "analysis/RightingArmUnit.h"

#include "core/NumberFormat.h"

#include <cmath>

namespace RightingArmUnit {

QStringList rowTexts()
{
    return {QStringLiteral("GZ (cm)"), QStringLiteral("GZ (in)"), QStringLiteral("RM (m kg)"),
            QStringLiteral("RM (ft lbs)")};
}

QString caption(int unit)
{
    switch (unit) {
    case 0:
        return QStringLiteral("Righting Arm (centimeters)");
    case 1:
        return QStringLiteral("Righting Arm (inches)");
    case 2:
        return QStringLiteral("Righting Moment (meter kilograms)");
    case 3:
        return QStringLiteral("Righting Moment (foot pounds)");
    default:
        return QString();
    }
}

// The displacement counts only for the two moments. A limit of 20 cm gives 7.9 inches; with
// 100,000 g it gives 100 kg * 0.2 m, or 20.0 m kg.
QString ConvertGZ_Unit(int unit, int v, double displacement)
{
    const QString whole = QStringLiteral("-###,##0");
    const QString tenths = QStringLiteral("-###,##0.0");
    switch (unit) {
    case 0:
        return NumberFormat::format(v, whole);
    case 1:
        return NumberFormat::format(v / 2.54, tenths);
    case 2:
        return NumberFormat::format((displacement * 0.001) * (v * 0.01), tenths);
    case 3:
        // Grams become pounds and centimetres feet: the same 20 cm and 100,000 g give 220.46 *
        // 0.656, about 144.66, rounded to 145.
        return NumberFormat::format(std::round((displacement * 0.002204623) * (v * 0.0328084)), whole);
    default:
        return QString();
    }
}

}  // namespace RightingArmUnit
