#pragma once

#include "geometry/TwkSmWthBez.h"

#include <QColor>
#include <QString>

#include <memory>

class CanvasSurface;
class Kayak;
class cnIsotropic;

// The plan view of the open design: the seam line and the waterline as half
// widths along the hull (stations in mm from the bow, half widths in mm from
// the centreline), each built from two quarter arcs joined at the station of
// its greatest width; the waterplane, the half angles of entry and exit, the
// plan drawings and the rule that keeps the waterline inside the seam line.
//
// Every operation reads the design store afresh when it starts and keeps
// nothing between calls, so a value a window has just written counts at the
// next call without any invalidation.
class Birdview {
public:
    explicit Birdview(Kayak& owner);
    virtual ~Birdview() = default;

    // The seam's half width as the design uses it: the tweak curve's while the
    // seam-width tweak is in use, else the quarter arcs'.
    virtual double rSeamWidthHalfAtPoint(int station);
    // The seam drawn fitted to a plain canvas (the tweak curve while in use).
    virtual void drawBirdSeamCanvas(CanvasSurface& canvas, const QColor& curve, const QColor& ends);
    // The waterline drawn fitted to a plain canvas, at the seam's scale.
    virtual void DrawBirdWaterline(CanvasSurface& canvas, const QColor& curve, const QColor& ends);
    // The waterline's half width: 0 outside Enter..Leave, MinKeelHalf at its
    // two ends.
    virtual double rWatWthHalfAtPoint(int station);
    // Both curves on one plain canvas.
    virtual void DrawBirdview(CanvasSurface& canvas, const QColor& seam, const QColor& waterline,
                              const QColor& seamEnds, const QColor& waterlineEnds);
    // Waterplane area and centre of flotation; marks them current.
    virtual void CalcWaterplane();
    // The half angles of entry and exit (searching their distances first while
    // fAutoBowSternAngle is set); marks them current.
    virtual void HalfAngleAutoCalc();
    // The seam in world mm on an equal-scale canvas (the tweak curve while in use).
    virtual void DrawBirdSeamIso(cnIsotropic& canvas, const QColor& curve, const QColor& ends);
    // The waterline in world mm on an equal-scale canvas.
    virtual void DrawBirdWaterIso(cnIsotropic& canvas, const QColor& curve, const QColor& ends);
    // Narrows WtrLnMaxWth until the waterline lies inside the seam at every
    // section, or until narrowing no longer helps.
    virtual void PreventSeamWaterOverlap();
    // Commits the seam-width tweak's points to the "now" copy.
    virtual void seamProfileTransferToNowCore();
    // The untweaked seam in world mm, whatever the tweak state.
    virtual void drawBirdSeamIsoOrig(cnIsotropic& canvas, const QColor& curve, const QColor& ends);
    // True while the seam-width tweak is in use (twkSmWthInUse is 1).
    virtual bool isTweakSmWthActive();
    // The tweak curve's seam in world mm.
    virtual void drawBirdSeamIsoTweak(cnIsotropic& canvas, const QColor& curve, const QColor& ends);
    // The untweaked seam fitted to a plain canvas.
    virtual void drawBirdSeamCanvasOrig(CanvasSurface& canvas, const QColor& curve, const QColor& ends);
    // The tweak curve's seam fitted to a plain canvas.
    virtual void drawBirdSeamCanvasTweak(CanvasSurface& canvas, const QColor& curve, const QColor& ends);
    // The seam's half width from the quarter arcs, whatever the tweak state.
    virtual double rSeamWidthHalfAtPointOrig(int station);
    // The seam's half width from the tweak curve, whatever the tweak state.
    virtual double rSeamWidthHalfAtPointTweak(int station);
    // The width when even, else the next higher integer.
    virtual int iMustHaveEvenMaxSeamWidth(int width);

    // What a half angle shows when no distance gives one.
    static const QString sAngleUnavailable;

    // How far aft of the entry (bow) and forward of the exit (stern) the
    // waterline half-width is taken for the half angles, mm.
    int iBowDistHalfAng = 1000;
    int iSternDistHalfAng = 1000;
    // Waterplane area, both sides, mm².
    double rWaterPlaneArea = 0.0;
    // Centre of flotation, mm from the bow.
    int iLongCenterFloat = 0;
    // When set, HalfAngleAutoCalc chooses both distances itself.
    bool fAutoBowSternAngle = true;
    // The half angles in degrees, one decimal ("0.0"), or sAngleUnavailable.
    QString sHalfAngleEntry;
    QString sHalfAngleExit;
    std::unique_ptr<TwkSmWthBez> smWthTwk;

private:
    struct Line;
    Line waterline() const;
    Line seamLine() const;
    double halfWidth(const Line& line, int station) const;
    void drawIso(cnIsotropic& canvas, const Line& line, const QColor& curve, const QColor& ends);
    void drawFitted(CanvasSurface& canvas, const Line& line, const QColor& curve, const QColor& ends);
    int searchDistance(int end, int grid, int gridExtreme, int keel, bool bow);
    QString halfAngleText(int station, int distance, int keel);

    Kayak& owner;
};
