#pragma once

#include "core/DesignWrite.h"

#include "core/Int2Array.h"
#include "core/TableWrite.h"
#include "geometry/TweakBezierCurve.h"

#include <QList>
#include <QString>

// The seam-width tweak curve: a chain of cubic Bezier segments through
// whole-mm points (station from the bow, seam half-width) that replaces the
// parametric seam line while the tweak is in use.
//
// Point 0 is the bow end at station 0, the last point the stern end at the
// hull's length; the widest point sits at fixWideIndex, at the station of the
// greatest seam width with half that width. Points 1 and n-2 are the bow and
// stern near points. Stations strictly ascend.
//
// Control points are kept in CP_LXY_RXY (one row per anchor: left x, left y,
// right x, right y). The ends get knife handles along the chord to their
// neighbour; the inner points smooth handles; the widest point level ones.
//
// The design store is read through the owning design; without one, through
// the application's open design. Adding, moving and removing points and the
// proposal of initial points tell that design's update tracker ("twkSmWth").
class TwkSmWthBez : public TweakBezierCurve {
public:
    explicit TwkSmWthBez(DesignParts* owner = nullptr);
    ~TwkSmWthBez() override = default;
    // A copy is a curve to try a change on; no curve is overwritten whole,
    // so a design's points change only through the writers that ask for a
    // write.
    TwkSmWthBez(const TwkSmWthBez&) = default;
    TwkSmWthBez& operator=(const TwkSmWthBez&) = delete;

    // Inserts the point in station order and recomputes the control points;
    // its index, or -1 when the point cannot exist or its station is taken.
    virtual int addSmWthPoint(const DesignWrite& write, int x, int y);
    virtual int getChosenSmWthIndex();
    virtual int getChosenSmWthX();
    virtual int getChosenSmWthY();
    virtual int getSmWthX(int i);
    virtual int getSmWthY(int i);
    // Steps the chosen point within the bounds, only as far as the curve
    // keeps the plan's rules (no loop, none wider than the widest point, none
    // too close to the midline): a point with no room stays.
    virtual void chosenSmWth_WidthChange(const DesignWrite& write, int step, int minimum, int maximum);
    virtual void chosenSmWth_LocationChange(const DesignWrite& write, int step, int minimum, int maximum);
    virtual void constructor(const DesignWrite& write);
    // Five points on the untweaked seam line (fewer where the widest point
    // lies too close to an end to hold them all), refined where the curve
    // strays from it by 3 mm or more, then held under the greatest width as
    // the commit holds it. Only an empty curve is filled.
    virtual void initialValuesProposed(const DesignWrite& write);
    virtual bool isIndexFixed(int i);
    virtual bool isProposedLocationCrowdedTSW(int x);
    // Removes the chosen free point and commits the curve. The removal is
    // tried on a copy first; a removal that would leave a curve breaking a
    // rule of the plan is refused with the rule and its station, and the
    // curve is left whole. True when the point was removed.
    virtual bool removeChosenSmWthPoint(const DesignWrite& write);
    virtual void calcAllControlPointsSmoothKnife();
    // Half-width of the curve at the station, mm; -1 or 0 after a reported
    // failure.
    virtual double rY_AtPointX(int x);
    virtual void setChosenSmWthIndex(int i);
    virtual void smWthX_Change(const DesignWrite& write, int i, int delta);
    virtual void smWthY_Change(const DesignWrite& write, int i, int delta);
    virtual void setNearPointBoundaries();
    virtual bool isFixedPointsMatchFundamentals();
    // The first fixed point that does not stand where the design's seam puts
    // it, in a designer's words ("its widest point is 29 cm wide on each
    // side, where the design's seam is 30 cm wide on each side"); empty when
    // each does.
    virtual QString fixedPointsMisfit();

    // Why the point list (as read from a design file) cannot be used as it
    // stands, empty when it can: too few points, stations not strictly
    // ascending or outside the hull, or the end or widest point missing from
    // its station. fixWideIndex is not changed.
    virtual QString rsPointsFault();

    // The design's seam-width tweak points and their count, to read; they
    // change only through the functions that ask for a write, each of which
    // fails at once, changing nothing, when the write's command has ended.
    const Int2Array& seamWidthPoints() const { return bezXY_SmWth; }
    int seamWidthPointCount() const { return numTwkSmWthBez; }
    // Whether the points are the program's last proposal, untouched by the
    // designer; the points as they stand taken as that proposal.
    bool holdsItsProposal() const
    {
        return numTwkSmWthBez > 0 && proposal.uBound() >= 0 && bezXY_SmWth.rfSameAsAnother(proposal);
    }
    void keepAsProposal() { proposal = bezXY_SmWth; }
    TableWrite<Int2Array> seamWidthPoints(const DesignWrite& write) { return {bezXY_SmWth, write, pointsOf()}; }
    void setSeamWidthPointCount(const DesignWrite& write, int count)
    {
        write.mustWrite(pointsOf());
        numTwkSmWthBez = count;
    }

    int fixWideIndex = 0;
    // The points changed since the control points were last computed.
    bool needToRecalcCP_TSW = true;
    int npBowMaxX = 0;
    int npBowMinX = 0;
    int npSternMaxX = 0;
    int npSternMinX = 0;

    // Passes of the initial-point refinement at most; each adds one point.
    static constexpr int maxRefinementPasses = 200;
    // Least distance between two points, mm.
    static constexpr int crowdingDistance = 40;

protected:
    Int2Array& anchors() override { return bezXY_SmWth; }
    int& anchorCount() override { return numTwkSmWthBez; }
    bool& controlsStale() override { return needToRecalcCP_TSW; }
    int anchorX(int i) override { return getSmWthX(i); }
    int anchorY(int i) override { return getSmWthY(i); }
    void computeControls() override { calcAllControlPointsSmoothKnife(); }
    QList<int> fixedIndices() const override;
    void setFixedIndices(const QList<int>& indices) override { fixWideIndex = indices.value(0); }
    TweakFixedPoints::Tweak fixedPointsOf() const override { return TweakFixedPoints::Tweak::SeamWidth; }

private:
    Int2Array bezXY_SmWth;
    int numTwkSmWthBez = 0;

    bool isProposedXY_ConceivableTSW(int x, int y);
    // The part of the step, towards none, that leaves the chosen point where
    // the curve keeps the plan's rules; 0 when no part does.
    int wholeStep(const DesignWrite& write, int column, int step, int minimum, int maximum);
    void stepChosenWhole(const DesignWrite& write, int column, int step, int minimum, int maximum, const char* method);

    QString misfit();

    // The untweaked seam's half-width at the station, mm.
    double untweakedHalfWidth(int station) const;
};
