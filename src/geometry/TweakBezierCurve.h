#pragma once

#include "core/DesignWrite.h"
#include "core/Dou4Array.h"
#include "core/Int2Array.h"
#include "core/math/PowerCubic.h"
#include "geometry/TweakFixedPoints.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

class DesignParts;

// What the two tweak curves (rocker and seam width) share: a chain of cubic
// Bezier segments through whole-mm anchor points (column 1 the station from
// the bow, column 2 the height or half-width), stations strictly ascending,
// with one row of control points per anchor in CP_LXY_RXY (left x, left y,
// right x, right y). Segment j runs from anchor j-1 to anchor j.
//
// Each curve keeps its anchors, their count and the stale mark of its
// control points under its own names and hands them over here. Failures are
// reported under the curve's own class name; a change of the points is told
// to the design's update tracker under the curve's own item.
class TweakBezierCurve {
public:
    // What getChosen… answer when no point is chosen.
    static constexpr int noChosenPoint = 1999999999;
    // A station that falls back by less than this is rounding at a segment
    // join, not a loop, mm. Every rule check of a tweak curve uses it.
    static constexpr double loopTolerance = 1e-6;

    // The state a design copy keeps of a curve: the anchors, their control
    // points and the fixed indices, so a restored curve is whole at once, and
    // the program's last proposal, so restored points are whose they were.
    struct Copy {
        Int2Array points;
        Dou4Array controls;
        QList<int> fixedIndices;
        bool controlsStale = true;
        Int2Array proposal;
    };

    virtual ~TweakBezierCurve() = default;

    virtual double getCP_LtX(int i);
    virtual double getCP_LtY(int i);
    virtual double getCP_RtX(int i);
    virtual double getCP_RtY(int i);
    // Segment j of the curve, from point j-1 to point j, with its controls.
    PowerCubic segment(int j);
    virtual void setNeedToRecalcCP(bool flag);
    // Marks the control points stale and computes them again.
    virtual void reDoControlPoints();

    using LineSink = std::function<void(double, double, double, double)>;
    // Walks the curve in straight steps, steps to a segment, handing each one
    // to line. With joins a segment's first step starts where the step before
    // it ended, so every segment adds a step of no length where it starts.
    void walkSteps(int steps, bool joins, const LineSink& line);

    Copy copy();
    // Takes the copy's points, controls, fixed indices and the proposal they
    // were kept with; no point is chosen afterwards.
    void restore(const DesignWrite& write, const Copy& from);
    // The same, spending the copy: its tables are taken, not copied, so the
    // curve is put back without an allocation.
    void restore(const DesignWrite& write, Copy&& from);
    // Takes the points as the curve's, counted, their controls to be
    // computed; no point is chosen afterwards.
    void takePoints(const DesignWrite& write, const Int2Array& points);
    // No points, no controls, nothing chosen.
    void clearPoints(const DesignWrite& write);

    Dou4Array CP_LXY_RXY;

    // Whether the curve has points and they fall short of station x: it lies
    // ahead of the first point's station or beyond the last one's, as the
    // stern does beyond points a length edit left, until the edit is judged.
    // A curve without points reports its lack itself.
    bool fallsShortOf(int x);

    // Finds the inner fixed points among the curve's points at the stations
    // the design names for them, as points taken from a file or moved with
    // their stations stand.
    void findFixedPoints();
    // The index of each fixed point among the curve's points, in the order
    // of the tweak's table of them, its ends first and last.
    QList<int> fixedPointIndices();

protected:
    // Every handle is this share of the distance to its neighbour.
    static constexpr double handleFactor = 0.33;

    enum class Ends {
        // The end handles stand upright at the end stations.
        Upright,
        // Each end handle lies on the chord to the one neighbour.
        Knife
    };
    enum class Step { Refused, Unchanged, Changed };

    TweakBezierCurve(DesignParts* owner, const QString& className, const QString& changeItem);
    TweakBezierCurve(const TweakBezierCurve&) = default;
    TweakBezierCurve& operator=(const TweakBezierCurve&) = default;

    virtual Int2Array& anchors() = 0;
    virtual int& anchorCount() = 0;
    virtual bool& controlsStale() = 0;
    // The curve's own readers of an anchor's station and value.
    virtual int anchorX(int i) = 0;
    virtual int anchorY(int i) = 0;
    // Computes the control points when they are stale.
    virtual void computeControls() = 0;
    virtual QList<int> fixedIndices() const = 0;
    virtual void setFixedIndices(const QList<int>& indices) = 0;
    // The tweak whose fixed points the curve keeps.
    virtual TweakFixedPoints::Tweak fixedPointsOf() const = 0;
    // Points taken from elsewhere, or none, are no proposal of the
    // program's.
    void forgetProposal() { proposal = Int2Array(); }
    // The program's last proposal of points, untouched while the points
    // equal it.
    Int2Array proposal;

    DesignParts& design() const;
    // The design the curve's points belong to, which a write must be made
    // for to change them; nullptr for a curve of no design.
    const WritableDesign* pointsOf() const;
    // Tells the design's update tracker that the curve changed, so the
    // sections are solved again. A curve with no design behind it has no
    // sections to mark.
    void announceChange();
    // The box "Logical Error - CLASS: C * METHOD: text".
    void logicalError(const QString& text) const;

    // The anchor's value in the column (1 station, 2 value); a failed read is
    // reported under the method and gives 0.
    int anchorValue(int i, int column, const char* method);
    void shiftAnchor(int i, int column, int amount, const char* method);
    // Inserts the anchor in station order, counts it and marks the controls
    // stale; its index, or -1 when its station is taken.
    int insertAnchor(int x, int y);
    // No anchors, no controls, nothing chosen.
    void clearAnchors();

    // A point of a proposed start, in station order; a free one's value is
    // asked only when the point is kept.
    struct ProposedPoint {
        int x = 0;
        std::function<int()> value;
        bool fixed = false;
    };
    // Takes the proposed points as the curve's anchors, counted, their
    // controls to be computed, nothing chosen. A free point that does not
    // stand strictly after the point kept before it and strictly before the
    // next fixed one is left out, so the stations ascend on every design.
    // The indices the fixed points took, in their order.
    QList<int> takeProposal(const QList<ProposedPoint>& points);
    // The tweak's fixed points where the design's lines put them, bow to
    // stern, each but the last followed by the free point `free` makes at
    // the station of the same place in `between` (a braced list of the
    // caller's, which asks for no memory as a list made of it would).
    QList<ProposedPoint> fixedPointsAnd(std::initializer_list<int> between,
                                        const std::function<ProposedPoint(int)>& free);

    // The chosen anchor's value in the column. Without a chosen point the box
    // "Logical Error - CLASS: C * METHOD: M" and noChosenPoint.
    int chosenValue(int column, const char* method);
    // Moves the chosen anchor's value in the column by step, kept within
    // lowest to highest, then recomputes the controls and announces a real
    // change. Refused without a chosen point or (with the box "LogicalError -
    // CLASS: C * METHOD: M") when the range is empty.
    void stepChosen(int column, int step, int lowest, int highest, const char* method);
    // The value a step of an arrow moves a value to, kept within lowest to
    // highest. A value already past the limit the step heads for stays
    // where it is: an arrow never moves a point against its own direction
    // (Down never raises a point that stands below the arrows' least).
    static int steppedValue(int value, int step, int lowest, int highest);

    // Sizes the controls to the anchors and sets the end and inner handles;
    // false when a lone anchor (both controls on it) leaves nothing more.
    bool smoothControls(Ends ends);
    // Level handles at the anchor.
    void levelHandles(int i);

    // Shows the message of a station before the bow or beyond the length; true
    // then.
    bool stationOutsideHull(int x, int length) const;
    // The value of the anchor at station x, when there is one.
    bool anchorValueAt(int x, double& value);
    // The curve's value at station x inside the segment that holds it; found
    // false when the segment cannot answer or no segment holds the station.
    double valueInSegment(int x, bool& found);

    // Each anchor that stands elsewhere than in `before` (as many points),
    // in a designer's words, its value followed by `measure` ("high", "wide
    // on each side"), joined with "and"; empty when none moved.
    QString pointsMovedFrom(const Int2Array& before, const QString& measure);

    // Why the anchors cannot carry a curve: the checks both curves share, then
    // the curve's own check of its fixed anchors.
    QString pointsFault(int fewest, const std::function<QString()>& fixedFault);

    int chosenIndex = -1;
    DesignParts* owner = nullptr;
    QString className;

private:
    QString changeItem;
};
