#pragma once

// A rectangle of the design's world in whole millimetres: the extent a
// canvas maps onto its pixels.
struct WorldBox {
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
};
