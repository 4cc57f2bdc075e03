/*
 * Works out the interval in which the chosen rocker point may be nudged, along the hull or in
 * height. Both methods first require an interior point, then pick the rule from the zone of the
 * point's current station. Near the hull's ends, the first and last interior points also take
 * bounds stored in the curve.
 */
#include "windows/RockerNudgeLimits.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int EndGap = 20;
constexpr int MiddleGap = 30;
constexpr double UnderSeam = 5.0;

enum class Zone { Bow, Middle, Stern, Beyond };

// Each bound belongs to the zone after it: a point exactly at Enter is in the middle, one at Leave
// in the stern.
Zone zoneOf(int x, Kayak& design)
{
    if (x < design.storedNow(WriteReadCore::iEnter))
        return Zone::Bow;
    if (x < design.storedNow(WriteReadCore::iLeave))
        return Zone::Middle;
    if (x < design.storedNow(WriteReadCore::iLength))
        return Zone::Stern;
    return Zone::Beyond;
}

// Passing this test also means that points i - 1 and i + 1 exist, which location relies on when it
// reads the neighbours.
bool interiorChosen(TwkRckBez& curve)
{
    const int i = curve.getChosenRockIndex();
    return i >= 1 && i <= curve.rockPointCount() - 2;
}

}  // namespace

std::optional<RockerNudgeLimits::Limits> RockerNudgeLimits::location(TwkRckBez& curve, Kayak& design)
{
    if (!interiorChosen(curve))
        return std::nullopt;
    const int i = curve.getChosenRockIndex();
    const int n = curve.rockPointCount();
    const int prev = curve.getRockX(i - 1);
    const int next = curve.getRockX(i + 1);
    switch (zoneOf(curve.getChosenRockX(), design)) {
    case Zone::Bow:
        // The box edge gives way to a close neighbour: with npBowMaxX 300 and the next point at
        // 310, the upper limit is 290.
        if (i == 1)
            return Limits{curve.npBowMinX, std::min(curve.npBowMaxX, next - EndGap)};
        return Limits{prev + EndGap, next - EndGap};
    case Zone::Middle:
        return Limits{prev + MiddleGap, next - MiddleGap};
    case Zone::Stern:
        if (i == n - 2)
            return Limits{std::max(curve.npSternMinX, prev + EndGap), curve.npSternMaxX};
        return Limits{prev + EndGap, next - EndGap};
    case Zone::Beyond:
        break;
    }
    return std::nullopt;
}

std::optional<RockerNudgeLimits::Limits> RockerNudgeLimits::height(TwkRckBez& curve, Kayak& design)
{
    if (!interiorChosen(curve))
        return std::nullopt;
    const int i = curve.getChosenRockIndex();
    const int n = curve.rockPointCount();
    const int x = curve.getChosenRockX();
    const auto underSeam = [&] {
        // Rounding down keeps the full 5 mm clear: a seam at 87.4 gives 82.4, hence 82.
        return static_cast<int>(std::floor(design.SV->rSeamHeightAtPoint(x) - UnderSeam));
    };
    switch (zoneOf(x, design)) {
    case Zone::Bow:
        return Limits{1, i == 1 ? curve.npBowMaxY : underSeam()};
    case Zone::Middle:
        // Heights below the waterline are negative, so a deepest draft of 120 allows -119 to -1.
        return Limits{1 - design.storedNow(WriteReadCore::iRockMaxDrft), -1};
    case Zone::Stern:
        return Limits{1, i == n - 2 ? curve.npSternMaxY : underSeam()};
    case Zone::Beyond:
        break;
    }
    return std::nullopt;
}
