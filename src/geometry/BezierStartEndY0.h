#pragma once

#include "core/Dou4Array.h"
#include "core/TwoIntArray.h"

class DesignParts;

// An open, piecewise cubic Bezier line through integer anchor points in the
// profile plane (station in mm from the bow, height in mm), with a left and a
// right control point per point: the profile's deck line.
//
// The segment from point i to point i + 1 has the inner controls R(i), the
// right control point of point i, and L(i + 1), the left control point of
// point i + 1. The control points are computed lazily: changing the points
// raises needToRecalcCP, and CalcAllControlPointsSmooth recomputes only while
// it is raised. The readers never compute.
//
// The owner fixes the end points (station 0 and the hull length for the deck
// line); the editing operations keep the points in station order under the
// spacing (noCrowd), near-point and stern rules.
class BezierStartEndY0 {
public:
    // The design whose hull length bounds the line; a line of no design reads
    // the open design.
    explicit BezierStartEndY0(DesignParts* owner = nullptr);
    virtual ~BezierStartEndY0() = default;

    // Writes point i; an index outside the list is reported twice (here and by
    // the list) and nothing is written.
    virtual void SetBez(int i, int x, int y);
    virtual void SetNoCrowd(int n);
    // Adds a point, moving an end point outward when the new one comes within
    // noCrowd of it; the new point's index.
    virtual int AddBezPoint(int x, int y);
    // Pushes the points from `first` on apart to noCrowd, then drops the
    // points that crowd the last-but-one point. The last two never move.
    virtual void RuleUncrowd(int first);
    virtual int GetLastBezX() const;
    virtual int GetFirstBezX() const;
    virtual int GetBezX(int i) const;
    virtual int GetBezY(int i) const;
    virtual double GetMaxY() const;
    virtual int GetNumBez() const;
    // Control points with handles parallel to the chord of the neighbours.
    virtual void CalcAllControlPointsParallel();
    virtual double GetCP_LtX(int i) const;
    virtual double GetCP_LtY(int i) const;
    virtual double GetCP_RtX(int i) const;
    virtual double GetCP_RtY(int i) const;
    virtual void DisplayBez() const;
    virtual void DisplayCP() const;
    // Adds a point on the current curve near the station; the new point's
    // index, or -1 (at or before the first point), -2 (at or beyond the last),
    // -3 (full), -4 (no room between the neighbours), -5 (too high).
    virtual int AddBezPointAtPositionX(double station);
    virtual void SetMaxBez(int n);
    // Control points with handles perpendicular to the bisector of the angle
    // at each point.
    virtual void CalcAllControlPointsBisector();
    virtual void SetChosenBezIndex(int index);
    virtual int GetChosenBezIndex() const;
    virtual int GetMinBezPoints() const;
    virtual void SetMinBez(int n);
    // Removes point i (-1: none) and recomputes the smooth control points.
    virtual void RemoveBezPoint(int i);
    virtual int GetMaxBezPoints() const;
    virtual int GetNoCrowd() const;
    virtual void SetMaxAllowedY(double v);
    virtual double GetMaxAllowedY() const;
    // Adds the point where the rules leave room; the new point's index, or -1
    // (within noCrowd of an end point), -2 (above maxAllowedY), -3 (full),
    // -4 (no room between the neighbours).
    virtual int AddBezPointIfRoom(int x, int y);
    virtual void SetPowerTangent(int n);
    virtual void SetSternSharp(int n);
    virtual void SetBowSharp(int n);
    // The smooth control points, recomputed only while needToRecalcCP is set.
    virtual void CalcAllControlPointsSmooth();
    // The near-point limits: least and greatest station distance and least
    // height of point 1 from the bow end, then of the last-but-one point from
    // the stern end.
    virtual void SetMinMaxLtRt(int minXFromLt, int maxXFromLt, int minYFromLt, int minXFromRt, int maxXFromRt,
                               int minYFromRt);
    // Clamps the two points next to the ends into the near-point limits; the
    // second argument takes no part.
    virtual void RuleNearPointRestrictions(int leftX, int unused, int rightX, int rightY);
    virtual void SetNumBez(int n);
    // The interior point nearest to (x, y); the lowest index on a tie.
    virtual int NearestPoint(double x, double y) const;
    virtual void ChosenBezHeightChange(int step);
    virtual void SetChosenBezY(int y);
    // 1999999999 when no point is chosen.
    virtual int GetChosenBezX() const;
    virtual int GetChosenBezY() const;
    virtual void ChosenBezLocationChange(int step);
    virtual int GetFirstBezY() const;
    // True when the station along the segment from point i to point i + 1
    // does not rise all the way.
    virtual bool IsThereLoop(int i) const;
    virtual void SetChosenBezX(int x);
    virtual void SetBezY(int i, int y);
    virtual void SetBezX(int i, int x);
    // The point at the station, else the point to its left; -1 for a station
    // outside the line.
    virtual int GetBezIndexToLeft(int station) const;
    // Inserts a point on the current curve at a station the caller has cleared
    // against the rules; the new point's index, or -1 when the station does
    // not lie within a segment.
    virtual int AddBezPointAuthorizedPositionX(int station);
    // Nothing lies beyond the hull length: the stern end moves back to the
    // length and the points beyond it are removed.
    virtual void RuleNoHangingOffStern();
    virtual int GetIndexLastBezPoint() const;
    virtual int GetLastBezY() const;
    // Does nothing: points come in through BezXY or the adding operations.
    virtual void AppendBezPoint(int x, int y);

    // The points, bow to stern: column 1 station, column 2 height, mm.
    TwoIntArray BezXY;
    // Row i for point i: left x, left y, right x, right y, mm.
    Dou4Array CP_LXY_RXY;
    // The number of points; kept equal to the rows of BezXY by the editing
    // operations, and by SetNumBez after BezXY is filled directly.
    int numBez = 0;

protected:
    double maxY = 0.0;

public:
    // The near-point limits (SetMinMaxLtRt).
    int max_xFromLt = 0;
    int max_xFromRt = 0;
    int min_xFromLt = 0;
    int min_xFromRt = 0;
    int min_yFromLt = 0;
    int min_yFromRt = 0;
    int chosenBexHtMin = 0;
    bool needToRecalcCP = true;

protected:
    // Handle factors in tenths, 10 to 100 once set.
    int powerTangent = 0;
    int sternSharp = 0;
    int bowSharp = 0;

private:
    enum class Scheme { Parallel, Bisector };
    void calcAllControlPointsOnePass(Scheme scheme);
    // The station length along which the design's hull ends.
    int designLength() const;

    DesignParts* owner = nullptr;

    int noCrowd = 0;
    int maxBezPoints = 0;
    int chosenBez = -1;
    int minBezPoints = 0;
    double maxAllowedY = 0.0;
};
