/*
 * Turns a station's millimetre values into centimetre texts. The texts do not follow the numbers
 * by themselves, so makeTexts must run again after a number changes.
 */
#include "core/Location.h"

#include "core/NumberFormat.h"

namespace {
const QString pattern = QStringLiteral("-###0.0");
}

Location::Location()
{
    iLocation = 0;
}

void Location::makeTexts()
{
    sDraft = rsCentimetres(rDraft);
    sSeamWth = rsFullWidthCentimetres(rSeamWth);
    sWatWth = rsFullWidthCentimetres(rWatWth);
    sSeamHt = rsCentimetres(rSeamHt);
    sDeckHt = rsCentimetres(rDeckHt);
    sUW_Area = rsSquareCentimetres(rUW_Area);
    sWetSur = rsCentimetres(rWetSur);
}

QString Location::rsCentimetres(double mm)
{
    return NumberFormat::format(mm * 0.1, pattern);
}

// Doubling and then dividing by 10 is one division by 5: a half-width of 300 mm gives 60 cm.
QString Location::rsFullWidthCentimetres(double halfWidthMM)
{
    return NumberFormat::format(halfWidthMM / 5, pattern);
}

QString Location::rsSquareCentimetres(double mm2)
{
    return NumberFormat::format(mm2 * 0.01, pattern);
}
