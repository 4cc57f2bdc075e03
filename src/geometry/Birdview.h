#pragma once

#include "geometry/TwkSmWthBez.h"

#include <memory>

class Kayak;

// The plan-view curves: the seam line and the waterline as half-widths along
// the hull, the waterplane, the half angles and the seam-width tweak curve.
//
// The curve evaluations and computations come with the plan-view work; for now
// the half-widths read 0 and the computations only mark their results current.
class Birdview {
public:
    explicit Birdview(Kayak& owner);
    virtual ~Birdview() = default;

    // The seam's half-width at the station, mm.
    virtual double rSeamWidthHalfAtPoint(int station);
    // The waterline's half-width at the station, mm.
    virtual double rWatWthHalfAtPoint(int station);
    // Waterplane area and centre of flotation.
    virtual void CalcWaterplane();
    // The half angles of entry and exit.
    virtual void HalfAngleAutoCalc();
    // Keeps the waterline inside the seam line at every section.
    virtual void PreventSeamWaterOverlap();
    // Commits the seam-width tweak's points to the "now" copy.
    virtual void seamProfileTransferToNowCore();

    std::unique_ptr<TwkSmWthBez> smWthTwk;

    // How far aft of the entry (bow) and forward of the exit (stern) the
    // waterline half-width is taken for the half angles, mm.
    int iBowDistHalfAng = 1000;
    int iSternDistHalfAng = 1000;
    // When set, HalfAngleAutoCalc chooses both distances itself.
    bool fAutoBowSternAngle = true;

private:
    Kayak& owner;
};
