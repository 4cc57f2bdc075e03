/*
 * Works out the interval in which the chosen seam-width point may be nudged, in station or in
 * half-width. Both methods give no value unless the point has a neighbour on either side.
 */
#include "windows/SeamNudgeLimits.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"

#include <algorithm>

namespace {

constexpr int Gap = 40;
constexpr int OverLeastHalf = 10;

bool interiorChosen(TwkSmWthBez& curve)
{
    const int i = curve.getChosenSmWthIndex();
    return i >= 1 && i <= curve.seamWidthPointCount() - 2;
}

}  // namespace

std::optional<SeamNudgeLimits::Limits> SeamNudgeLimits::location(TwkSmWthBez& curve)
{
    if (!interiorChosen(curve))
        return std::nullopt;
    const int i = curve.getChosenSmWthIndex();
    // With three points, index 1 is also count - 2, and this earlier test gives it the stern box.
    if (i == curve.seamWidthPointCount() - 2)
        return Limits{curve.npSternMinX, curve.npSternMaxX};
    if (i == 1)
        return Limits{curve.npBowMinX, curve.npBowMaxX};
    return Limits{curve.getSmWthX(i - 1) + Gap, curve.getSmWthX(i + 1) - Gap};
}

std::optional<SeamNudgeLimits::Limits> SeamNudgeLimits::halfWidth(TwkSmWthBez& curve, Kayak& design)
{
    if (!interiorChosen(curve))
        return std::nullopt;
    const double water = design.BV->rWatWthHalfAtPoint(curve.getChosenSmWthX());
    // The stricter floor wins: a least half-width of 150 gives 160, water at 180.6 gives 181.6,
    // and the cast makes the limit 181.
    const double lowest = std::max<double>(design.storedNow(WriteReadCore::iMinSeamHalf) + OverLeastHalf, water + 1);
    return Limits{static_cast<int>(lowest), design.storedNow(WriteReadCore::iSeamMaxWth) / 2 - 1};
}
