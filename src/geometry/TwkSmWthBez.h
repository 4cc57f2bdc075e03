#pragma once

#include "core/Int2Array.h"

// The seam-width tweak curve: a Bezier curve through integer points that
// replaces the seam's half-width curve while its tweak is in use.
//
// Only the point list and its count exist so far; the curve, its rules and its
// editing come with the tweak-curve work.
class TwkSmWthBez {
public:
    TwkSmWthBez() = default;
    virtual ~TwkSmWthBez() = default;

    // The curve's points: station in mm (ai1), seam half-width in mm (ai2).
    Int2Array bezXY_SmWth;
    // The number of rows of bezXY_SmWth, kept by whoever changes them.
    int numTwkSmWthBez = 0;

    // The curve's seam half-width at the station, mm. The curve itself comes
    // with the tweak-curve work; until then it reads 0.
    virtual double rY_AtPointX(int /*station*/) { return 0.0; }
};
