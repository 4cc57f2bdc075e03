#include "core/MeasureText.h"

#include "core/NumberFormat.h"

QString MeasureText::centimetres(double mm)
{
    return NumberFormat::format(mm / 10, QStringLiteral("#,##0.#")) + QStringLiteral(" cm");
}

QString MeasureText::squareCentimetres(double mm2)
{
    return NumberFormat::format(mm2 / 100, QStringLiteral("#,##0.##")) + QStringLiteral(" cm²");
}
