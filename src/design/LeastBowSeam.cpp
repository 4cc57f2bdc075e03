#include "design/LeastBowSeam.h"

#include "core/DesignRanges.h"
#include "geometry/Sideview.h"

#include <algorithm>

int LeastBowSeam::under(int deckHeight)
{
    constexpr int cap = Sideview::deckHeightCap;
    return std::max((deckHeight + cap - 1) / cap, DesignRanges::typed(DesignStore::iSeamHtBow).least);
}

int LeastBowSeam::besideTheBow(int aboveTheSeam)
{
    // The point stands at seam + aboveTheSeam, within cap x seam once the
    // seam is at least aboveTheSeam / (cap - 1).
    constexpr int cap = Sideview::deckHeightCap;
    const int least = aboveTheSeam <= 0 ? 0 : (aboveTheSeam + cap - 2) / (cap - 1);
    return std::max(least, DesignRanges::typed(DesignStore::iSeamHtBow).least);
}
