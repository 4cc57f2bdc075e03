/*
 * Keeps deck points within the stations and heights where the deck line stays clear of the seam,
 * uncrowded and free of folds, and finds room for new points. A downward drag needs two calls in
 * order: DetermineBezDownLimit stores the limits in members, and EnforceBezDownLimit then reads
 * them. The remaining limits are worked out afresh from the current line at each call, with the
 * floor serving as the base for the ceiling search.
 */
#include "geometry/Sideview.h"

#include "core/DesignStoreIndex.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/RealToInt.h"
#include "geometry/DesignParts.h"
#include "geometry/UpToDateManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

// A deck point keeps this far above the seam, mm.
constexpr double kDragSeamClearance = 10.0;
// Only a steeper segment (in height per station) is tested for a fold.
constexpr double kSteepSlope = 2.0;

const QString deckFull = QStringLiteral("No more deck points can be specified");

int ceilingOf(double value)
{
    return RealToInt::truncate(std::ceil(value), QStringLiteral("deck limit"));
}

}  // namespace

void Sideview::DetermineBezDownLimit(int index)
{
    try {
        const BezierStartEndY0& line = *deckBL;
        const int last = line.BezXY.UBound();
        // The two outermost points at either end get no limits here; the members then keep their
        // earlier values.
        if (index <= 1 || index >= last - 1)
            return;
        const int c = line.GetNoCrowd();
        BezLimitDownLtX = line.GetBezX(index - 1) + c;
        BezLimitDownRtX = line.GetBezX(index + 1) - c;
        // Rounding up keeps the full clearance at the three limit points: a seam at 212.3 gives
        // 223, where truncation would give 222.
        BezLimitDownLtY = ceilingOf(rSeamHeightAtPoint(BezLimitDownLtX) + kDragSeamClearance);
        BezLimitDownRtY = ceilingOf(rSeamHeightAtPoint(BezLimitDownRtX) + kDragSeamClearance);
        BezLimitDownMidX = RealToInt::round((BezLimitDownRtX + BezLimitDownLtX) / 2.0, QStringLiteral("deck limit"));
        BezLimitDownMidY = ceilingOf(rSeamHeightAtPoint(BezLimitDownMidX) + kDragSeamClearance);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview DetermineBezDownLimit"));
    }
}

int Sideview::EnforceBezDownLimit(int x, int y)
{
    try {
        // The station is clamped only to look up the limit; the caller gets back a height alone.
        // If crowded neighbours put the left limit beyond the right one, the right one wins.
        if (x < BezLimitDownLtX)
            x = BezLimitDownLtX;
        if (x > BezLimitDownRtX)
            x = BezLimitDownRtX;
        // Between two limit points the line is straight; a stretch of no
        // width (crowded neighbours) has the middle height throughout.
        const auto along = [&](int x0, int y0, int x1, int y1) {
            if (x1 == x0)
                return BezLimitDownMidY;
            // From (100, 220) to (200, 251), station 150 gives 235.5, cut to 235.
            const double limit = (y1 - y0) * (static_cast<double>(x - x0) / (x1 - x0)) + y0;
            return RealToInt::truncate(limit, QStringLiteral("deck limit"));
        };
        int limit = BezLimitDownMidY;
        if (x > BezLimitDownMidX)
            limit = along(BezLimitDownMidX, BezLimitDownMidY, BezLimitDownRtX, BezLimitDownRtY);
        else if (x < BezLimitDownMidX)
            limit = along(BezLimitDownLtX, BezLimitDownLtY, BezLimitDownMidX, BezLimitDownMidY);
        return y < limit ? limit : y;
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview EnforceBezDownLimit"));
        return y;
    }
}

Sideview::StationRange Sideview::rDeckPointRange(int index)
{
    const BezierStartEndY0& line = *deckBL;
    const int n = line.GetNumBez();
    const int s = line.GetNoCrowd();
    const auto length = [&] { return owner.storedNow(DesignStore::iLength); };
    // The points next to the ends are matched first, since on a short line one index can fit
    // several cases. They stay within their distances from bow and stern, whatever their
    // neighbours do.
    if (index == 1)
        return {line.min_xFromLt, line.max_xFromLt, false};
    if (index == n - 2)
        return {length() - line.max_xFromRt, length() - line.min_xFromRt, true};
    // Measured from the farthest station the point before it may take, not from where that point
    // stands now, so moving that one later cannot crowd this one.
    if (index == 2)
        return {line.max_xFromLt + s, line.GetBezX(3) - s, false};
    if (index == n - 3)
        return {line.GetBezX(index - 1) + s, length() - line.max_xFromRt - s, true};
    return {line.GetBezX(index - 1) + s, line.GetBezX(index + 1) - s, false};
}

void Sideview::LimitBezX_Rules(int index)
{
    try {
        const StationRange range = rDeckPointRange(index);
        int x = deckBL->GetBezX(index);
        // The range can be empty, with lower above upper, a case std::clamp does not allow. The
        // limit applied last then decides: for 120 to 110, lowerWins gives 120, otherwise 110.
        if (range.lowerWins)
            x = std::max(std::min(x, range.upper), range.lower);
        else
            x = std::min(std::max(x, range.lower), range.upper);
        // This call takes no index: it moves the line's chosen point, so index has to be that same
        // point.
        deckBL->SetChosenBezX(x);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview LimitBezX_Rules"));
    }
}

int Sideview::rDeckPointFloor(int index)
{
    const BezierStartEndY0& line = *deckBL;
    const int x = line.GetBezX(index);
    int floor = RealToInt::truncate(rSeamHeightAtPoint(x), QStringLiteral("seam mark"))
        + static_cast<int>(kDragSeamClearance);
    if (index == 1)
        floor = std::max(floor, owner.storedNow(DesignStore::iSeamHtBow) + line.min_yFromLt);
    if (index == line.GetNumBez() - 2)
        floor = std::max(floor, owner.storedNow(DesignStore::iSeamHtStern) + line.min_yFromRt);
    return floor;
}

int Sideview::rDeckPointLeastKept(int index)
{
    // A point on the mark would be raised, a neighbour with it, by the
    // repair that follows the command.
    const int aboveMark = RealToInt::truncate(rSeamHeightAtPoint(deckBL->GetBezX(index)) + kDragSeamClearance,
                                              QStringLiteral("seam mark"))
        + 1;
    // With the seam at exactly 212 the mark is 222: the floor would allow 222, but the least
    // height kept is 223.
    return std::max(rDeckPointFloor(index), aboveMark);
}

int Sideview::rDeckPointCeiling(int index)
{
    const BezierStartEndY0& line = *deckBL;
    const int floor = rDeckPointFloor(index);
    const int cap = RealToInt::truncate(line.GetMaxAllowedY(), QStringLiteral("deck limit"));
    const int n = line.GetNumBez();
    // The point's height moves the control points of its neighbours too:
    // the segments from two points before it to two points after it.
    const int first = std::max(1, index - 1);
    const int last = std::min(n - 1, index + 2);
    BezierStartEndY0 trial(line);
    const auto folds = [&](int y) {
        trial.SetBezY(index, y);
        trial.CalcAllControlPointsSmooth();
        for (int right = first; right <= last; ++right) {
            if (isSteepFold(trial, right))
                return true;
        }
        return false;
    };
    // Climbs 1 mm at a time and stops below the first height that folds, even if a greater one
    // would not. The floor itself is not tested, and it is returned unchanged when the cap lies at
    // or below it.
    int top = floor;
    while (top < cap && !folds(top + 1))
        ++top;
    return top;
}

bool Sideview::isSteepFold(const BezierStartEndY0& line, int right)
{
    const double run = line.GetBezX(right) - line.GetBezX(right - 1);
    const double rise = line.GetBezY(right) - line.GetBezY(right - 1);
    // A rise of 45 over 20 stations is a slope of 2.25 and goes on to the loop test; 40 over 20
    // does not. Coincident stations with different heights divide to infinity and are tested too.
    return std::abs(rise / run) > kSteepSlope && line.IsThereLoop(right - 1);
}

std::vector<Sideview::StationRange> Sideview::rFreeDeckStretches()
{
    const BezierStartEndY0& line = *deckBL;
    const int n = line.GetNumBez();
    const int s = 3 * line.GetNoCrowd();
    const int lowest = 2 * deckEndZone;
    const int highest = owner.storedNow(DesignStore::iLength) - 2 * deckEndZone;
    std::vector<StationRange> stretches;
    int end = 0;
    for (int i = 1; i <= n - 3; ++i) {
        int start = 0;
        const int next = line.GetBezX(i + 1) - s;
        if (i == 1) {
            start = std::max(line.GetBezX(1), lowest);
            end = next;
        } else if (i == n - 3) {
            start = end + 2 * s;
            end = std::min(next, highest);
        } else {
            // Here end still belongs to the previous gap and lies s before point i, so adding 2 *
            // s lands s beyond that point. With a spacing of 20 and points at 800 and 1200, the
            // stretch runs from 860 to 1140.
            start = std::max(end + 2 * s, lowest);
            end = std::min(next, highest);
        }
        // Points at 800 and 900 would give 860 to 840, so that gap offers no room. Its end is
        // still needed to start the next gap.
        if (start <= end)
            stretches.push_back({start, end, false});
    }
    return stretches;
}

int Sideview::AddBezPointIfPossibleAtPositionX(int station)
{
    try {
        BezierStartEndY0& line = *deckBL;
        if (line.GetMaxBezPoints() <= line.GetNumBez()) {
            DialogService::instance().showMessage(deckFull);
            return -1;
        }
        if (owner.UM)
            owner.UM->ItemChanged(QStringLiteral("deck"));
        const int lowest = 2 * deckEndZone;
        const int highest = owner.storedNow(DesignStore::iLength) - 2 * deckEndZone;
        // On a hull shorter than four end zones highest falls below lowest, and the outer min
        // settles on highest.
        const int x = std::min(std::max(station, lowest), highest);
        const std::vector<StationRange> stretches = rFreeDeckStretches();
        if (stretches.empty()) {
            DialogService::instance().showMessage(deckFull);
            return -1;
        }
        int chosen = x;
        int best = -1;
        for (const StationRange& stretch : stretches) {
            if (stretch.lower <= x && x <= stretch.upper) {
                chosen = x;
                break;
            }
            const int toStart = std::abs(x - stretch.lower);
            const int toEnd = std::abs(x - stretch.upper);
            const int candidate = toStart < toEnd ? stretch.lower : stretch.upper;
            const int distance = std::min(toStart, toEnd);
            // The strict comparison keeps the earlier stretch on a tie: a request at 800 between
            // stretches ending at 740 and starting at 860 goes to 740.
            if (best < 0 || distance < best) {
                best = distance;
                chosen = candidate;
            }
        }
        return line.AddBezPointAuthorizedPositionX(chosen);
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview AddBezPointIfPossibleAtPositionX"));
        return -1;
    }
}
