/*
 * Works out the stretch of the design, in mm, that a canvas has to show, for the hull profile,
 * whole or magnified around a station, and for a cross-section. Heights count upward from zero
 * with the draft below it, and both views rely on iHighestDeck being up to date.
 */
#include "geometry/Sideview.h"

#include "core/DesignStoreIndex.h"
#include "geometry/DesignParts.h"

namespace {

// The drawing keeps this margin around the hull, mm.
constexpr int kMargin = 10;

}  // namespace

Sideview::CanvasExtent Sideview::rMainCanvasExtent(int& magnifyLocation, int canvasWidth, int canvasHeight)
{
    const int length = owner.storedNow(DesignStore::iLength);
    const int draft = owner.storedNow(DesignStore::iRockMaxDrft);
    CanvasExtent extent;
    extent.yMax = iHighestDeck + kMargin;
    extent.yMin = -(draft + kMargin);
    if (magnifyLocation == -1) {
        extent.xMin = -kMargin;
        extent.xMax = length + kMargin;
        return extent;
    }
    // The magnified stretch is as wide as the height range would be drawn,
    // with the draft term scaled to the canvas's shape.
    const double ratio = canvasHeight > 0 ? static_cast<double>(canvasWidth) / canvasHeight : 1.0;
    const int span = static_cast<int>((iHighestDeck + kMargin) + (draft + kMargin) * ratio);
    const int half = span / 2;
    if (magnifyLocation < half + kMargin)
        magnifyLocation = half - kMargin;
    // This test comes last, so on a hull shorter than the stretch the stern limit wins. The caller
    // gets the corrected location back through the reference.
    if (length - half - kMargin < magnifyLocation)
        magnifyLocation = length - half + kMargin;
    extent.xMax = magnifyLocation + half;
    extent.xMin = magnifyLocation - half;
    return extent;
}

Sideview::CanvasExtent Sideview::rSectionCanvasExtent()
{
    return sectionCanvasExtent(owner.storedNow(DesignStore::iSeamMaxWth),
                               owner.storedNow(DesignStore::iRockMaxDrft), iHighestDeck);
}

Sideview::CanvasExtent Sideview::sectionCanvasExtent(int seamMaxWth, int rockMaxDrft, int highestDeck)
{
    // The width is halved after adding 2, so an odd width still fits: 601 gives 301 a side.
    const int half = (seamMaxWth + 2) / 2;
    return {-half, half, -(rockMaxDrft + 1), highestDeck + 1};
}

std::optional<int> Sideview::rRulerStation(int station, int distance, int length)
{
    // The side towards the stern is tried first: with length 5000 and distance 300, station 4800
    // gives 4500.
    if (station + distance <= length)
        return station + distance;
    if (station - distance >= 0)
        return station - distance;
    return std::nullopt;
}
