#include "geometry/BezierHeightReadings.h"

#include "core/PerThread.h"
#include "core/math/BezierMath.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace {

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// The segment's ends and controls, bit for bit.
using SegmentBits = std::array<std::uint64_t, 8>;

// By whole station from first: the height; NaN until read (a NaN height is
// simply read again).
struct Heights {
    long long first = 0;
    std::vector<double> at;
};

struct Kept {
    std::map<SegmentBits, Heights> bySegment;
    long long held = 0;
    // The segment read last, where a pass along the stations reads next.
    SegmentBits lastKey{};
    Heights* last = nullptr;
};

// The record for the segment, made now when there is none; none for a
// segment whose stations are too many to keep.
Heights* heightsFor(Kept& kept, const SegmentBits& key, double E1x, double E2x)
{
    if (kept.last && key == kept.lastKey)
        return kept.last;
    auto found = kept.bySegment.find(key);
    if (found == kept.bySegment.end()) {
        const double first = std::ceil(std::min(E1x, E2x));
        const double span = std::floor(std::max(E1x, E2x)) - first + 1;
        // A NaN end fails the first test.
        if (!(span > 0 && span <= static_cast<double>(BezierHeightReadings::kMostHeld)))
            return nullptr;
        const auto count = static_cast<long long>(span);
        if (kept.held + count > BezierHeightReadings::kMostHeld) {
            kept.bySegment.clear();
            kept.held = 0;
        }
        Heights made;
        made.first = static_cast<long long>(first);
        made.at.assign(static_cast<std::size_t>(count), kUnknown);
        kept.held += count;
        found = kept.bySegment.emplace(key, std::move(made)).first;
    }
    kept.lastKey = key;
    kept.last = &found->second;
    return kept.last;
}

}  // namespace

double BezierHeightReadings::heightAt(double E1x, double E1y, double E2x, double E2y, double C1x, double C1y,
                                      double C2x, double C2y, int station, bool& ok)
{
    const auto solve = [&] {
        return MathMethods::rBezierY_FromKnownX(E1x, E1y, E2x, E2y, C1x, C1y, C2x, C2y, station, &ok);
    };
    Kept& kept = PerThread<Kept>::mine();
    const SegmentBits key{std::bit_cast<std::uint64_t>(E1x), std::bit_cast<std::uint64_t>(E1y),
                          std::bit_cast<std::uint64_t>(E2x), std::bit_cast<std::uint64_t>(E2y),
                          std::bit_cast<std::uint64_t>(C1x), std::bit_cast<std::uint64_t>(C1y),
                          std::bit_cast<std::uint64_t>(C2x), std::bit_cast<std::uint64_t>(C2y)};
    Heights* heights = heightsFor(kept, key, E1x, E2x);
    const long long k = heights ? station - heights->first : -1;
    if (k < 0 || k >= static_cast<long long>(heights->at.size()))
        return solve();
    double& height = heights->at[static_cast<std::size_t>(k)];
    if (!std::isnan(height)) {
        ok = true;
        return height;
    }
    const double read = solve();
    if (ok)
        height = read;
    return read;
}
