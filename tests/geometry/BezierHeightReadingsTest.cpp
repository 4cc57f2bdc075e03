#include "geometry/BezierHeightReadings.h"

#include "core/math/BezierMath.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// E1x, E1y, E2x, E2y, C1x, C1y, C2x, C2y, as the deck line hands them over.
using Segment = std::array<double, 8>;

struct Named {
    std::string name;
    Segment segment;
};

double solved(const Segment& s, int station, bool& ok)
{
    return MathMethods::rBezierY_FromKnownX(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], station, &ok);
}

double read(const Segment& s, int station, bool& ok)
{
    return BezierHeightReadings::heightAt(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], station, ok);
}

// Every whole station from a little before the segment to a little beyond
// it, in a shuffled order.
std::vector<int> stationsAround(const Segment& s, unsigned seed)
{
    const int first = static_cast<int>(std::floor(std::min(s[0], s[2]))) - 2;
    const int last = static_cast<int>(std::ceil(std::max(s[0], s[2]))) + 2;
    std::vector<int> stations(static_cast<std::size_t>(last - first + 1));
    std::iota(stations.begin(), stations.end(), first);
    std::shuffle(stations.begin(), stations.end(), std::mt19937(seed));
    return stations;
}

// Each read against a fresh solve: the height bit for bit, the report and
// what it tells (the stations beyond the segment are refused by name).
void expectReadsAsSolved(const std::string& name, const Segment& s, unsigned seed)
{
    ScriptedDialogService dialogs;
    for (int station : stationsAround(s, seed)) {
        const qsizetype before = dialogs.messages.size();
        bool solvedOk = false;
        const double expected = solved(s, station, solvedOk);
        const qsizetype bySolve = dialogs.messages.size() - before;
        bool ok = !solvedOk;
        const double height = read(s, station, ok);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(height), std::bit_cast<std::uint64_t>(expected))
            << name << " at " << station;
        ASSERT_EQ(ok, solvedOk) << name << " at " << station;
        ASSERT_EQ(dialogs.messages.mid(before + bySolve), dialogs.messages.mid(before, bySolve))
            << name << " at " << station;
    }
}

// Deck segments of every kind the deck line makes, and a few it never does.
const Named kSegments[] = {
    {"bow rise", {0, 310, 900, 355, 300, 340, 600, 355}},
    {"stern fall", {4200, 352, 5200, 298, 4500, 350, 4900, 320}},
    {"steep start", {10, 200, 160, 330, 10, 330, 60, 330}},
    {"controls on the ends", {1000, 330, 2400, 360, 1000, 330, 2400, 360}},
    {"falling x", {2400, 360, 1000, 330, 2000, 360, 1400, 330}},
    {"fractional ends", {12.5, 300.25, 873.75, 341.5, 300.125, 320, 600.5, 340}},
    {"the whole length", {0, 300, 8000, 300, 2000, 380, 6000, 380}},
    {"a hair wide", {500, 340, 500.5, 341, 500.1, 340, 500.4, 341}},
};

}  // namespace

TEST(BezierHeightReadings, EveryReadIsTheSolveBitForBitAsEachPointMovesInTurn)
{
    unsigned seed = 1;
    for (const Named& base : kSegments) {
        expectReadsAsSolved(base.name, base.segment, seed++);
        for (std::size_t i = 0; i < base.segment.size(); ++i) {
            for (double step : {1.0, -0.5, 1e-9}) {
                Segment moved = base.segment;
                moved[i] += step;
                const std::string name = base.name + " coordinate " + std::to_string(i) + " by " + std::to_string(step);
                expectReadsAsSolved(name, moved, seed++);
                // The segment as it was, read again after the change, and
                // the change once more: neither takes the other's heights.
                expectReadsAsSolved(base.name + " again", base.segment, seed++);
                expectReadsAsSolved(name + " again", moved, seed++);
            }
        }
    }
}

TEST(BezierHeightReadings, ARefusedReadTellsAgainEveryTime)
{
    // C1x before E1x: the solve refuses it with a message each time.
    const Segment loop{0, 0, 30, 60, -1, 20, 20, 40};
    ScriptedDialogService dialogs;
    for (int pass = 1; pass <= 3; ++pass) {
        bool ok = true;
        EXPECT_EQ(read(loop, 10, ok), 0);
        EXPECT_FALSE(ok);
        EXPECT_EQ(dialogs.messages.size(), pass);
    }
}

TEST(BezierHeightReadings, MoreHeightsThanItKeepsAreReadAsSolved)
{
    // Segments whose stations together pass what is kept, read in turn and
    // then again: what is let go is gathered anew, none stale.
    std::vector<Segment> longOnes;
    for (int k = 0; k < 40; ++k)
        longOnes.push_back({0, 300.0 + k, 8000, 310, 2000, 380, 6000, 380.0 - k});
    for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < longOnes.size(); ++k) {
            for (int station = 0; station <= 8000; station += 997) {
                bool solvedOk = false;
                const double expected = solved(longOnes[k], station, solvedOk);
                bool ok = false;
                const double height = read(longOnes[k], station, ok);
                ASSERT_EQ(std::bit_cast<std::uint64_t>(height), std::bit_cast<std::uint64_t>(expected))
                    << "segment " << k << " at " << station;
                ASSERT_TRUE(ok);
            }
        }
    }
    // And a segment longer than all that is kept is simply solved.
    expectReadsAsSolved("too long", {0, 300, 200000, 300, 50000, 380, 150000, 380}, 7);
}
