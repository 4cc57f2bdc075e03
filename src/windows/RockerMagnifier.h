#pragma once

#include "core/WorldBox.h"

// The world box of the rocker tweak window's main canvas: the whole hull, or
// magnified around a station so that the height range fills the canvas. A
// magnified box is kept inside -10 .. Length + 10 by moving its centre.
class RockerMagnifier {
public:
    struct Box : WorldBox {
        // The centre after the move (-1 for the whole hull).
        int magnifyLocation = -1;
    };

    // magnifyLocation -1 is the whole hull; width and height are the
    // canvas's pixels.
    static Box worldBox(int magnifyLocation, int length, int highestDeck, int rockMaxDrft, int width, int height);

    // The station an Option-click at the pixel column asks to magnify around:
    // the column spread over -10 .. Length + 10, kept within 0 .. Length, its
    // fraction dropped.
    static int stationAtColumn(int column, int width, int length);
};
