#pragma once

#include "core/Int2Array.h"

// The rocker tweak curve: a Bezier curve through integer points that replaces
// the rocker's quarter arcs while its tweak is in use.
//
// Only the point list, its count, the fixed points and the near-end limits
// exist so far; the control points, the curve's rules and its editing come
// with the tweak-curve work.
class TwkRckBez {
public:
    TwkRckBez() = default;
    virtual ~TwkRckBez() = default;

    // Marks the control points stale (true) or current.
    virtual void setNeedToRecalcCP(bool need);
    // Recomputes the control points when they are stale and the curve has
    // points; the point at fixLowIndex is held level, so that index must be a
    // point of the curve.
    virtual void calcAllControlPointsSmooth();
    // The station and height limits of the points near the bow and the
    // stern, from the open design's length, waterline ends and end seam
    // heights.
    virtual void setNearPointBoundaries();
    // The curve's height at the station, mm above the waterline; 0 until the
    // curve itself is written.
    virtual double rY_AtPointX(int) { return 0.0; }

    // The curve's points: station in mm (ai1), height in mm (ai2).
    Int2Array bezXY_Rock;
    // The number of rows of bezXY_Rock, kept by whoever changes them.
    int numTwkRockBez = 0;
    // The points fixed at Enter, RockLocMaxDrft and Leave; -1 when no point
    // lies at that station.
    int fixEntryIndex = 0;
    int fixLowIndex = 0;
    int fixLeaveIndex = 0;
    bool needToRecalcCP = true;
    // Limits of the points near the ends, mm.
    int npBowMinX = 0;
    int npBowMaxX = 0;
    int npBowMinY = 0;
    int npBowMaxY = 0;
    int npSternMinX = 0;
    int npSternMaxX = 0;
    int npSternMinY = 0;
    int npSternMaxY = 0;
};
