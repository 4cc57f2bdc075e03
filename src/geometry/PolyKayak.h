#pragma once

#include "core/TwoIntArray.h"
#include "geometry/PolyXS.h"

#include <vector>

// The hull as section polygons every 10 mm, with the volume below each 5 mm
// waterline.
//
// Only the fields that the design object resets exist so far; building the
// polygons and their volumes comes with the hull-polygon work.
class PolyKayak {
public:
    PolyKayak() = default;
    virtual ~PolyKayak() = default;

    std::vector<PolyXS> axPoly;
    // The last polygon index; below 1 the polygons are created anew when they
    // are next populated.
    int polyNum = 0;
    double totalDisplacementKG = 0.0;
    int TotalVolumeCM3 = 0;
    // Volume below each 5 mm waterline.
    TwoIntArray VolWaterlineMM3;
};
