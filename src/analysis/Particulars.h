#pragma once

#include <QString>

class Kayak;

// The hydrostatic particulars of a design as plain values: the stored
// dimensions (mm, mm^2) and the derived results (centres in mm from the bow,
// areas in mm^2, wetted surface in cm^2, displacement in cm^3, the half
// angles as their "0.0" texts).
struct Particulars {
    int length = 0;
    int width = 0;
    int enter = 0;
    int leave = 0;
    int maxArea = 0;
    int waterlineBeam = 0;
    int draft = 0;
    int centerBuoy = 0;
    int centerFloat = 0;
    int centerLateral = 0;
    double waterplaneArea = 0.0;
    double lateralPlaneArea = 0.0;
    double wettedSurface = 0.0;
    double displacement = 0.0;
    double prismatic = 0.0;
    double bowPrismatic = 0.0;
    double sternPrismatic = 0.0;
    QString halfAngleEntry;
    QString halfAngleExit;

    int waterlineLength() const { return leave - enter; }

    // Brings the design's results up to date in their fixed order, without
    // asking the update tracking: the sections (only when stale), then always
    // the centre of buoyancy with the end prismatics, the waterplane, the
    // lateral plane and the half angles; then reads them. The displacement is
    // the one the curve of areas keeps.
    static Particulars compute(Kayak& design);
};
