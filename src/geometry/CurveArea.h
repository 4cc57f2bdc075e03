#pragma once

#include "core/DesignWrite.h"

#include "geometry/QuarterArcReadings.h"

class CanvasSurface;
class DesignParts;

// The curve of sectional areas along the hull: the underwater area of every
// section, the displacement, the prismatic coefficients and the centre of
// buoyancy, and the curve's drawing.
//
// The curve is two quarter arcs (bow and stern) meeting at the station of
// the largest section; every value comes from the design store of the owning
// design at the moment of the call. The arcs' readings are kept between calls,
// held with the inputs they came from.
class CurveArea {
public:
    explicit CurveArea(DesignParts& owner);
    virtual ~CurveArea() = default;
    CurveArea(const CurveArea&) = delete;
    CurveArea& operator=(const CurveArea&) = delete;

    // The underwater area of the whole section at the station (mm from the
    // bow), mm²: 0 at and outside the waterline ends, the largest area at its
    // own station. Throws CheckedFailure when the design store cannot be read.
    virtual double rAreaAtPoint(int station);
    // Draws the shape of the curve in black, the bow end on the left edge and
    // the largest area on the top row. Computes and writes nothing.
    virtual void DrawCurveOfAreas(CanvasSurface& canvas);
    // Clears the canvas, draws the same curve in the canvas's current colour
    // and, from the points drawn, computes the centre of buoyancy and the bow
    // and stern prismatic coefficients (marking them current). When the
    // largest area is the edited value it also recomputes rDisplacement from
    // the stored curve, as DisplacementFromMaxArea does. It never writes the
    // design store.
    virtual void DrawCurveOfAreas_CalcAlso(CanvasSurface& canvas);
    // Recomputes rDisplacement from the stored curve, 1 mm slices along the
    // waterline. Throws CheckedFailure (rDisplacement unchanged) when the
    // design store cannot be read.
    virtual void DisplacementFromMaxArea();
    // Recomputes rDisplacement as DisplacementFromMaxArea does when the
    // stored curve changed since the displacement was last summed from it:
    // an edit that moves the waterline's ends or the hull's length keeps the
    // largest area, and the design holds the displacement that area gives,
    // the one it opens with again.
    void KeepDisplacementWithStore();
    // The prismatic coefficient of the whole waterline from rDisplacement;
    // 0 when the waterline or the largest area is 0.
    virtual double rPrismaticCoefficient();
    // Recomputes iCenterBuoy, rBowPrismatic and rSternPrismatic and marks them
    // current. rDisplacement is not touched.
    virtual void CalcDispPrisCOB();
    // Run after a committed edit of the curve of areas' window (the length,
    // the waterline ends, the station of the largest area or a shape factor):
    // while the displacement is the edited value, the largest area is
    // rewritten so the curve keeps that displacement (a change below one part
    // in ten thousand keeps the stored value), by the same 1 mm slices as
    // DisplacementFromMaxArea, and rDisplacement becomes what the stored area
    // holds -- never less than the whole kilograms it held before, so the
    // kilograms shown stay. While the largest area is the edited value it
    // does nothing.
    virtual void MaxAreaFollowsDisplacement(const DesignWrite& write);

    // The largest area, mm², the volumes of a curve of areas are reckoned
    // from: the curve's areas are proportional to its largest area.
    static constexpr int referenceArea = 51000;
    // The largest area, mm², with which a curve whose volume is
    // `referenceVolume` (cm³) at the reference area holds the displacement
    // (cm³).
    static int largestAreaHolding(double displacement, double referenceVolume);
    // The least whole largest area, mm², with which the stored curve holds
    // at least the displacement (cm³) by the 1 mm slices a reader sums: a
    // design set to a displacement never holds less than was set, so the
    // kilograms shown are the kilograms set. Throws CheckedFailure when the
    // curve encloses no area.
    int leastAreaHoldingAtLeast(double displacement);
    // The nine values of the design store that define the curve: the
    // length, the waterline's ends and the station of the largest section
    // (mm), the largest area (mm²) and the four shape factors.
    struct Inputs {
        int length = 0;
        int enter = 0;
        int leave = 0;
        int locMaxArea = 0;
        int maxArea = 0;
        int B = 0;
        int mB = 0;
        int mS = 0;
        int S = 0;

        bool operator==(const Inputs&) const = default;
    };
    // The same for a curve not yet in a design store, its own largest area
    // aside, so that a design made from a few numbers holds at least the
    // displacement it is made for. `referenceVolume`, what the curve holds
    // at the reference area (cm³), starts the search. Throws CheckedFailure
    // when the curve encloses no area.
    static int leastAreaHoldingAtLeast(const Inputs& curve, double displacement, double referenceVolume);

    // Longitudinal centre of buoyancy, mm from the bow.
    int iCenterBuoy = 0;
    // Displacement, cm³ of water.
    double rDisplacement = 0.0;
    // Prismatic coefficients of the part ahead of and abaft the largest section.
    double rBowPrismatic = 0.0;
    double rSternPrismatic = 0.0;
    // Which value the user edits: 0 the displacement, 1 the largest area.
    int iDispOrMaxArea = 0;

    // Holds the records of the curve's readings in `records`.
    void lendReadingRecordsTo(ReadingRecords& records) const;

private:
    // What the two quarter arcs gave, kept between reads.
    struct Readings {
        QuarterArcReadings bow;
        QuarterArcReadings stern;
    };
    // WriteReadCore::rGetAreaAtPoint for the inputs, through the readings.
    static double areaAt(const Inputs& in, int station, Readings& readings);
    // The displacement of the curve of the inputs, cm³: 1 mm slices along the
    // waterline.
    static double displacementOf(const Inputs& in, Readings& readings);
    struct Integral;

    Inputs readInputs() const;
    // The displacement of the inputs' curve at the reference area, cm³.
    static double referenceVolumeOf(Inputs in, Readings& readings);
    // Both searches for the least area, through the readings given.
    static int leastAreaHoldingAtLeast(Inputs curve, double displacement, double referenceVolume,
                                       Readings& readings);
    // Walks both halves of the curve in equal steps of the arc parameter, in
    // whole centimetres, and integrates it; draws each step's segment when a
    // canvas is given.
    Integral integrate(const Inputs& in, CanvasSurface* canvas) const;
    void storeCentreAndPrismatics(const Inputs& in, const Integral& sums);

    DesignParts& owner;
    // The stored curve rDisplacement was last summed from.
    Inputs summed;
    Readings readings;
};
