#pragma once

#include "core/Int2Array.h"

// The rocker tweak curve: a Bezier curve through integer points that replaces
// the rocker's quarter arcs while its tweak is in use.
//
// Only the point list and its count exist so far; the curve, its rules and its
// editing come with the tweak-curve work.
class TwkRckBez {
public:
    TwkRckBez() = default;
    virtual ~TwkRckBez() = default;

    // The curve's height at the station, mm above the waterline; 0 until the
    // curve itself is written.
    virtual double rY_AtPointX(int) { return 0.0; }

    // The curve's points: station in mm (ai1), height in mm (ai2).
    Int2Array bezXY_Rock;
    // The number of rows of bezXY_Rock, kept by whoever changes them.
    int numTwkRockBez = 0;
};
