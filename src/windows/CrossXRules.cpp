/*
 * Turns display codes, stations and mouse positions into the boxes, pens, bands and greys of a
 * section drawing. The functions share no state; what ties them together is the split station,
 * which halvesOf and penFor must treat alike so that an outline's side and its colour agree. Codes
 * that match no case give nullopt or Halves::None, so callers must handle an empty result.
 */
#include "windows/CrossXRules.h"

#include <cmath>

std::optional<CrossXRules::Box> CrossXRules::canvasBox(int uniBi, int deckHull, int seamMaxWth, int rockMaxDrft,
                                                       int seamHtLow, int highestDeck)
{
    // Half the width plus 1, and an odd width still fits: 600 and 601 both give 301.
    const int w = (seamMaxWth + 2) / 2;
    const int d = rockMaxDrft;
    const int low = seamHtLow;
    const int h = highestDeck;
    constexpr int m = 1;
    // Both halves shown: the margin on the left and lower ends (all four ends
    // for the whole section); one half shown: no margin.
    switch (uniBi * 10 + deckHull) {
    // The tens digit is uniBi and the ones digit deckHull, so 12 means uniBi 1 with deckHull 2.
    case 0:
        return Box{-(w + m), w + m, -(d + m), h + m};
    case 1:
    case 11:
        return Box{-(w + m), w, low - m, h};
    case 2:
    case 12:
        return Box{-(w + m), w, -(d + m), 0};
    case 10:
        return Box{-(w + m), w, -(d + m), h};
    case 20:
        return Box{0, w, -d, h};
    case 21:
        return Box{0, w, low, h};
    case 22:
        return Box{0, w, -d, 0};
    default:
        return std::nullopt;
    }
}

CrossXRules::Halves CrossXRules::halvesOf(int uniBi, int deckHull, int station, int split)
{
    if (deckHull < 0 || deckHull > 2)
        return Halves::None;
    switch (uniBi) {
    case 0:
        return Halves::Both;
    case 1:
        // The split station itself goes left, matching the bow test in penFor.
        return station <= split ? Halves::LeftOnly : Halves::RightOnly;
    case 2:
        return Halves::RightOnly;
    default:
        return Halves::None;
    }
}

std::optional<QColor> CrossXRules::penFor(const Colours& colours, int station, int part, int split, bool tooBig)
{
    // Tested before monocolor, so the current station stands out in one-colour drawings too.
    if (part == Current)
        return tooBig ? colours.tooBig : colours.location;
    if (colours.monocolor)
        return tooBig ? colours.tooBig : colours.mono;
    const bool bow = station <= split;
    switch (part) {
    case Deck:
        return bow ? colours.bowDeck : colours.sternDeck;
    case Side:
        return bow ? colours.bowSide : colours.sternSide;
    case Hull:
        // In the many-colour mode tooBig recolours the hull alone; deck and side keep their bow or
        // stern pens.
        if (tooBig)
            return colours.tooBig;
        return bow ? colours.bowHull : colours.sternHull;
    default:
        return std::nullopt;
    }
}

int CrossXRules::contourBand(int station, int start, int end, int split)
{
    // One station has no place in a range to colour by.
    if (end == start)
        return 1;
    const double r = double(station - start) / double(end - start);
    int band = static_cast<int>(std::ceil(r * 12.0));
    // The start station gives 0 and is raised to 1. In a range 0 to 100, station 30 gives 3.6,
    // hence band 4, or 9 when counted from the other end.
    if (band < 1)
        band = 1;
    if (band > 12)
        band = 12;
    return start < split ? 13 - band : band;
}

int CrossXRules::fogGrey(int station, int start, int end, bool fromBow)
{
    if (end == start)
        return 0;
    const double fraction = fromBow ? double(station - start) / double(end - start)
                                    : double(end - station) / double(end - start);
    return static_cast<int>(std::lround(fraction * 250.0));
}

int CrossXRules::stationFromPress(double worldX, int length)
{
    const long mm = std::lround(worldX);
    // 124 becomes 120 and 125 becomes 130.
    long station = (mm + 5) / 10 * 10;
    if (station < 0)
        station = 0;
    // The length need not be a multiple of 10: with 4755, a press at 4755 rounds to 4760 and comes
    // back as 4755.
    if (station > length)
        station = length;
    return static_cast<int>(station);
}
