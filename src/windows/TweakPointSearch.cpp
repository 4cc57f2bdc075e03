/*
 * Finds a station for a new tweak point. rockerRange or seamRange first narrows the stations
 * around the click, and bestX_ForNewBez then scans that range with the caller's spacing test.
 */
#include "windows/TweakPointSearch.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int RockerReach = 30;
constexpr int RockerEndMargin = 20;
constexpr int RockerMiddleMargin = 30;
constexpr int SeamReach = 40;
constexpr int SeamEndMargin = 40;

}  // namespace

int TweakPointSearch::bestX_ForNewBez(int x, Range range, const std::function<bool(int)>& crowded)
{
    if (range.hi - 1 <= range.lo + 1)
        return -1;
    int up = -1;
    for (int s = x; s <= range.hi - 1; ++s) {
        if (!crowded(s)) {
            up = s;
            break;
        }
    }
    int down = -1;
    for (int s = x; s >= range.lo + 1; --s) {
        if (!crowded(s)) {
            down = s;
            break;
        }
    }
    if (up == -1)
        return down;
    if (down == -1)
        return up;
    return std::abs(up - x) < std::abs(down - x) ? up : down;
}

TweakPointSearch::Range TweakPointSearch::rockerRange(int x, const RockerStations& s)
{
    // Reach and margins both apply, and the tighter one wins: x 500 between margins 220 and 580
    // gives 470 to 530, while x 230 gives 220 to 260.
    const auto within = [x](int lowest, int highest) {
        return Range{std::max(lowest, x - RockerReach), std::min(highest, x + RockerReach)};
    };
    if (x <= s.enter)
        return within(s.bowBoxMaxX + RockerEndMargin, s.enter - RockerEndMargin);
    // A click exactly on the low station counts as lying ahead of it, since this test comes before
    // the one for the stretch aft.
    if (x <= s.leave && x <= s.lowStation)
        return within(s.enter + RockerMiddleMargin, s.lowStation - RockerMiddleMargin);
    if (x <= s.leave)
        return within(s.lowStation + RockerMiddleMargin, s.leave - RockerMiddleMargin);
    if (x <= s.length)
        return within(s.leave + RockerEndMargin, s.sternBoxMinX - RockerEndMargin);
    // The default range 0 to 0 makes bestX_ForNewBez return -1 without scanning.
    return Range{};
}

TweakPointSearch::Range TweakPointSearch::seamRange(int x, int length)
{
    // For a length of 5000, a click at 60 gives 40 to 100, as the end margin replaces the reach on
    // the bow side.
    return Range{std::max(SeamEndMargin, x - SeamReach), std::min(length - SeamEndMargin, x + SeamReach)};
}
