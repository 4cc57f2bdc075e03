#pragma once

#include "geometry/outline/HeldOutline.h"

#include <QString>

class DesignParts;
class cnIsotropic;
class Dou2Array;

// One cross section of the hull, at station iPoint.
//
// Coordinates are those of the right half: x the half-breadth from the
// centreline, y the height relative to the waterline (negative below), mm;
// areas mm², angles radians. The keel is a flat of half-width rMinHalfKeel at
// depth rDraft; the underwater quadrant is the rectangle beside it, out to
// rWatHalfWth and up to the waterline. The quadrant frame measures x from the
// outer edge of the keel flat. rArea and rWetSurOneSec cover both halves.
//
// A solve (UpdateProperties) reads the section's hex points, area, keel and
// angle limits from the design, finds the reference figures of the quadrant,
// classifies the bottom type and runs that type's solver, which writes the
// fitted arc (types 1-5, 7-11) or corner point (types 6, 12, 13, with
// rRadius -1), the water angle and the girth. Fields the current type does not
// write keep their earlier values: readers choose by iTypeBottom.
class CrossSection {
public:
    CrossSection() = default;
    // A section of the design at the station; the design supplies the curves
    // and the stored limits its solve reads.
    CrossSection(DesignParts* design, int station) : iPoint(station), design(design) {}
    virtual ~CrossSection() = default;

    // Legs, iso point, chord, angles and the three boundary areas of the
    // underwater quadrant.
    virtual void UnderwaterQuadAssignBasicProperties();
    // Makes the angle limits consistent with the quadrant and finds the
    // intersection point of the keel-angle and water-angle lines.
    virtual void GetIntersectionPoint();
    // A classifier that answers instead of storing; it also knows -4 (the
    // keel limit cuts the quadrant) and -5 (the water limit cuts it).
    virtual int iWhichBottom(double keelTest, double keelAngle, double waterAngle);
    // Hex points, area, keel half-width and angle limits from the design.
    virtual void UpdateHexPoints();
    // Shows the section's working values in one message box.
    virtual void DisplayParameters();
    // Re-solves the section for its station. Callers reset rActualWatAng and
    // rWetSurOneSec to -1 first.
    virtual void UpdateProperties();
    // Sets iTypeBottom from the required area and the reference areas.
    virtual void DetermineBottomType();

    // The bottom solvers, one per bottom type.
    virtual void Bot01LessSquare();
    virtual void Bot02SquareDiagonal();
    virtual void Bot03SlideDiagonalLess();
    virtual void Bot04DiagonalLeast();
    virtual void Bot05DiagonalLess();
    virtual void Bot06ExactDiagonal();
    virtual void Bot07DiagonalMore();
    virtual void Bot08DiagonalMost();
    virtual void Bot09SlideDiagonalMore();
    virtual void Bot10SquareDiagonal();
    virtual void Bot11LessSquare();
    virtual void Bot12Maximum();
    virtual void Bot13TooBig();

    // The underwater half outline: height at a half-breadth and half-breadth
    // at a height; -99999 where the outline has no point.
    virtual double rHullY_X(double x) const;
    virtual double rHullX_Y(double y) const;

    // The hull outline as points: the canvas form fills the canvas's list
    // (20 points for an arc), the list form fills the caller's list from the
    // keel point to the waterline point, n points for an arc.
    virtual void ProvideHullDrawArray(cnIsotropic& canvas) const;
    virtual void rtrnHullArray(Dou2Array& list, int n) const;

    // The semi-ellipse and Bezier decks, from the seam point to the
    // centreline point: functions, canvas forms (21 points) and list forms
    // (every row of the caller's list, the last the centreline point).
    virtual double rEllipseDeckY_X(double x) const;
    virtual double rEllipseDeckX_Y(double y) const;
    virtual double rBezierDeckY_X(double x) const;
    virtual double rBezierDeckX_Y(double y) const;
    virtual void ProvideDeckArrayEllipse(cnIsotropic& canvas) const;
    virtual void ProvideDeckArrayBezier(cnIsotropic& canvas) const;
    virtual void rtrnDeckArrayEllipse(Dou2Array& list) const;
    virtual void rtrnDeckArrayBezier(Dou2Array& list) const;

    // The arch deck: seam and crown fillets joined by an arch arc, or by a
    // straight flank when DeckPeak is 30 or more. Functions as above; the
    // canvas form writes 20 points (10 for the flank), the list form every
    // row of the caller's list (at least 8), the last the centreline point.
    virtual double rArchDeckY_X(double x) const;
    virtual double rArchDeckX_Y(double y) const;
    virtual void ProvideDeckArrayArch(cnIsotropic& canvas) const;
    virtual void rtrnDeckArrayArch(Dou2Array& list) const;

    // Bezier and straight sides, start point to seam point: functions (-99999 where no point), canvas and list forms.
    virtual double rBezierSideY_X(double x) const;
    virtual double rBezierSideX_Y(double y) const;
    virtual void ProvideSideArrayBezier(cnIsotropic& canvas) const;
    virtual void rtrnSideArrayBezier(Dou2Array& list) const;
    virtual double rStraightSideY_X(double x) const;
    virtual double rStraightSideX_Y(double y) const;
    virtual void ProvideSideArrayStraight(cnIsotropic& canvas) const;
    virtual void rtrnSideArrayStraight(Dou2Array& list) const;

    // Hollow and sponson sides (two cubics through a third point): functions, canvas forms (20 points), list forms.
    virtual double rHollowSideY_X(double x) const;
    virtual double rHollowSideX_Y(double y) const;
    virtual void ProvideSideArrayHollow(cnIsotropic& canvas) const;
    virtual void rtrnSideArrayHollow(Dou2Array& list) const;
    virtual double rSponsonSideY_X(double x) const;
    virtual double rSponsonSideX_Y(double y) const;
    virtual void ProvideSideArraySponson(cnIsotropic& canvas) const;
    virtual void rtrnSideArraySponson(Dou2Array& list) const;

    // The side and deck families the design chooses (design store 36 and 40),
    // behind one name each; a family code outside the table gives -99999,
    // reported once. The joined pair answers from the underwater hull strictly
    // inside the waterline half-breadth or below the waterline, from the side
    // elsewhere.
    virtual double rChosenDeckY_X(double x) const;
    virtual double rChosenDeckX_Y(double y) const;
    virtual double rChosenSideY_X(double x) const;
    virtual double rChosenSideX_Y(double y) const;
    virtual double rChosenSideHullY_X(double x) const;
    virtual double rChosenSideHullX_Y(double y) const;

    // Canvas forms of the seam line (2 points), the skeleton through the hex
    // points (5 points) and the whole half outline from the keel point to the
    // deck's centreline point: hull, side and deck parts joined as their
    // canvas forms give them; an unknown family adds no part.
    virtual void ProvideSeamArray(cnIsotropic& canvas) const;
    virtual void ProvideHexArray(cnIsotropic& canvas) const;
    virtual void ProvideTotalArray(int sideType, int deckType, cnIsotropic& canvas) const;

    // The design this section reads its family choices from; sections of a
    // group know theirs, others read the open design.
    void attachDesign(DesignParts* owner) { design = owner; }
    // A value of the design store of that design; a held section's outline
    // (HeldOutline) reads each value once. Inline: an outline reads its
    // family and length at every height of a station polygon.
    int storeValue(int index) const
    {
        return HeldOutline::storeValue(*this, index, [this, index] { return storedInDesign(index); });
    }
    // True at station 0 and at the station of the hull's length.
    bool atTip() const;

    // Steps 2 to 5 of UpdateProperties: everything after the hex points, on
    // the dimensions, area, keel and limits the section holds now.
    void SolveFromHexPoints();
    // The 25-line text DisplayParameters shows.
    QString rsParameterText() const;

    // Deck height at the centreline and seam height above the waterline, keel
    // depth below it (negative where the keel lies above it), mm.
    double rDeckHt = 0.0;
    double rSeamHt = 0.0;
    double rDraft = 0.0;
    // Half-breadths at the seam and at the waterline, mm.
    double rSeamHalfWth = 0.0;
    double rWatHalfWth = 0.0;
    // 3: the keel leg is at least as long as the water leg; 4: it is shorter.
    int iTypeIntersection = 0;
    double Y_ip = 0.0;
    // The iso point, quadrant frame.
    double X_sp = 0.0;
    double Y_sp = 0.0;
    // The quadrant figures; -1 (rIsoAngle 0) while not computed.
    double rQuadChord = 0.0;
    double rQuadAngle = 0.0;
    double rQuadArea = 0.0;
    double rQuadDiaArcArea = 0.0;
    double rQuadIsoArcArea = 0.0;
    double rIsoAngle = 0.0;
    double rQuadNearCorner = 0.0;
    // Required underwater area of the whole section, mm².
    double rArea = 0.0;
    // 0 no area, -1 and -2 the keel flat alone, 1 to 13 the hull figures.
    int iTypeBottom = 0;
    // Station, mm from the bow.
    int iPoint = 0;
    double rMinHalfKeel = 0.0;
    // Keel angle limit from the vertical, water angle limit from the
    // horizontal; 1.570796326794897 means no limit.
    double rMaxKeelAng = 0.0;
    double rMaxWatAng = 0.0;
    // Angle of the solved hull at the waterline, from the horizontal, and the
    // wetted girth of both halves, mm; -1 while not solved.
    double rActualWatAng = 0.0;
    double rWetSurOneSec = 0.0;
    // The intersection point, quadrant frame.
    double X_ip = 0.0;
    double rQuadFarCorner = 0.0;
    // Corner point of a straight-line outline (types 6, 12, 13).
    double xFirst = 0.0;
    double yFirst = 0.0;
    // The fitted arc: centre, radius (-1 for the straight-line outlines) and
    // the angles it sweeps counterclockwise from angStart to angEnd.
    double xCenter = 0.0;
    double yCenter = 0.0;
    double rRadius = 0.0;
    double angStart = 0.0;
    double angEnd = 0.0;

    // Set by the last solve when its solver could not settle or fit its arc
    // and wrote its best estimate instead; sSolveNote then says why (empty
    // where the trouble has no message of its own).
    bool fUnsettled = false;
    QString sSolveNote;

private:
    // The value as the design store holds it now.
    int storedInDesign(int index) const;

    DesignParts* design = nullptr;

    // Its key names every field of the section, this one too.
    friend class StationPolygonCache;
    // A kept solve's outcome taken keeps the section's own design.
    friend class SectionSolveMemo;
};
