/*
 * Formats the fresh-water weight of a hull's volume as display texts and derives a rounded limit
 * for the test weight.
 */
#include "analysis/HullVolumeTexts.h"

#include "core/NumberFormat.h"
#include "core/general/UnitText.h"

#include <cmath>

HullVolumeTexts HullVolumeTexts::of(double kg, double centreOfGravityCM, int draftMM, bool imperial)
{
    HullVolumeTexts t;
    // The cast and the integer division both cut downwards: 268 kg gives 241.2, then 241, then
    // 240.
    t.testWeightCap = static_cast<int>(kg * 0.9) / 10 * 10;
    t.kilograms = QString::number(std::lround(kg)) + QStringLiteral(" kg");
    t.cubicMetres = NumberFormat::format(kg * 0.001, QStringLiteral("-###,##0.000")) + QStringLiteral(" m^3");
    // Without the imperial preference both texts stay null strings.
    if (imperial) {
        t.cubicFeet =
            NumberFormat::format(kg * 0.001 * 35.314667, QStringLiteral("-###,##0.00")) + QStringLiteral(" ft^3");
        t.pounds = GeneralMethods::sLbs(kg);
    }
    // Adding the draft moves the origin from the waterline to the lowest point: -2.0 cm with 110
    // mm reads 9.0 cm.
    t.centreOfGravity = QStringLiteral("Center of gravity of boat with no paddler ")
                        + NumberFormat::format(centreOfGravityCM + draftMM * 0.1, QStringLiteral("###,##0.0"))
                        + QStringLiteral(" cm");
    return t;
}
