/*
 * Computes the world rectangle to show for a magnify station and canvas size, and turns a pixel
 * column of the whole-hull view back into a station.
 */
#include "windows/RockerMagnifier.h"

#include <algorithm>

RockerMagnifier::Box RockerMagnifier::worldBox(int magnifyLocation, int length, int highestDeck, int rockMaxDrft,
                                               int width, int height)
{
    Box box;
    box.yMax = highestDeck + 10;
    box.yMin = -(rockMaxDrft + 10);
    if (magnifyLocation == -1 || height <= 0) {
        box.xMin = -10;
        box.xMax = length + 10;
        return box;
    }
    const double requested = (highestDeck + 10) + (rockMaxDrft + 10) * static_cast<double>(width) / height;
    const int half = static_cast<int>(static_cast<int>(requested) / 2.0);
    int centre = magnifyLocation;
    // A centre too near the bow snaps to half - 10, which puts xMin at exactly -10. With half 100,
    // a centre of 60 becomes 90 and the box runs from -10 to 190.
    if (centre < half + 10)
        centre = half - 10;
    if (centre > length - half - 10)
        centre = length - half + 10;
    box.magnifyLocation = centre;
    box.xMin = centre - half;
    box.xMax = centre + half;
    return box;
}

int RockerMagnifier::stationAtColumn(int column, int width, int length)
{
    if (width <= 0)
        return 0;
    const double station = static_cast<double>(column) / width * (length + 20) - 10;
    return static_cast<int>(std::clamp(station, 0.0, static_cast<double>(length)));
}
