#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class Int2Array;

// The points a tweak's curve keeps where the design's lines put them, bow to
// stern: its two ends and the inner points standing at stations the design
// names. One table for each tweak, and every rule that reads a tweak's fixed
// points reads it: the curve's proposal places them, its fit and its check
// that the points carry it judge them, the points taken from a file or moved
// with their stations find them, and the judgement of an edit of a design
// whose tweak is in use names them.
class TweakFixedPoints {
public:
    enum class Tweak { Rocker, SeamWidth };

    struct Point {
        // As a misfit names it: "entry point".
        const char* name;
        // What stands at an inner point's station, "the waterline's entry";
        // nullptr at an end.
        const char* where;
        // The row of its station; -1 at the bow, station 0.
        int stationRow;
        // The row of its height (the rocker) or half width (the seam); -1 for
        // the waterline, height 0.
        int heightRow;
        // The point's height is the row's value times `sign`, divided by
        // `divisor` in whole mm: the draft reads downwards, the seam's
        // greatest width is whole where its point holds half.
        int sign;
        int divisor;
        // The field that sets its height, as a refusal names it, and the
        // field's value for one mm of the row.
        const char* heightField;
        double fieldScale;
    };

    // A design's value of a row: the store's, or a file's content.
    using Values = std::function<int(int row)>;

    static const QList<Point>& points(Tweak tweak);
    static int station(const Point& point, const Values& value);
    static int height(const Point& point, const Values& value);
    // Every row the fixed points stand by, each once, in the table's order.
    static QList<int> rows(Tweak tweak);
    // The rows of the inner points' stations, bow to stern.
    static QList<int> innerStationRows(Tweak tweak);
    // The index of each fixed point among the curve's points, in the table's
    // order: the ends first and last, the inner points where the curve keeps
    // them.
    static QList<int> indices(const QList<int>& innerIndices, int pointCount);
    // The inner points' indices of the fixed points' (those but the first
    // and the last).
    static QList<int> innerOf(const QList<int>& indices);
    // The index of each inner point, found at its station among the points
    // (-1 where none stands there).
    static QList<int> innerIndicesAt(Tweak tweak, const Int2Array& points, const Values& value);
    // Why the points cannot carry the curve for want of an inner point at the
    // station of one of the fixed ones; empty when each has one.
    static QString innerPointMissing(Tweak tweak, const Int2Array& points, int pointCount, const Values& value);
    // Where a fixed point stands other than where the design's lines put it,
    // in words; empty when every one fits. `at` gives the station and height
    // of the curve's point of an index.
    static QString misfit(Tweak tweak, const QList<int>& innerIndices, int pointCount,
                          const std::function<QPoint(int)>& at, const Values& value);
    // How the points, as a file holds them, keep the height of the row: the
    // words of a refusal of its change ("its bow end point stays 22 cm
    // high."); empty when they stand where the row's new value puts them.
    static QString heightKept(Tweak tweak, int row, const QList<QPoint>& points, const Values& value);
};
