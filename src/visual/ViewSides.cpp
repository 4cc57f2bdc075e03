/*
 * Turns the left/right view angle into the hull half and end that face the viewer, and picks the
 * two seam-junction colours from it.
 */
#include "visual/ViewSides.h"

#include "core/general/ColorHelpers.h"

namespace ViewSides {

int farLeft(int longitude)
{
    if (longitude == 0 || longitude == 180 || longitude == -180)
        return 0;
    return longitude > 0 ? 1 : -1;
}

int bowStern(int longitude)
{
    // Exactly 90 and -90 still count as the bow half.
    return longitude > 90 || longitude < -90 ? -1 : 1;
}

std::pair<QColor, QColor> junctionColours(const QColor& junction, bool fadeFarHalf, int longitude)
{
    if (!fadeFarHalf || longitude == 0)
        return {junction, junction};
    if (longitude > 0)
        return {GeneralMethods::FadeColor(junction), junction};
    return {junction, GeneralMethods::FadeColor(junction)};
}

}  // namespace ViewSides
