#include "design/LeastBowSeam.h"

#include "core/DesignRanges.h"
#include "geometry/Sideview.h"

#include <algorithm>

int LeastBowSeam::under(int deckHeight)
{
    constexpr int cap = Sideview::deckHeightCap;
    return std::max((deckHeight + cap - 1) / cap, DesignRanges::typed(DesignStore::iSeamHtBow).least);
}
