#pragma once

#include "geometry/BezierStartEndY0.h"
#include "geometry/TwkRckBez.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CanvasSurface;
class Kayak;
class cnGraph;
class cnIsotropic;

// The profile of the design: the keel line (rocker) with its straight tangent
// ends and above-water end curves, the seam height, the deck line (the Bezier
// deck line and the older point-to-point deck model), the lateral plane, and
// their drawings on plain and equal-scale canvases.
//
// Stations are mm from the bow; a draft is mm below the waterline (negative
// above it); seam and deck heights are mm above the waterline. Every value
// comes from the owning design's store at the moment of the call. The only
// thing kept between calls is the pair of rocker start steps, a cache of a
// search over the rocker's inputs.
//
// Plain-canvas drawings place the waterline at a percentage p of the canvas
// height above its bottom edge and fit the profile (deepest draft to highest
// deck) into the canvas; the bow is on the left edge.
class Sideview {
public:
    // The deck line holds at most 30 points, two of them its end anchors.
    static constexpr int mostDeckPoints = 28;

    explicit Sideview(Kayak& owner);
    virtual ~Sideview() = default;
    Sideview(const Sideview&) = delete;
    Sideview& operator=(const Sideview&) = delete;

    // Does nothing; true.
    virtual bool _Untitled_Action();

    // Draft at the station: the rocker tweak curve's while the tweak is in
    // use, else the untweaked rocker's. 0 after a reported failure.
    virtual double rDraftAtPoint(int station);
    // The untweaked rocker's draft. 0 after a reported failure.
    virtual double rDraftAtPointOrig(int station);
    // Finds the two rocker start steps (1 to 98) when either is -1 or when
    // an input of the search changed since they were found.
    virtual void DetermineStartEndAngleRocker();

    // Seam height at the station, mm above the waterline.
    virtual double rSeamHeightAtPoint(int station);

    // Area of the lateral plane and its centre, then marks them current.
    virtual void CalcLateralPlane();

    // The seam line, 100 arc steps per half.
    virtual void DrawSideSeamline(CanvasSurface& canvas, const QColor& colour, int waterlinePercent);
    virtual void DrawSideSeamIso(cnIsotropic& canvas, const QColor& colour);

    // The untweaked rocker, walked by its arc parameters.
    virtual void drawRockerCanvasOrig(CanvasSurface& canvas, const QColor& colour, int waterlinePercent);
    virtual void drawRockerIsoOrig(cnIsotropic& canvas, const QColor& colour);
    // The rocker in force, sampled every 10 mm through rDraftAtPoint, across
    // the middle of the canvas.
    virtual void SlowDrawRocker(CanvasSurface& canvas, const QColor& colour);

    // The rocker in force: the tweak drawing while the tweak is in use, else
    // the untweaked one.
    virtual void drawRockerCanvas(CanvasSurface& canvas, const QColor& colour, int waterlinePercent);
    virtual void drawRockerIso(cnIsotropic& canvas, const QColor& colour);
    // Deck, seam and rocker at once. The plain one draws the older deck
    // model, the equal-scale one the Bezier deck line.
    virtual void DrawSideview(CanvasSurface& canvas, const QColor& deckColour, const QColor& seamColour,
                              const QColor& rockerColour);
    virtual void DrawSideIso(cnIsotropic& canvas, const QColor& deckColour, const QColor& seamColour,
                             const QColor& rockerColour);

    // Height of the older point-to-point deck line at the station, from the
    // current deck points and the deck softness of an older design file.
    // Throws CheckedFailure when the deck points fail rsProDeckPointsFault.
    virtual double rDeckHeightAtPointPro(int station);
    // Why the current deck points cannot carry the older deck model (empty
    // when they can): too many points, a station outside the hull, or
    // stations that go backwards. The older-file readers refuse such a file.
    virtual QString rsProDeckPointsFault();
    // The older deck line: from the current deck points on a plain canvas,
    // from the deck points as read from the older file on an equal-scale one.
    virtual void DrawDeckPro(CanvasSurface& canvas, const QColor& colour, int waterlinePercent);
    virtual void DrawDeckIsoPro(cnIsotropic& canvas, const QColor& colour);

    // The greatest height among the deck line's points into iHighestDeck,
    // marked current. A deck line without points changes nothing.
    virtual void HighestDeckDetermineFast();
    // The station between a and b where the deck line has the height h;
    // -99999 when h lies outside the heights at a and b.
    virtual double rDeckLocOfHt_1LocA2LocB3Ht(double a, double b, double h);

    // The Bezier deck line: its height at a station, its rebuild from the
    // design's deck points, its highest point and its drawing.
    //
    // Deck height at the station, mm above the waterline. Station 0 and the
    // length answer 10 mm above their seam heights. An empty deck line or a
    // station outside the hull is reported and gives -1; any other failure is
    // reported and gives 0. Where a segment's control points lie beyond its
    // ends, the answer is still the height where the curve itself reaches
    // the station. The control points are read as they stand.
    virtual double rBezDeckHeightAtPoint(int station);
    // Repairs the design's deck points in place (height cap, one point in
    // each 50 mm end zone, 20 mm spacing, at most 28 points), then rebuilds
    // the deck line from them between the bow end (0, seam height at the
    // bow) and the stern end (length, seam height at the stern), with its
    // limits and smooth control points.
    virtual void BezDeckUpdate();
    // The deck line's highest height, rounded up, into iHighestDeck, marked
    // current. When the deck line cannot be evaluated it is reported once and
    // the highest deck is left marked stale.
    virtual void HighestDeckDetermine();
    // Moves the deck line's stern part to a new hull length and hands the
    // deck points back to the design.
    virtual void DeckProfileDealWithLengthChange();
    // The deck line in the colour, through its smooth control points; the
    // canvas keeps the colour.
    virtual void BezDrawDeckIso(cnIsotropic& canvas, const QColor& colour);
    // The deck line in the canvas's colour, through the control points as
    // they stand: 30 pieces per segment.
    virtual void BezDrawCurveNoSlopeIso(cnIsotropic& canvas);
    // A square at every interior point, a red star at the chosen point.
    virtual void BezDeckSquaresAtPoints(cnIsotropic& canvas, const QColor& colour);
    // The deck line on a plain canvas with the plain-canvas mapping, through
    // its smooth control points; leaves the pen black.
    virtual void BezDrawDeckGenericCanvas(CanvasSurface& canvas, const QColor& colour, int waterlinePercent);
    virtual void BezDrawCurveNoSlopeGenericCanvas(CanvasSurface& canvas, int waterlinePercent);
    // The control polygon: chords, base line and control handles.
    virtual void BezDeckDrawStraight(cnIsotropic& canvas);
    // The deck line in the canvas's colour and, on the graph, the angle of
    // its slope from bow to stern with a red zero line.
    virtual void BezDrawCurve(cnIsotropic& canvas, cnGraph& graph);

    // The rocker tweak: whether it is in use, its draft and its drawings.
    virtual bool isTweakActive();
    virtual double rDraftAtPointTweak(int station);
    virtual void drawRockerCanvasTweak(CanvasSurface& canvas, const QColor& colour, int waterlinePercent);
    virtual void drawRockerIsoTweak(cnIsotropic& canvas, const QColor& colour);
    virtual void bezDrawTwkRocker(cnIsotropic& canvas, const QColor& colour);
    // A red star at the chosen point, a 7-pixel dot at the entry, low and
    // leave points and a square at every other interior point.
    virtual void bezTwkRockSquaresAtPoints(cnIsotropic& canvas, const QColor& colour);
    // A 5-pixel dot at both control points of every point.
    virtual void bezTwkRockCircleAtControlPoints(cnIsotropic& canvas, const QColor& colour);
    // Commits the rocker tweak: repairs and checks the points and writes their
    // count. A curve that breaks a rule is kept but switched off, and the
    // rule and its station are shown. Points the repairs moved mark the
    // sections stale.
    virtual void rockerProfileTransferToNowCore();
    virtual void syncTwkRockWithKayakCore();
    // The bow and stern bulge repairs, then the waterline and low-point one.
    virtual void enforceReasonableTweakRock();
    // Where the tweak curve's end segment runs backwards along the hull,
    // nudges the free points next to that end 1 mm per pass (the near point
    // aft or forward and up, the second near point down) until the segment
    // runs forward, every move has reached its limit, or 51 passes have run.
    virtual void enforceBowBulge();
    virtual void enforceSternBulge();
    // Lifts free points 1 mm per pass until the overhangs keep at or above
    // the waterline and the stretch between entry and leave no deeper than
    // the greatest draft; at most 71 passes for each of the three ranges.
    virtual void enforceAboveWaterlineAndLowPoint();
    // Whether the tweak curve breaks a rule of the profile; a check that
    // cannot be completed counts as broken. Beeps once when broken.
    virtual bool isRuleViolationTweakRock();
    // Switches the rocker tweak on or off and marks the sections stale.
    virtual void setTweakActive(bool on);

    // A rocker tangent end gives way to its arc where the arc becomes flatter
    // than this percentage of the overhang's slope.
    int iPercentHtEnd = 50;
    // Least chord of a tangent end, mm.
    int iStopDistance = 10;
    // The rocker's start steps (steps of pi/200 along each arc); -1 means
    // not determined yet.
    int iStartBowMultiplyDelta = -1;
    int iStartSternMultiplyDelta = -1;
    // Height of the deck line's highest point, mm.
    int iHighestDeck = 0;
    // Centre of the lateral plane, mm from the bow, and its area, mm².
    int iCenterLateralArea = 0;
    double rLateralPlaneArea = 0.0;

    std::unique_ptr<BezierStartEndY0> deckBL;
    std::unique_ptr<TwkRckBez> rockerTwk;

private:
    struct Rocker;
    struct TangentEnds;
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };
    struct Segment {
        Point E1;
        Point C1;
        Point C2;
        Point E2;
    };
    using SearchKey = std::array<int, 13>;
    // Receives one line of a profile drawing between two points.
    using LineSink = std::function<void(double, double, double, double)>;

    int stored(int index) const;
    Rocker readRocker() const;
    SearchKey searchKey(const Rocker& r) const;
    int startStep(const Rocker& r, int runBase, int stationFactor, int valueFactor, int endHeight,
                  int overhang) const;
    TangentEnds tangentEnds(const Rocker& r) const;
    static Segment bowEndCurve(const Rocker& r, const TangentEnds& ends);
    static Segment sternEndCurve(const Rocker& r, const TangentEnds& ends);
    double draftOnArc(const Rocker& r, bool bowArc, double startParameter, int station) const;
    // Walks the untweaked rocker as lines in (station, draft).
    void walkRocker(const LineSink& line);
    // Walks the rocker tweak curve as lines in (station, height).
    void walkTweakRocker(const LineSink& line);
    // One end's bulge repair; the stern's when stern is true.
    void enforceEndBulge(bool stern);
    // Whether the tweak curve's indices and tables agree, so that the repairs
    // can read every point they name.
    bool isTweakCurveWhole() const;
    // Lifts the free ends of the first segment of first..last that sags
    // below the floor, pass by pass.
    void liftSegmentsAbove(int first, int last, double floor);
    // The seam line as lines between (station, end height, offset) points.
    using SeamSink = std::function<void(double, int, double, double, int, double)>;
    void walkSeam(const SeamSink& line) const;
    // The deck height at the station; throws DeckRefusal or a std::exception
    // instead of reporting.
    struct DeckRefusal;
    double deckHeightAt(int station) const;
    // Walks the deck line's segments as 30 straight pieces each, through the
    // control points as they stand.
    void walkDeck(const LineSink& line) const;
    // The plain-canvas scale shared by every plain profile drawing.
    double plainScale(const CanvasSurface& canvas, int length, int maxDraft) const;

    Kayak& owner;
    // The inputs of the search that found the current start steps.
    std::optional<SearchKey> searchedFor;
};
