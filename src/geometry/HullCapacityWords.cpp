/*
 * Explains why a hull's volume table cannot serve, checking first for a table cut short by too
 * large a volume and then for a displacement at or beyond its top row. Table heights count from
 * the design waterline, so adding the draft turns them into heights above the keel.
 */
#include "geometry/HullCapacityWords.h"

#include "core/MeasureText.h"
#include "geometry/PolyKayak.h"

#include <cstdint>
#include <limits>

// The integer division rounds down to 2147, so the amount named still fits the table.
int HullCapacityWords::greatestKg()
{
    // 1 kg of water fills 1,000,000 mm³.
    return std::numeric_limits<std::int32_t>::max() / 1000000;
}

QString HullCapacityWords::reason(const PolyKayak& hull, int draft, double displacementKg)
{
    // A table cut off at -50 mm with a draft of 120 mm is told as 70 mm.
    if (hull.volumeTooLargeAt) {
        return QStringLiteral("The hull would hold more than %1 of water in its lowest %2 (its draft is %3), and "
                              "the program computes hulls holding at most %1 there. Give the hull less volume "
                              "there: a smaller greatest section area, a narrower waterline or less draft.")
            .arg(MeasureText::kilograms(greatestKg()), MeasureText::centimetres(*hull.volumeTooLargeAt + draft),
                 MeasureText::centimetres(draft));
    }
    const TwoIntArray& table = hull.VolWaterlineMM3;
    const int top = table.UBound();
    if (top < 1)
        return QString();
    const double holds = table.get2(top) / 1.0e6;
    if (displacementKg * 1.0e6 < table.get2(top))
        return QString();
    return QStringLiteral("A displacement of %1 is more than the hull holds up to its deck: %2 of water, "
                          "%3 above its keel. Make the displacement less than %2, or give the hull more room "
                          "above its waterline.")
        .arg(MeasureText::kilograms(displacementKg), MeasureText::kilograms(holds),
             MeasureText::centimetres(table.get1(top) + draft));
}
