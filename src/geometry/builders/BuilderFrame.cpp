// The station rule every outline builder of the section group shares.
#include "geometry/XsecGroup.h"

#include "core/CheckedFailure.h"

#include <string>

const CrossSection& XsecGroup::builderSection(int i) const
{
    if (i < 0 || i > iLenCM || i > lastIndex())
        throw CheckedFailure("The hull has no section " + std::to_string(i));
    return axXS[static_cast<size_t>(i)];
}

// The hull's two ends: the bow section and the last one, which stands at the
// length itself when the length is not a whole number of centimetres.
bool XsecGroup::endStation(int i) const
{
    return i == 0 || i == iLenCM;
}
