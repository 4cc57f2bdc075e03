#include "geometry/TweakFixedPoints.h"

#include "core/CheckedList.h"
#include "core/DesignStoreIndex.h"
#include "core/Int2Array.h"
#include "core/MeasureText.h"

#include <algorithm>

namespace {

using enum DesignStore::Index;
using Point = TweakFixedPoints::Point;
using Tweak = TweakFixedPoints::Tweak;

// The lists are made by appending at their first use (a braced list takes
// its memory unchecked); one whose making fails is made again at the next.
const QList<Point>& rockerPoints()
{
    static const QList<Point> points = CheckedList::of<Point>({
        {"bow end point", nullptr, -1, iSeamHtBow, 1, 1, "The bow seam height", 1.0},
        {"entry point", "the waterline's entry", iEnter, -1, 1, 1, nullptr, 0.0},
        {"low point", "the greatest draft", iRockLocMaxDrft, iRockMaxDrft, -1, 1, "The draft", 1.0},
        {"leave point", "the waterline's leave", iLeave, -1, 1, 1, nullptr, 0.0},
        {"stern end point", nullptr, iLength, iSeamHtStern, 1, 1, "The stern seam height", 1.0}});
    return points;
}

const QList<Point>& seamWidthPoints()
{
    // The widest point holds half the seam's greatest width in whole mm, as
    // the proposal places it: an odd width keeps its curve.
    static const QList<Point> points = CheckedList::of<Point>({
        {"bow end point", nullptr, -1, iMinSeamHalf, 1, 1, "The minimum seam width", 2.0},
        {"widest point", "the seam's greatest width", iSeamLocMaxWth, iSeamMaxWth, 1, 2, "The seam's greatest width",
         1.0},
        {"stern end point", nullptr, iLength, iMinSeamHalf, 1, 1, "The minimum seam width", 2.0}});
    return points;
}

// The design's line the tweak replaces, as a misfit names it.
QLatin1String lineOf(Tweak tweak)
{
    return tweak == Tweak::Rocker ? QLatin1String("rocker") : QLatin1String("seam");
}

bool isInner(const Point& point)
{
    return point.where != nullptr;
}

// A point's height in the words of the tweak: the rocker's heights and
// depths, the seam's widths on each side.
QString heightWords(Tweak tweak, int height, int sign)
{
    if (tweak == Tweak::SeamWidth)
        return QStringLiteral("%1 wide on each side").arg(MeasureText::centimetres(height));
    return QStringLiteral("%1 %2").arg(MeasureText::centimetres(sign * height),
                                       sign < 0 ? QStringLiteral("deep") : QStringLiteral("high"));
}

}  // namespace

const QList<Point>& TweakFixedPoints::points(Tweak tweak)
{
    return tweak == Tweak::Rocker ? rockerPoints() : seamWidthPoints();
}

int TweakFixedPoints::station(const Point& point, const Values& value)
{
    return point.stationRow < 0 ? 0 : value(point.stationRow);
}

int TweakFixedPoints::height(const Point& point, const Values& value)
{
    return point.heightRow < 0 ? 0 : point.sign * value(point.heightRow) / point.divisor;
}

QList<int> TweakFixedPoints::rows(Tweak tweak)
{
    QList<int> rows;
    for (const Point& point : points(tweak)) {
        for (const int row : {point.stationRow, point.heightRow}) {
            if (row >= 0 && !rows.contains(row))
                rows.append(row);
        }
    }
    return rows;
}

QList<int> TweakFixedPoints::innerStationRows(Tweak tweak)
{
    QList<int> rows;
    for (const Point& point : points(tweak)) {
        if (isInner(point))
            rows.append(point.stationRow);
    }
    return rows;
}

QList<int> TweakFixedPoints::indices(const QList<int>& innerIndices, int pointCount)
{
    // Appended, not braced (CheckedList): a list made from a braced list
    // takes its memory unchecked.
    QList<int> all;
    all.append(0);
    all.append(innerIndices);
    all.append(pointCount - 1);
    return all;
}

QList<int> TweakFixedPoints::innerOf(const QList<int>& indices)
{
    // Appended one by one (CheckedList): the part a list's mid makes takes
    // its memory unchecked.
    QList<int> inner;
    for (qsizetype i = 1; i + 1 < indices.size(); ++i)
        inner.append(indices[i]);
    return inner;
}

QList<int> TweakFixedPoints::innerIndicesAt(Tweak tweak, const Int2Array& points, const Values& value)
{
    QList<int> found;
    for (const Point& point : TweakFixedPoints::points(tweak)) {
        if (isInner(point))
            found.append(points.findValue(1, station(point, value)));
    }
    return found;
}

QString TweakFixedPoints::innerPointMissing(Tweak tweak, const Int2Array& points, int pointCount, const Values& value)
{
    for (const Point& point : TweakFixedPoints::points(tweak)) {
        if (!isInner(point))
            continue;
        const int at = points.findValue(1, station(point, value));
        if (at <= 0 || at >= pointCount - 1)
            return QStringLiteral("no inner point stands at %1, station %2")
                .arg(QLatin1String(point.where), MeasureText::centimetres(station(point, value)));
    }
    return QString();
}

QString TweakFixedPoints::misfit(Tweak tweak, const QList<int>& innerIndices, int pointCount,
                                 const std::function<QPoint(int)>& at, const Values& value)
{
    const QList<int> index = indices(innerIndices, pointCount);
    const QList<Point>& fixed = points(tweak);
    for (qsizetype k = 0; k < fixed.size(); ++k) {
        const Point& point = fixed[k];
        const QPoint p = at(index.value(k));
        if (const int wanted = station(point, value); p.x() != wanted)
            return QStringLiteral("its %1 is at station %2, where the design's %3 puts it at station %4")
                .arg(QLatin1String(point.name), MeasureText::centimetres(p.x()), lineOf(tweak),
                     MeasureText::centimetres(wanted));
        if (const int wanted = height(point, value); p.y() != wanted) {
            if (tweak == Tweak::SeamWidth)
                return QStringLiteral("its %1 is %2, where the design's seam is %3")
                    .arg(QLatin1String(point.name), heightWords(tweak, p.y(), 1), heightWords(tweak, wanted, 1));
            return QStringLiteral("its %1 is at height %2, where the design's rocker puts it at height %3")
                .arg(QLatin1String(point.name), MeasureText::centimetres(p.y()), MeasureText::centimetres(wanted));
        }
    }
    return QString();
}

QString TweakFixedPoints::heightKept(Tweak tweak, int row, const QList<QPoint>& points, const Values& value)
{
    if (points.isEmpty())
        return QString();
    // The points standing by the row: the ends where the file's points begin
    // and end, an inner one at its station (none where the points hold none
    // there: the points' own check refuses such a tweak).
    QList<const Point*> on;
    QList<QPoint> held;
    bool off = false;
    const QList<Point>& fixed = TweakFixedPoints::points(tweak);
    for (qsizetype k = 0; k < fixed.size(); ++k) {
        const Point& point = fixed[k];
        if (point.heightRow != row)
            continue;
        const QPoint* p = nullptr;
        if (!isInner(point)) {
            p = k == 0 ? &points.front() : &points.back();
        } else {
            const int wanted = station(point, value);
            const auto found = std::find_if(points.begin(), points.end(),
                                            [wanted](const QPoint& q) { return q.x() == wanted; });
            p = found == points.end() ? nullptr : &*found;
        }
        if (!p)
            continue;
        on.append(&point);
        held.append(*p);
        off = off || p->y() != height(point, value);
    }
    if (!off)
        return QString();
    if (on.size() > 1) {
        // Both ends stand by one row.
        const int bow = held.front().y();
        const int stern = held.back().y();
        const QString ends = bow == stern ? MeasureText::centimetres(bow)
                                          : QStringLiteral("%1 (bow) and %2 (stern)")
                                                .arg(MeasureText::centimetres(bow), MeasureText::centimetres(stern));
        return QStringLiteral("its end points stay %1 wide on each side.").arg(ends);
    }
    const Point& point = *on.front();
    const QString where = isInner(point)
        ? QStringLiteral(", at station %1,").arg(MeasureText::centimetres(held.front().x()))
        : QString();
    return QStringLiteral("its %1%2 stays %3.")
        .arg(QLatin1String(point.name), where, heightWords(tweak, held.front().y(), point.sign));
}
