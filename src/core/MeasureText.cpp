#include "core/MeasureText.h"

#include "core/DesignLimits.h"
#include "core/NumberFormat.h"

#include <cmath>

namespace {

// The finest place a figure is given to: a measure smaller than a
// millionth of its unit is no measure of a hull.
constexpr int finestPlace = 6;
QString grouped(double value, int places)
{
    return NumberFormat::format(value, QStringLiteral("#,##0") + (places > 0 ? QStringLiteral(".") : QString())
                                           + QString(places, QLatin1Char('#')));
}

}  // namespace

QString MeasureText::figure(double value, int places)
{
    QString text = grouped(value, places);
    // NumberFormat writes a value that rounds to 0 as a bare "0".
    for (int finer = places + 1; text == QLatin1String("0") && value != 0 && finer <= finestPlace; ++finer)
        text = grouped(value, finer);
    return text;
}

QString MeasureText::centimetres(double mm)
{
    return figure(mm / 10, 1) + QStringLiteral(" cm");
}

QString MeasureText::heightsOfADesign()
{
    return QStringLiteral("(%1 below the waterline to %2 above)")
        .arg(centimetres(DesignLimits::deepestRocker), centimetres(DesignLimits::highestSeam));
}

QString MeasureText::gapCentimetres(double mm)
{
    const double cm = mm / 10;
    // A designer reads a gap to the field's tenth, or to the hundredth below
    // it; one finer than that is there all the same, and is named so.
    if (cm != 0 && std::abs(cm) < 0.01)
        return QStringLiteral("less than 0.01 cm");
    return grouped(cm, std::abs(cm) < 0.05 ? 2 : 1) + QStringLiteral(" cm");
}

QString MeasureText::squareCentimetres(double mm2)
{
    return figure(mm2 / 100, 2) + QStringLiteral(" cm²");
}

QString MeasureText::kilograms(double kg)
{
    return figure(kg, 0) + QStringLiteral(" kg");
}
