#pragma once

#include "core/DesignWrite.h"

#include "geometry/BezierStartEndY0.h"
#include "geometry/QuarterArcReadings.h"
#include "geometry/TwkRckBez.h"

#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CanvasSurface;
class DesignParts;
class cnGraph;
class cnIsotropic;

// The profile of the design: the keel line (rocker) with its straight tangent
// ends and above-water end curves, the seam height, the deck line (the Bezier
// deck line and the older point-to-point deck model), the lateral plane, and
// their drawings on plain and equal-scale canvases.
//
// Stations are mm from the bow; a draft is mm below the waterline (negative
// above it); seam and deck heights are mm above the waterline. Every value
// comes from the owning design's store at the moment of the call. What is
// kept between calls is held with the inputs it came from: the pair of
// rocker start steps, the rocker's tangent ends and the readings of the
// rocker's and the seam's quarter arcs.
//
// Plain-canvas drawings place the waterline at a percentage p of the canvas
// height above its bottom edge and fit the profile (deepest draft to highest
// deck) into the canvas; the bow is on the left edge.
class Sideview {
public:
    // The deck line holds at most 30 points, two of them its end anchors.
    static constexpr int mostDeckPoints = 28;
    // No deck point stands higher than this many times the bow seam height.
    static constexpr int deckHeightCap = 3;
    // A design keeps one deck point within this many mm of each end.
    static constexpr int deckEndZone = 50;

    explicit Sideview(DesignParts& owner);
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

    // Readies the profile's readings at stations for a pass whose stations
    // read them side by side: the rocker's start steps and tangent ends are
    // found now, on the calling thread, so that a station's reading only
    // reads them. False, telling nothing, where a reading still changes
    // what every station reads (the rocker tweak's last lookup) or where
    // they cannot be found now: such a pass reads its stations in turn.
    bool readyStationReadings();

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
    // each 50 mm end zone, 20 mm spacing, at most 28 points, each at least
    // 10 mm above the seam line as AssureAboveSeam keeps it), then rebuilds
    // the deck line from them between the bow end (0, seam height at the
    // bow) and the stern end (length, seam height at the stern), with its
    // limits and smooth control points.
    virtual void BezDeckUpdate(const DesignWrite& write);
    // The deck line rebuilt from the design's deck points as they stand, with
    // its limits and smooth control points; the design is left as it is.
    virtual void DeckLineFromDesign();
    // The deck line's highest height, rounded up, into iHighestDeck, marked
    // current. When the deck line cannot be evaluated it is reported once and
    // the highest deck is left marked stale.
    virtual void HighestDeckDetermine();
    // Moves the deck line's stern part to a new hull length and hands the
    // deck points back to the design.
    virtual void DeckProfileDealWithLengthChange(const DesignWrite& write);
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
    virtual void rockerProfileTransferToNowCore(const DesignWrite& write);
    virtual void syncTwkRockWithKayakCore();
    // The bow and stern bulge repairs, then the waterline and low-point one.
    virtual void enforceReasonableTweakRock(const DesignWrite& write);
    // Those repairs run again until a run moves nothing more (at most 64
    // runs), so a commit after them finds nothing to repair; whether they
    // moved a point.
    bool settleReasonableTweakRock(const DesignWrite& write);
    // Where the tweak curve's end segment runs backwards along the hull,
    // nudges the free points next to that end 1 mm per pass (the near point
    // aft or forward and up, the second near point down) until the segment
    // runs forward, every move has reached its limit, or 51 passes have run.
    virtual void enforceBowBulge(const DesignWrite& write);
    virtual void enforceSternBulge(const DesignWrite& write);
    // Lifts free points 1 mm per pass until the overhangs keep at or above
    // the waterline and the stretch between entry and leave no deeper than
    // the greatest draft; at most 71 passes for each of the three ranges.
    virtual void enforceAboveWaterlineAndLowPoint(const DesignWrite& write);
    // Whether the tweak curve breaks a rule of the profile; a check that
    // cannot be completed counts as broken. Beeps once when broken.
    virtual bool isRuleViolationTweakRock();
    // The same check, with no beep: whether the rocker tweak's curve breaks
    // a rule of the profile.
    bool tweakRockBreaksARule();
    // Switches the rocker tweak on or off and marks the sections stale.
    virtual void setTweakActive(const DesignWrite& write, bool on);

    // The deck line's repair, in place: first the steep segments that fold
    // back on themselves are flattened 1 mm per pass, from the bow; then the
    // deck is raised 1 mm at a time wherever it does not stand more than
    // 10 mm above the seam between the near-end ranges (on a 50 mm grid,
    // then at every millimetre). The two phases run again until a round of
    // them moves nothing (at most 20 rounds), so that a repaired deck needs
    // no repair; last the highest deck point is recomputed. The end points
    // never move. A phase that cannot finish (1000 passes or raises, or a
    // pass that moves nothing) ends the repair, the line left as it stopped.
    // False when the repair ended so, or when its rounds ran out before one
    // moved nothing. It shows no box: every caller runs it inside a command,
    // whose repair step tells of a deck the repair cannot settle.
    virtual bool EnforceReasonableDeckLine();
    // The rules every kept deck meets, on the deck line in place: no point
    // beyond the stern, the points kept apart, then the repair above, whose
    // verdict it gives. An edit's repair, the hand-over on leaving the
    // profile and a design entering run these same rules, so none of them
    // moves a deck another left.
    virtual bool RepairDeckLine();
    // What KeepDeckRepaired did with the design's deck.
    enum class DeckKept {
        // The repair found nothing to do, or there is no deck.
        AsItWas,
        // The repair moved a point, and the design took the repaired deck.
        Repaired,
        // The repair could not settle the deck: the design keeps its deck,
        // which the line shows again.
        Unsettled,
        // The repair raised a point past the bow seam's cap on deck points,
        // which the reading takes back: the design keeps its deck, which the
        // line shows again.
        BeyondTheCap,
    };
    // The design's deck as that repair leaves it: the deck line rebuilt from
    // the design's deck points (the chosen point stays chosen), repaired, and
    // handed back to the design only when the repair settled and moved a
    // point.
    virtual DeckKept KeepDeckRepaired(const DesignWrite& write);

    // The higher and the lower of the two end seam heights.
    virtual int HighestSeam();
    virtual int BowSternLowestHt();
    // The greatest lowest seam height the end seams allow (the lower end
    // seam less 10 mm); a stored lowest seam above it is lowered to it,
    // stored and announced. The maximum.
    virtual int TellLowSeamToGetLower(const DesignWrite& write);
    // Every deck point of the design core below the seam mark of its
    // station (the seam height there, whole mm, plus 10) is raised to it;
    // AssureAboveSeam does it for one row.
    virtual void MakeSureAllDeckAboveSeam(const DesignWrite& write);
    virtual void AssureAboveSeam(const DesignWrite& write, int row);
    // The row of the design core's deck points standing at the station,
    // the first of several; -1 when none does.
    virtual int PreExistDeckValue(int station);

    // The profile's stations put back in order, Length > Leave > station of
    // the greatest draft > Enter, each out-of-order one moved to 50 mm
    // before its neighbour, and the lowest seam's station before the stern;
    // the corrections are stored and announced. The rocker's start steps
    // are found anew.
    virtual void KeepOrderSensible(const DesignWrite& write);
    // A new hull length: the deck points within 10 mm of the new stern and
    // beyond are dropped (their count and the deck line follow), the length
    // is stored and announced, and the values that follow the length are
    // derived anew.
    virtual void DealWithLengthChange(const DesignWrite& write, int newLength);

    // The lower-limit line of a dragged deck point, from its two neighbours:
    // a stretch from the left neighbour + noCrowd to the right neighbour -
    // noCrowd and, at its ends and middle, the least heights (the seam
    // height there plus 10, rounded up). The near-end points get none: the
    // last line stays.
    virtual void DetermineBezDownLimit(int index);
    // The proposed height raised to the lower-limit line at the station.
    virtual int EnforceBezDownLimit(int x, int y);
    int BezLimitDownRtX = 0;
    int BezLimitDownLtX = 0;
    int BezLimitDownMidX = 0;
    int BezLimitDownMidY = 0;
    int BezLimitDownRtY = 0;
    int BezLimitDownLtY = 0;

    // The stations the deck point at the index may take: the first and last
    // deck points keep to their near-end ranges, the others keep noCrowd
    // from their neighbours (the second and second-last from the farthest
    // station of the near-end point). The last deck point's rule comes
    // before the second's.
    struct StationRange {
        int lower = 0;
        int upper = 0;
        // Of an empty range, the lower station holds (the last and
        // second-last deck points), else the upper.
        bool lowerWins = false;
    };
    virtual StationRange rDeckPointRange(int index);
    // The chosen deck point clamped into its range.
    virtual void LimitBezX_Rules(int index);
    // The least height the deck point at the index may take where it stands,
    // as reading keeps it: 10 mm above the seam there (whole mm) and, for the
    // first and last deck points, 10 mm above the seam at their end.
    virtual int rDeckPointFloor(int index);
    // True when reading the deck line's points would drop none of them for
    // standing too near a neighbour (the first two and the last always stay).
    virtual bool rfDeckSpacingKept();
    // The least height the deck point at the index keeps where it stands
    // through a command: its floor, and above the seam mark there (the seam
    // and 10 mm, whole mm), which the deck repair keeps the deck above.
    virtual int rDeckPointLeastKept(int index);
    // The greatest height the deck point at the index may take: every height
    // from its floor up to it stays under the height cap and leaves the
    // segments the point shapes without a steep fold, so the deck repair has
    // nothing to undo there. A ceiling below the floor is the floor.
    virtual int rDeckPointCeiling(int index);
    // Whether the deck line's segment ending at point `right` is steep (more
    // than 2 mm of height a mm of station) and folds back in station: what
    // the deck repair flattens.
    static bool isSteepFold(const BezierStartEndY0& line, int right);
    // The stretches of stations where a new deck point has room, bow to
    // stern.
    virtual std::vector<StationRange> rFreeDeckStretches();
    // Inserts a deck point at the free station nearest the station (the
    // bow-side one of two equally near); its index, or -1 after "No more
    // deck points can be specified" when the deck line is full or has no
    // room.
    virtual int AddBezPointIfPossibleAtPositionX(int station);

    // The world ranges of the main profile canvas, mm: the whole hull, or
    // with a magnified centre (not -1) a stretch around it for a canvas of
    // the pixel size; a centre too near an end is moved in, and the moved
    // centre is handed back.
    struct CanvasExtent {
        int xMin = 0;
        int xMax = 0;
        int yMin = 0;
        int yMax = 0;
    };
    virtual CanvasExtent rMainCanvasExtent(int& magnifyLocation, int canvasWidth, int canvasHeight);
    // Hands the edited deck line over to the design: the rules every kept
    // deck meets (RepairDeckLine), then the deck points and their count into
    // the design core, the key stations put in order, the waterline kept
    // inside the seam line, the total volume marked stale and the highest
    // deck point brought up to date. A failure is reported once and gives
    // false.
    virtual bool DeckHandOver(const DesignWrite& write);

    // The world box of the station's section canvas: half the widest seam
    // plus 1 mm to either side of the centreline, from 1 mm below the
    // deepest draft to 1 mm above the highest deck.
    virtual CanvasExtent rSectionCanvasExtent();
    // The same box for the given widest seam, deepest draft and highest
    // deck, for every window's station panel.
    static CanvasExtent sectionCanvasExtent(int seamMaxWth, int rockMaxDrft, int highestDeck);
    // The ruler line's station at the distance from the station: sternward
    // when that stays within the hull, else bowward, else none.
    static std::optional<int> rRulerStation(int station, int distance, int length);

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

    // Holds the records of the rocker's and seam's readings in `records`.
    void lendReadingRecordsTo(ReadingRecords& records) const;

private:
    struct Rocker;
    // The straight rocker ends next to the waterline stations: run and drop
    // of each, its angle and the arc parameter where the arc takes over.
    struct TangentEnds {
        double tb = 0.0;
        double dxb = 0.0;
        double dyb = 0.0;
        double ab = 0.0;
        double ts = 0.0;
        double dxs = 0.0;
        double dys = 0.0;
        double as = 0.0;
    };
    // What the tangent ends are found from: the rocker's stations, greatest
    // draft and factors, and the two start steps.
    using EndsKey = std::array<int, 10>;
    struct SeamLine;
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

    Rocker readRocker() const;
    SeamLine readSeamLine() const;
    SearchKey searchKey(const Rocker& r) const;
    int startStep(const Rocker& r, int runBase, int stationFactor, int valueFactor, int endHeight,
                  int overhang) const;
    TangentEnds tangentEnds(const Rocker& r);
    static Segment bowEndCurve(const Rocker& r, const TangentEnds& ends);
    static Segment sternEndCurve(const Rocker& r, const TangentEnds& ends);
    double draftOnArc(const Rocker& r, bool bowArc, double startParameter, int station);
    // Walks the untweaked rocker as lines in (station, draft).
    void walkRocker(const LineSink& line);
    // One end's bulge repair; the stern's when stern is true.
    void enforceEndBulge(const DesignWrite& write, bool stern);
    // Whether the tweak curve's indices and tables agree, so that the repairs
    // can read every point they name.
    bool isTweakCurveWhole() const;
    // Lifts the free ends of the first segment of first..last that sags
    // below the floor, pass by pass.
    void liftSegmentsAbove(const DesignWrite& write, int first, int last, double floor);
    // The seam line as lines between (station, end height, offset) points.
    using SeamSink = std::function<void(double, int, double, double, int, double)>;
    void walkSeam(const SeamSink& line) const;
    // The deck height at the station; throws DeckRefusal or a std::exception
    // instead of reporting.
    struct DeckRefusal;
    class DeckRepair;
    double deckHeightAt(int station) const;
    // Walks the deck line's segments as 30 straight pieces each, through the
    // control points as they stand.
    void walkDeck(const LineSink& line) const;
    // The plain-canvas scale shared by every plain profile drawing.
    double plainScale(const CanvasSurface& canvas, int length, int maxDraft) const;

    DesignParts& owner;
    // The inputs of the search that found the current start steps.
    std::optional<SearchKey> searchedFor;
    // The tangent ends last found and what they were found from.
    std::optional<EndsKey> endsFoundFor;
    TangentEnds foundEnds;
    QuarterArcReadings bowRockerReadings;
    QuarterArcReadings sternRockerReadings;
    QuarterArcReadings bowSeamReadings;
    QuarterArcReadings sternSeamReadings;
};
