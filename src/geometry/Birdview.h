#pragma once

#include "core/DesignWrite.h"

#include "geometry/QuarterArcReadings.h"
#include "geometry/TwkSmWthBez.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

class CanvasSurface;
class DesignParts;
class Str1Int1Array;
class cnIsotropic;

// The plan view of the open design: the seam line and the waterline as half
// widths along the hull (stations in mm from the bow, half widths in mm from
// the centreline), each built from two quarter arcs joined at the station of
// its greatest width; the waterplane, the half angles of entry and exit, the
// plan drawings and the rule that keeps the waterline inside the seam line.
//
// Every operation reads the design store afresh when it starts, so a value a
// window has just written counts at the next call without any invalidation;
// the half widths kept between calls are held with the inputs they came from.
class Birdview {
public:
    explicit Birdview(DesignParts& owner);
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
    virtual void PreventSeamWaterOverlap(const DesignWrite& write);
    // What the rule did: whether the waterline now lies inside the seam line,
    // and what it tells the designer (empty when the waterline already lay
    // inside).
    struct SeamWaterOutcome {
        bool inside = true;
        QString message;
        // Where the waterline still stands outside, as the design is judged
        // by it: the station, the overshoot and what stopped the narrowing.
        QString refusal;
    };
    // The same rule, giving its outcome instead of showing its message.
    SeamWaterOutcome KeepWaterlineInsideSeam(const DesignWrite& write);
    // Commits the seam-width tweak's points to the "now" copy.
    virtual void seamProfileTransferToNowCore(const DesignWrite& write);
    // The untweaked seam in world mm, whatever the tweak state.
    virtual void drawBirdSeamIsoOrig(cnIsotropic& canvas, const QColor& curve, const QColor& ends);
    // True while the seam-width tweak is in use (twkSmWthInUse is 1).
    virtual bool isTweakSmWthActive();
    // Whether stations may read the seam and waterline widths side by side:
    // not while the seam-width tweak, whose readings change what every
    // station reads, is in use; false, telling nothing, where the store
    // cannot say.
    bool readsStationsSideBySide() const;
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

    // The seam-width tweak curve on an equal-scale canvas, on both sides of
    // the centreline, in the curve colour (left set); the second colour is
    // not used.
    virtual void bezDrawSmTwk(cnIsotropic& canvas, const QColor& curve, const QColor& second);
    // A red star at the chosen point, a hollow square at every inner point
    // and a dot at the widest point, on the +y side only.
    virtual void bezSmTwkSquaresAtPoints(cnIsotropic& canvas, const QColor& mark);
    // A small dot at every control point as it stands, on the +y side only.
    virtual void bezSmTwkCircleAtControlPoints(cnIsotropic& canvas, const QColor& mark);
    // The repair before the rule check: enforceLessThanMaxSeamWidth.
    virtual void enforceReasonableSmWthTwk(const DesignWrite& write);
    // Lowers the free points of every segment that rises more than 0.1 mm
    // above half the greatest seam width, at most 71 passes.
    virtual void enforceLessThanMaxSeamWidth(const DesignWrite& write);
    // Whether the tweak curve loops back, bulges past the widest point or
    // comes too close to the centreline; shows the first broken rule with its
    // station and sets fRuleViolation. A check that cannot be completed
    // counts as broken.
    virtual bool isRuleViolationSmWthTwk();
    // Switches the seam-width tweak on or off and marks the sections stale.
    virtual void setTweakSmWthActive(const DesignWrite& write, bool on);

    // The rule checks of a seam-width tweak curve, for the curve in force or
    // for a trial copy of it.
    static constexpr int noSmWthRuleBroken = 0;
    static constexpr int smWthLoop = 1;
    static constexpr int smWthWide = 2;
    static constexpr int smWthMidline = 3;
    static constexpr int smWthCheckFailed = -1;
    // The first rule the curve breaks, from the bow, and the station of the
    // offending sample; smWthCheckFailed (after its report) when the check
    // could not be completed.
    int smWthRuleBroken(TwkSmWthBez& curve, double& station);
    // The repair of enforceLessThanMaxSeamWidth on any curve; throws on a
    // failure.
    void lowerSeamTweakUnderMaxWidth(const DesignWrite& write, TwkSmWthBez& curve);
    // The message of a broken rule, followed by its station when shown.
    static QString rsSmWthRuleText(int code);
    // A broken rule in words, for a refused edit.
    static QString rsSmWthRuleReason(int code);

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
    // Set by the last rule check of the seam-width tweak when it found a
    // broken rule.
    bool fRuleViolation = false;

    // Holds the records of the plan curves' readings in `records`.
    void lendReadingRecordsTo(ReadingRecords& records) const;

private:
    // The least width the waterline rule narrows to, and whether the hull's
    // greatest section area (rather than the keel flat) sets it.
    struct WaterlineFloor {
        int width;
        bool byArea;
    };
    static WaterlineFloor waterlineFloor(const Str1Int1Array& store);
    struct Line;
    // What a plan curve's two quarter arcs gave.
    struct LineReadings {
        QuarterArcReadings bow;
        QuarterArcReadings stern;
    };
    Line waterline() const;
    Line seamLine() const;
    static double halfWidth(const Line& line, LineReadings& readings, int station);
    void drawIso(cnIsotropic& canvas, const Line& line, const QColor& curve, const QColor& ends);
    void drawFitted(CanvasSurface& canvas, const Line& line, const QColor& curve, const QColor& ends);
    int searchDistance(int end, int grid, int gridExtreme, int keel, bool bow);
    QString halfAngleText(int station, int distance, int keel);
    // The plain-canvas scale of the plan drawings, pixels per mm.
    double plainScale(const CanvasSurface& canvas) const;

    DesignParts& owner;
    LineReadings seamReadings;
    LineReadings waterlineReadings;
};
