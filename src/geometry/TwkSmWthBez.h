#pragma once

#include "core/Int2Array.h"

// The seam-width tweak curve: a Bezier curve through integer points that
// replaces the seam's half-width curve while its tweak is in use.
//
// Only the point list, its count, the fixed widest point and the near-end
// limits exist so far; the control points, the curve's rules and its editing
// come with the tweak-curve work.
class TwkSmWthBez {
public:
    TwkSmWthBez() = default;
    virtual ~TwkSmWthBez() = default;

    // Marks the control points stale (true) or current.
    virtual void setNeedToRecalcCP(bool need);
    // Recomputes the control points when they are stale and the curve has
    // points; the point at fixWideIndex gets a level tangent, so that index
    // must be a point of the curve.
    virtual void calcAllControlPointsSmoothKnife();
    // The station limits of the points near the bow and the stern, from the
    // open design's length.
    virtual void setNearPointBoundaries();
    // The curve's seam half-width at the station, mm. The curve itself comes
    // with the tweak-curve work; until then it reads 0.
    virtual double rY_AtPointX(int /*station*/) { return 0.0; }

    // The curve's points: station in mm (ai1), seam half-width in mm (ai2).
    Int2Array bezXY_SmWth;
    // The number of rows of bezXY_SmWth, kept by whoever changes them.
    int numTwkSmWthBez = 0;
    // The point fixed at the station of the widest seam; -1 when none.
    int fixWideIndex = 0;
    bool needToRecalcCP_TSW = true;
    // Station limits of the points near the ends, mm.
    int npBowMinX = 0;
    int npBowMaxX = 0;
    int npSternMinX = 0;
    int npSternMaxX = 0;
};
