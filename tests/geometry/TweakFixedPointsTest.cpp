#include "geometry/TweakFixedPoints.h"

#include "core/DesignStoreIndex.h"
#include "core/Int2Array.h"

#include "support/ChildProcess.h"
#include "support/FailingAllocations.h"

#include <gtest/gtest.h>

#include <QMap>

#include <new>
#include <string>

// The one table of each tweak's fixed points, read as every rule reads it:
// where the design's lines put each point, whether a curve's points stand
// there, and the words that tell the designer which point stands elsewhere.

namespace {

using enum DesignStore::Index;
using Tweak = TweakFixedPoints::Tweak;

// The tutor's lines: 500 cm long, entering at 20 cm and leaving at 495 cm,
// 14 cm deep at 270 cm, the seam 33 cm high at the bow and 18 cm at the
// stern, 58 cm at its widest at 320 cm and 1 cm at its ends.
QMap<int, int> tutor()
{
    return {{iLength, 5000},      {iEnter, 200},        {iLeave, 4950},       {iRockLocMaxDrft, 2700},
            {iRockMaxDrft, 140},  {iSeamHtBow, 330},    {iSeamHtStern, 180},  {iSeamLocMaxWth, 3200},
            {iSeamMaxWth, 580},   {iMinSeamHalf, 5}};
}

TweakFixedPoints::Values valuesOf(const QMap<int, int>& rows)
{
    return [rows](int row) { return rows.value(row); };
}

// Each tweak's points on the tutor, with one point between each two fixed
// ones for the seam width.
const QList<QPoint> rockerPoints{{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}};
const QList<QPoint> seamWidthPoints{{0, 5}, {1500, 240}, {3200, 290}, {4200, 250}, {5000, 5}};

Int2Array arrayOf(const QList<QPoint>& points)
{
    Int2Array a(static_cast<int>(points.size()) - 1);
    for (int i = 0; i < points.size(); ++i)
        a.set(i, points[i].x(), points[i].y());
    return a;
}

std::string misfitOf(Tweak tweak, const QList<QPoint>& points, const QMap<int, int>& rows)
{
    const TweakFixedPoints::Values value = valuesOf(rows);
    const Int2Array array = arrayOf(points);
    const int count = static_cast<int>(points.size());
    if (const QString missing = TweakFixedPoints::innerPointMissing(tweak, array, count, value); !missing.isEmpty())
        return missing.toStdString();
    return TweakFixedPoints::misfit(tweak, TweakFixedPoints::innerIndicesAt(tweak, array, value), count,
                                    [&points](int i) { return points.value(i); }, value)
        .toStdString();
}

}  // namespace

// Each fixed point of each tweak moved off where the lines put it, along the
// hull and up or down, and each line moved from under its point: the misfit
// names that point, where it stands and where it should, in the tweak's own
// words; the points as the lines put them fit.
TEST(TweakFixedPoints, EachFixedPointOffItsLineIsNamedWithWhereItStandsAndWhereItShould)
{
    const struct {
        const char* what;
        Tweak tweak;
        int index;
        QPoint moved;
        int row;
        int value;
        std::string misfit;
    } cases[] = {
        {"rocker as the lines put it", Tweak::Rocker, -1, {}, -1, 0, ""},
        {"seam width as the lines put it", Tweak::SeamWidth, -1, {}, -1, 0, ""},
        {"rocker bow end lower", Tweak::Rocker, 0, {0, 320}, -1, 0,
         "its bow end point is at height 32 cm, where the design's rocker puts it at height 33 cm"},
        {"rocker low point shallower", Tweak::Rocker, 2, {2700, -130}, -1, 0,
         "its low point is at height -13 cm, where the design's rocker puts it at height -14 cm"},
        {"rocker entry point raised", Tweak::Rocker, 1, {200, 5}, -1, 0,
         "its entry point is at height 0.5 cm, where the design's rocker puts it at height 0 cm"},
        {"rocker stern end short of the stern", Tweak::Rocker, 4, {4990, 180}, -1, 0,
         "its stern end point is at station 499 cm, where the design's rocker puts it at station 500 cm"},
        {"rocker stern seam raised", Tweak::Rocker, -1, {}, iSeamHtStern, 190,
         "its stern end point is at height 18 cm, where the design's rocker puts it at height 19 cm"},
        {"rocker draft deeper", Tweak::Rocker, -1, {}, iRockMaxDrft, 150,
         "its low point is at height -14 cm, where the design's rocker puts it at height -15 cm"},
        {"rocker leave moved", Tweak::Rocker, -1, {}, iLeave, 4900,
         "no inner point stands at the waterline's leave, station 490 cm"},
        {"rocker entry moved", Tweak::Rocker, -1, {}, iEnter, 1500,
         "no inner point stands at the waterline's entry, station 150 cm"},
        {"seam width bow end wider", Tweak::SeamWidth, 0, {0, 6}, -1, 0,
         "its bow end point is 0.6 cm wide on each side, where the design's seam is 0.5 cm wide on each side"},
        {"seam width widest narrower", Tweak::SeamWidth, 2, {3200, 280}, -1, 0,
         "its widest point is 28 cm wide on each side, where the design's seam is 29 cm wide on each side"},
        {"seam's greatest width odd", Tweak::SeamWidth, -1, {}, iSeamMaxWth, 583,
         "its widest point is 29 cm wide on each side, where the design's seam is 29.1 cm wide on each side"},
        {"seam width stern end narrower", Tweak::SeamWidth, 4, {5000, 4}, -1, 0,
         "its stern end point is 0.4 cm wide on each side, where the design's seam is 0.5 cm wide on each side"},
        {"seam width stern end short of the stern", Tweak::SeamWidth, 4, {4990, 5}, -1, 0,
         "its stern end point is at station 499 cm, where the design's seam puts it at station 500 cm"},
        {"seam's widest moved", Tweak::SeamWidth, -1, {}, iSeamLocMaxWth, 4200,
         "its widest point is 25 cm wide on each side, where the design's seam is 29 cm wide on each side"},
        {"seam's widest moved where no point stands", Tweak::SeamWidth, -1, {}, iSeamLocMaxWth, 3000,
         "no inner point stands at the seam's greatest width, station 300 cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QPoint> points = c.tweak == Tweak::Rocker ? rockerPoints : seamWidthPoints;
        if (c.index >= 0)
            points[c.index] = c.moved;
        QMap<int, int> rows = tutor();
        if (c.row >= 0)
            rows[c.row] = c.value;
        EXPECT_EQ(misfitOf(c.tweak, points, rows), c.misfit);
    }
}

// The inner points are found among the curve's points at their stations,
// wherever the curve holds them: beside the ends, with points between, or
// not at all; an inner point that is a curve's end carries no curve.
TEST(TweakFixedPoints, InnerPointsAreFoundAtTheirStationsAndAnEndIsNoInnerPoint)
{
    const TweakFixedPoints::Values value = valuesOf(tutor());
    const QList<QPoint> spread{{0, 330}, {30, 200}, {200, 0}, {1000, -100}, {2700, -140}, {4950, 0}, {5000, 180}};
    EXPECT_EQ(TweakFixedPoints::innerIndicesAt(Tweak::Rocker, arrayOf(spread), value), (QList<int>{2, 4, 5}));
    EXPECT_EQ(TweakFixedPoints::innerIndicesAt(Tweak::Rocker, arrayOf(rockerPoints), value), (QList<int>{1, 2, 3}));
    EXPECT_EQ(TweakFixedPoints::innerIndicesAt(Tweak::SeamWidth, arrayOf(seamWidthPoints), value), (QList<int>{2}));
    // A height equal to a station is no station.
    const QList<QPoint> byHeight{{0, 330}, {100, 200}, {2700, -140}, {4950, 0}, {5000, 180}};
    EXPECT_EQ(TweakFixedPoints::innerIndicesAt(Tweak::Rocker, arrayOf(byHeight), value), (QList<int>{-1, 2, 3}));

    // The leave at the last point, where the curve ends; the entry at the
    // first, station 0.
    QMap<int, int> rows = tutor();
    const QList<QPoint> endAtLeave{{0, 330}, {200, 0}, {2700, -140}, {4950, 0}};
    EXPECT_EQ(TweakFixedPoints::innerPointMissing(Tweak::Rocker, arrayOf(endAtLeave), 4, valuesOf(rows))
                  .toStdString(),
              "no inner point stands at the waterline's leave, station 495 cm");
    EXPECT_TRUE(
        TweakFixedPoints::innerPointMissing(Tweak::Rocker, arrayOf(rockerPoints), 5, valuesOf(rows)).isEmpty());
    rows[iEnter] = 0;
    EXPECT_EQ(TweakFixedPoints::innerPointMissing(Tweak::Rocker, arrayOf(rockerPoints), 5, valuesOf(rows))
                  .toStdString(),
              "no inner point stands at the waterline's entry, station 0 cm");
}

// The rows a tweak's points stand by, each once: what an edit of a design
// whose tweak is in use is judged on.
TEST(TweakFixedPoints, EachTweakStandsByTheRowsOfItsPointsEachOnce)
{
    EXPECT_EQ(TweakFixedPoints::rows(Tweak::Rocker),
              (QList<int>{iSeamHtBow, iEnter, iRockLocMaxDrft, iRockMaxDrft, iLeave, iLength, iSeamHtStern}));
    EXPECT_EQ(TweakFixedPoints::rows(Tweak::SeamWidth),
              (QList<int>{iMinSeamHalf, iSeamLocMaxWth, iSeamMaxWth, iLength}));
    EXPECT_EQ(TweakFixedPoints::innerStationRows(Tweak::Rocker), (QList<int>{iEnter, iRockLocMaxDrft, iLeave}));
    EXPECT_EQ(TweakFixedPoints::innerStationRows(Tweak::SeamWidth), (QList<int>{iSeamLocMaxWth}));
}

// Each tweak's points, as their list is made at its first use with each of
// its allocations failing in turn, the C library's among them: the making
// fails with the want of memory (or goes on whole), and the next use finds
// the list whole.
// (Where the test's process made the lists already, a child asks for no
// allocation and proves nothing; each test runs in a process of its own
// under CTest.)
TEST(TweakFixedPoints, TheirListsAreMadeWholeOrNotAtAllShortOfMemory)
{
    enum Ended { Whole = 0, NotWhole = 1, MadeBefore = 2 };
    const struct {
        Tweak tweak;
        const char* first;
        const char* last;
        int size;
    } cases[] = {{Tweak::Rocker, "bow end point", "stern end point", 5},
                 {Tweak::SeamWidth, "bow end point", "stern end point", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        for (long n = 1; n <= 8; ++n) {
            const int result = ChildProcess::run([] { return alarm(60), true; }, [&] {
                FailingAllocations::count(n, true);
                try {
                    TweakFixedPoints::points(c.tweak);
                } catch (const std::bad_alloc&) {
                }
                const long asked = FailingAllocations::stop();
                // An allocation whose caller goes on without it (the
                // record of the list's end at exit) fails nothing.
                if (asked == 0)
                    return int(MadeBefore);
                const QList<TweakFixedPoints::Point>& points = TweakFixedPoints::points(c.tweak);
                return points.size() == c.size && std::string(points.front().name) == c.first
                               && std::string(points.back().name) == c.last
                           ? int(Whole)
                           : int(NotWhole);
            });
            if (result == MadeBefore)
                break;
            EXPECT_EQ(result, Whole) << "allocation " << n << " (-1: by a signal)";
        }
    }
}

// How a tweak in use keeps a height its points stand at: the words of the
// refusal of its change, for every height row of each tweak, the one point
// or both ends that stand by it; nothing where the points already stand at
// the new value.
TEST(TweakFixedPoints, AHeightThePointsKeepIsToldByThePointsThatKeepIt)
{
    const struct {
        const char* what;
        Tweak tweak;
        int row;
        int value;
        std::string kept;
    } cases[] = {
        {"bow seam", Tweak::Rocker, iSeamHtBow, 320, "its bow end point stays 33 cm high."},
        {"bow seam where the point stands", Tweak::Rocker, iSeamHtBow, 330, ""},
        {"stern seam", Tweak::Rocker, iSeamHtStern, 190, "its stern end point stays 18 cm high."},
        {"draft", Tweak::Rocker, iRockMaxDrft, 150, "its low point, at station 270 cm, stays 14 cm deep."},
        {"seam's greatest width", Tweak::SeamWidth, iSeamMaxWth, 600,
         "its widest point, at station 320 cm, stays 29 cm wide on each side."},
        {"seam's greatest width the point still fits", Tweak::SeamWidth, iSeamMaxWth, 581, ""},
        {"seam's ends", Tweak::SeamWidth, iMinSeamHalf, 10, "its end points stay 0.5 cm wide on each side."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QMap<int, int> rows = tutor();
        rows[c.row] = c.value;
        const QList<QPoint>& points = c.tweak == Tweak::Rocker ? rockerPoints : seamWidthPoints;
        EXPECT_EQ(TweakFixedPoints::heightKept(c.tweak, c.row, points, valuesOf(rows)).toStdString(), c.kept);
    }
    // Ends of two widths, each named.
    QList<QPoint> uneven = seamWidthPoints;
    uneven.back().setY(4);
    QMap<int, int> rows = tutor();
    rows[iMinSeamHalf] = 10;
    EXPECT_EQ(TweakFixedPoints::heightKept(Tweak::SeamWidth, iMinSeamHalf, uneven, valuesOf(rows)).toStdString(),
              "its end points stay 0.5 cm (bow) and 0.4 cm (stern) wide on each side.");
}
