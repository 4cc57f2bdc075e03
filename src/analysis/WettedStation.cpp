/*
 * Holds the pure calculations behind the wetted-surface window: snapping positions to stations,
 * formatting read-outs and sizing the two canvases. The functions keep no state, and those that
 * use a half circle share one test for whether it is large enough to divide by.
 */
#include "analysis/WettedStation.h"

#include "core/NumberFormat.h"
#include "core/general/UnitText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// A half circle at most this long has no girth worth a percentage.
constexpr double kNoGirth = 1e-10;

}  // namespace

int WettedStation::snappedDown(int value)
{
    return (value / 10) * 10;
}

int WettedStation::picked(double worldX, int length)
{
    const auto p = static_cast<int>(std::lround(worldX));
    // Adding 5 before the whole-number division rounds to the nearest ten: 3214.6 becomes 3215,
    // then 3220.
    const int snapped = ((p + 5) / 10) * 10;
    // The limit is the length itself, so on a 5178 mm hull the last station is 5178, off the grid.
    return std::clamp(snapped, 0, std::max(length, 0));
}

QString WettedStation::stationText(int mm)
{
    return QString::number(mm / 10.0, 'g', 12);
}

QString WettedStation::totalText(double cm2)
{
    return NumberFormat::format(cm2, QStringLiteral("###,##0"));
}

QString WettedStation::totalImperialText(double cm2, int imperial)
{
    if (imperial == 0)
        return QString();
    // Square centimetres times 100 are square millimetres, cut to a whole number.
    return GeneralMethods::sDecimalFootSquared(std::trunc(cm2 * 100));
}

bool WettedStation::hasHalfCircle(double halfCircleGirth)
{
    return halfCircleGirth > kNoGirth;
}

QString WettedStation::percentText(double girth, double halfCircleGirth)
{
    if (!hasHalfCircle(halfCircleGirth))
        return QString();
    return NumberFormat::format(girth / halfCircleGirth, QStringLiteral("###,000.0%"));
}

QString WettedStation::halfCircleText(double halfCircleGirth)
{
    if (!hasHalfCircle(halfCircleGirth))
        return QString();
    return NumberFormat::format(halfCircleGirth * 0.1, QStringLiteral("###.0"));
}

WettedStation::Box WettedStation::sectionBox(int maxArea, int maxDraft, int seamMaxWidth, int highestDeck)
{
    // A half circle of area A has radius sqrt(2A / pi): 50000 mm^2 gives about 178.4, so with a
    // 110 mm draft the box reaches down to -179.
    const double largestRadius = std::sqrt(2.0 * std::max(maxArea, 0) / kPi);
    const auto depth = static_cast<int>(std::max(static_cast<double>(maxDraft), largestRadius));
    const int half = (seamMaxWidth + 2) / 2;
    return {-half, half, -depth - 1, highestDeck + 1};
}

WettedStation::Box WettedStation::locatorBox(int length, int seamMaxWidth)
{
    const int half = (seamMaxWidth + 10) / 2;
    return {-10, length + 10, -half, half};
}
