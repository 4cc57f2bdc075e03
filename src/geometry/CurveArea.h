#pragma once

class Kayak;

// The curve of sectional areas along the hull: the underwater area of every
// section, the displacement, the prismatic coefficients and the centre of
// buoyancy.
//
// The area at a station is evaluated already; the integrations
// (displacement, prismatic coefficients, centre of buoyancy) come with the
// curve-of-areas work and for now only mark their result current.
class CurveArea {
public:
    explicit CurveArea(Kayak& owner);
    virtual ~CurveArea() = default;

    // The underwater area of the whole section at the station (mm from the
    // bow), mm², from the stored curve of areas.
    virtual double rAreaAtPoint(int station);
    // Recomputes rDisplacement from the stored curve of areas.
    virtual void DisplacementFromMaxArea();
    // Recomputes the prismatic coefficients and iCenterBuoy and marks them
    // current in the update tracker.
    virtual void CalcDispPrisCOB();

    // Which value the user edits: 0 the displacement, 1 the largest area.
    int iDispOrMaxArea = 0;
    // Displacement, cm³ of water.
    double rDisplacement = 0.0;
    // Longitudinal centre of buoyancy, mm from the bow.
    int iCenterBuoy = 0;

private:
    Kayak& owner;
};
