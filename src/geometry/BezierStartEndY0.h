#pragma once

#include "core/TwoIntArray.h"

// A Bezier line through integer anchor points whose ends lie at height 0 of
// the profile's frame: the profile's deck line.
//
// Only the point list and its count exist so far; the curve itself (control
// points, evaluation, editing) comes with the deck-line work.
class BezierStartEndY0 {
public:
    BezierStartEndY0() = default;
    virtual ~BezierStartEndY0() = default;

    // The line's own point count, meant to equal the rows of BezXY.
    virtual int GetNumBez() const;

    // The points in order along the hull: station in mm, height in mm. Row 0
    // is the bow-end anchor, the last row the stern-end anchor.
    TwoIntArray BezXY;
    int numBez = 0;
};
