#include "geometry/QuarterArcReadings.h"

#include "core/StationPool.h"
#include "core/math/Angles.h"
#include "support/FailingAllocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <new>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// An arc with the settings of the bisection it is read with.
struct ArcRead {
    std::string name;
    QuarterArc arc;
    double tolerance;
    int cap;
    double tStart;
};

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// Every whole station from a little before the arc to a little beyond it,
// in a shuffled order.
std::vector<int> stationsAround(const QuarterArc& arc, unsigned seed)
{
    const int first = static_cast<int>(std::floor(std::min(arc.endStation, arc.extremeStation))) - 3;
    const int last = static_cast<int>(std::ceil(std::max(arc.endStation, arc.extremeStation))) + 3;
    std::vector<int> stations(static_cast<size_t>(last - first + 1));
    std::iota(stations.begin(), stations.end(), first);
    std::shuffle(stations.begin(), stations.end(), std::mt19937(seed));
    return stations;
}

// The value read through the readings equals the uncached solve to the last
// bit at every station, on the first read and when read again.
void expectSameAsSolve(QuarterArcReadings& readings, const ArcRead& r, unsigned seed)
{
    for (int pass = 0; pass < 2; ++pass) {
        for (int station : stationsAround(r.arc, seed + pass)) {
            const double uncached = r.arc.solve(station, r.tolerance, r.cap, r.tStart).value;
            const double read = readings.valueAtStation(r.arc, station, r.tolerance, r.cap, r.tStart);
            ASSERT_EQ(bits(read), bits(uncached)) << r.name << " at " << station << " in pass " << pass;
        }
    }
}

// The plan, profile and area quarters as the tutor reads them, the odd arcs a
// design can hold, and arcs with random inputs.
std::vector<ArcRead> arcReads()
{
    const double step = Angles::kHalfPi / 100;
    std::vector<ArcRead> reads = {
        {"waterline bow", QuarterArc(200, 10, 3000, 265, 145, 35), 0.01, 21, 0.0},
        {"waterline stern", QuarterArc(4950, 10, 3000, 265, 85, 50), 0.01, 21, 0.0},
        {"seam width bow", QuarterArc(0, 0, 3200, 290, 170, 50), 0.01, 21, 0.0},
        {"seam width stern", QuarterArc(5000, 0, 3200, 290, 90, 55), 0.01, 21, 0.0},
        {"seam height bow", QuarterArc(0, 340, 2900, 140, 110, 60), 0.01, 21, 0.0},
        {"seam height stern", QuarterArc(5000, 200, 2900, 140, 90, 70), 0.01, 21, 0.0},
        {"rocker bow from step 9", QuarterArc(200, 0, 2700, 120, 160, 45), 0.01, 20, 9 * step},
        {"rocker stern from step 14", QuarterArc(4950, 0, 2700, 120, 120, 55), 0.01, 20, 14 * step},
        {"area bow", QuarterArc(200, 0, 3200, 51000, 91, 26), 0.5, 20, 0.0},
        {"area stern", QuarterArc(4950, 0, 3200, 51000, 86, 38), 0.5, 20, 0.0},
        {"end on the extreme", QuarterArc(3000, 5, 3000, 265, 100, 100), 0.01, 21, 0.0},
        {"station factor 0", QuarterArc(0, 0, 2000, 100, 0, 50), 0.01, 21, 0.0},
        {"value factor 0", QuarterArc(0, 0, 2000, 100, 50, 0), 0.01, 21, 0.0},
        {"ends off the grid", QuarterArc(0.5, 0, 1999.5, 100, 50, 50), 0.01, 21, 0.0},
        {"cap of one", QuarterArc(0, 0, 2000, 100, 50, 50), 0.01, 1, 0.0},
        {"cap beyond the kept levels", QuarterArc(0, 0, 2000, 100, 50, 50), 1e-9, 40, 0.0},
    };
    std::mt19937 rng(20261218);
    std::uniform_int_distribution<int> factor(15, 250);
    std::uniform_int_distribution<int> station(0, 6000);
    std::uniform_int_distribution<int> height(0, 400);
    std::uniform_int_distribution<int> startStep(0, 60);
    for (int i = 0; i < 12; ++i) {
        const QuarterArc arc(station(rng), height(rng), station(rng), height(rng), factor(rng), factor(rng));
        reads.push_back({"random " + std::to_string(i), arc, i % 3 == 0 ? 0.5 : 0.01, 20 + i % 2,
                         i % 4 == 1 ? startStep(rng) * step : 0.0});
    }
    return reads;
}

}  // namespace

class QuarterArcReadingsMatchTheSolve : public testing::TestWithParam<ArcRead> {};

TEST_P(QuarterArcReadingsMatchTheSolve, AtEveryStationToTheLastBit)
{
    QuarterArcReadings readings;
    expectSameAsSolve(readings, GetParam(), 1);
}

// The stations read together in one walk, some of them read before one by
// one and in runs that start and end anywhere about the arc, give the
// solve's values.
TEST_P(QuarterArcReadingsMatchTheSolve, WhenTheStationsAreReadTogether)
{
    const ArcRead& r = GetParam();
    const int first = static_cast<int>(std::floor(std::min(r.arc.endStation, r.arc.extremeStation)));
    const int last = static_cast<int>(std::ceil(std::max(r.arc.endStation, r.arc.extremeStation)));
    const int span = last - first;
    QuarterArcReadings readings;
    // A few stations read alone first: the walk keeps what they found.
    for (int station = first; station <= last; station += std::max(1, span / 7))
        readings.valueAtStation(r.arc, station, r.tolerance, r.cap, r.tStart);
    const std::pair<long long, long long> runs[] = {
        {first + span / 3, first + span / 2}, {first - 5, first + 2}, {last - 2, last + 5}, {first - 10, last + 10}};
    for (const auto& [from, to] : runs)
        readings.readStations(r.arc, from, to, r.tolerance, r.cap, r.tStart);
    expectSameAsSolve(readings, r, 3);
}

INSTANTIATE_TEST_SUITE_P(Arcs, QuarterArcReadingsMatchTheSolve, testing::ValuesIn(arcReads()),
                         [](const testing::TestParamInfo<ArcRead>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// One input of the arc or of its solve changed by an edit.
struct Edit {
    const char* name;
    std::function<void(ArcRead&)> apply;
};

class QuarterArcReadingsAfterAnEdit : public testing::TestWithParam<Edit> {};

TEST_P(QuarterArcReadingsAfterAnEdit, GiveTheEditedArcsValuesAndThenTheFormerOnesAgain)
{
    const ArcRead before{"tutor seam width bow", QuarterArc(0, 3, 3200, 290, 170, 50), 0.01, 21, 0.0};
    ArcRead after = before;
    GetParam().apply(after);
    QuarterArcReadings readings;
    expectSameAsSolve(readings, before, 2);
    readings.readStations(after.arc, -10, 4000, after.tolerance, after.cap, after.tStart);
    expectSameAsSolve(readings, after, 3);
    readings.readStations(before.arc, -10, 4000, before.tolerance, before.cap, before.tStart);
    expectSameAsSolve(readings, before, 4);
    // The edit does change readings: the test would see a stale one.
    bool changed = false;
    for (int station = 1; station < 3200 && !changed; ++station)
        changed = before.arc.valueAtStation(station, before.tolerance, before.cap, before.tStart) !=
                  after.arc.valueAtStation(station, after.tolerance, after.cap, after.tStart);
    EXPECT_TRUE(changed);
}

// The readings of one thread share what they keep for the same inputs: one
// read by turns with another of the same arc and one of the edited arc gives
// the solve's values, and so does it once the other two are gone.
TEST_P(QuarterArcReadingsAfterAnEdit, ReadByTurnsWithOtherReadingsOfTheSameAndTheEditedArc)
{
    const ArcRead before{"tutor seam width bow", QuarterArc(0, 3, 3200, 290, 170, 50), 0.01, 21, 0.0};
    ArcRead after = before;
    GetParam().apply(after);
    QuarterArcReadings kept;
    {
        QuarterArcReadings same;
        QuarterArcReadings edited;
        const std::pair<QuarterArcReadings*, const ArcRead*> turns[] = {
            {&kept, &before}, {&same, &before}, {&edited, &after}};
        for (int station : stationsAround(before.arc, 5)) {
            for (const auto& [readings, r] : turns) {
                const double uncached = r->arc.solve(station, r->tolerance, r->cap, r->tStart).value;
                const double read = readings->valueAtStation(r->arc, station, r->tolerance, r->cap, r->tStart);
                ASSERT_EQ(bits(read), bits(uncached)) << r->name << " at " << station;
            }
        }
    }
    expectSameAsSolve(kept, before, 6);
    expectSameAsSolve(kept, after, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QuarterArcReadingsAfterAnEdit,
    testing::Values(Edit{"endStation", [](ArcRead& r) { r.arc.endStation = 40; }},
                    Edit{"extremeStation", [](ArcRead& r) { r.arc.extremeStation = 3150; }},
                    Edit{"stationFactor", [](ArcRead& r) { r.arc.stationFactor = 171; }},
                    Edit{"valueFactor", [](ArcRead& r) { r.arc.valueFactor = 51; }},
                    Edit{"endValue", [](ArcRead& r) { r.arc.endValue = 8; }},
                    Edit{"extremeValue", [](ArcRead& r) { r.arc.extremeValue = 291; }},
                    Edit{"tolerance", [](ArcRead& r) { r.tolerance = 0.5; }},
                    Edit{"cap", [](ArcRead& r) { r.cap = 9; }},
                    Edit{"tStart", [](ArcRead& r) { r.tStart = Angles::kHalfPi / 10; }}),
    [](const testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

namespace {

// The curves read at 64 stations of the arc, the stations side by side on
// the pool's threads, pass after pass until a worker has read; true when
// every value is the solve's to the last bit. The calling thread waits in
// its stations until a worker has read one, however long a loaded machine
// takes to bring a worker; the ceiling only guards a pool that has none.
void readOnThePoolsThreads(std::vector<QuarterArcReadings>& curves, const ArcRead& r)
{
    std::atomic<bool> same{true};
    std::atomic<bool> onAWorker{false};
    const auto ceiling = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int pass = 0; pass < 50 && !onAWorker.load(); ++pass) {
        StationPool::forEach(64, [&](int i) {
            if (StationPool::onWorker())
                onAWorker = true;
            else
                while (!onAWorker.load() && std::chrono::steady_clock::now() < ceiling)
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
            const int station = 200 + 40 * i;
            const double uncached = r.arc.solve(station, r.tolerance, r.cap, r.tStart).value;
            for (QuarterArcReadings& curve : curves) {
                if (bits(curve.valueAtStation(r.arc, station, r.tolerance, r.cap, r.tStart)) != bits(uncached))
                    same = false;
            }
        });
    }
    ASSERT_TRUE(onAWorker.load()) << "no worker read";
    EXPECT_TRUE(same.load()) << "a value not the solve's";
}

}  // namespace

// A pool thread reads a curve through a twin of its readings; the twin goes
// with the readings, not with the thread, round after round of fresh curves,
// and every value is the solve's to the last bit.
TEST(QuarterArcReadingsTwins, APoolThreadsTwinsGoWithTheReadingsTheyStandFor)
{
    const ArcRead r = arcReads().front();
    const int before = QuarterArcReadings::twinsAlive();
    StationPool::setThreads(4);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<QuarterArcReadings> curves(8);
        readOnThePoolsThreads(curves, r);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_GE(QuarterArcReadings::twinsAlive(), before + 8);
    }
    StationPool::setThreads(0);
    EXPECT_EQ(QuarterArcReadings::twinsAlive(), before);
}

// What a thread worked out for a curve every thread reads: the curves read
// with the same inputs on every pool thread hold one record of their
// bisections between them, not one a thread. Once they are gone the record
// is gone with them: the next curves read with those inputs make one of
// their own, and none stays alive when no reading holds it.
TEST(QuarterArcReadingsTwins, EveryThreadReadsTheOneRecordKeptForTheSameInputs)
{
    ArcRead r = arcReads().front();
    // Inputs no other reading holds.
    r.arc.endStation += 0.375;
    const int before = QuarterArcReadings::stationRecordsAlive();
    const long madeBefore = QuarterArcReadings::stationRecordsMade();
    StationPool::setThreads(4);
    for (int round = 0; round < 2; ++round) {
        {
            std::vector<QuarterArcReadings> curves(8);
            readOnThePoolsThreads(curves, r);
            ASSERT_FALSE(HasFatalFailure());
            // One record for every thread, made anew in each round.
            EXPECT_EQ(QuarterArcReadings::stationRecordsMade(), madeBefore + 1 + round) << "round " << round;
            EXPECT_EQ(QuarterArcReadings::stationRecordsAlive(), before + 1) << "round " << round;
        }
        EXPECT_EQ(QuarterArcReadings::stationRecordsAlive(), before) << "round " << round;
    }
    StationPool::setThreads(0);
    // Records of other inputs, each let go as soon as read, leave none.
    for (int other = 0; other < 200; ++other) {
        QuarterArcReadings readings;
        ArcRead o = r;
        o.arc.endStation += 1 + other;
        readings.valueAtStation(o.arc, 300, o.tolerance, o.cap, o.tStart);
    }
    EXPECT_EQ(QuarterArcReadings::stationRecordsAlive(), before);
}

// An edit put back, or a value dragged to and fro, reads its line's records
// of the shape before without working them out again: the readings hold the
// records of the inputs they read now and of those they read before. A third
// shape lets the first go, a copy holds what the readings held, and once the
// readings and their copy are gone none of it stays alive.
TEST(QuarterArcReadingsKept, AShapePutBackReadsItsRecordsAndAThirdLetsTheFirstGo)
{
    ArcRead first = arcReads().front();
    // Inputs no other reading holds.
    first.arc.endStation += 0.625;
    ArcRead second = first;
    second.arc.stationFactor += 1;
    ArcRead third = first;
    third.arc.stationFactor += 2;
    const int alive = QuarterArcReadings::stationRecordsAlive();
    const long made = QuarterArcReadings::stationRecordsMade();
    {
        QuarterArcReadings readings;
        expectSameAsSolve(readings, first, 1);
        expectSameAsSolve(readings, second, 2);
        for (unsigned round = 0; round < 3; ++round) {
            expectSameAsSolve(readings, first, 10 + round);
            expectSameAsSolve(readings, second, 20 + round);
        }
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(QuarterArcReadings::stationRecordsMade(), made + 2);
        EXPECT_EQ(QuarterArcReadings::stationRecordsAlive(), alive + 2);

        expectSameAsSolve(readings, third, 3);
        EXPECT_EQ(QuarterArcReadings::stationRecordsAlive(), alive + 2) << "the first shape's record kept";
        expectSameAsSolve(readings, first, 4);
        EXPECT_EQ(QuarterArcReadings::stationRecordsMade(), made + 4) << "the first shape found after a third";

        QuarterArcReadings copy = readings;
        expectSameAsSolve(copy, third, 5);
        expectSameAsSolve(copy, first, 6);
        EXPECT_EQ(QuarterArcReadings::stationRecordsMade(), made + 4) << "a copy made records anew";
    }
    EXPECT_EQ(QuarterArcReadings::stationRecordsAlive(), alive);
}

namespace {

// Short arcs as the hull's lines read them, one of them from a later start
// and one read for two value factors, and the same arcs once edited.
std::vector<ArcRead> shortArcs(double shift)
{
    const double step = Angles::kHalfPi / 100;
    return {
        {"waterline bow", QuarterArc(200 + shift, 10, 560, 265, 145, 35), 0.01, 21, 0.0},
        {"waterline bow, other value factor", QuarterArc(200 + shift, 10, 560, 265, 145, 36), 0.01, 21, 0.0},
        {"rocker stern from step 14", QuarterArc(980 + shift, 0, 700, 120, 120, 55), 0.01, 20, 14 * step},
        {"area bow", QuarterArc(200 + shift, 0, 480, 51000, 91, 26), 0.5, 20, 0.0},
    };
}

constexpr int kFirstStation = 150;
constexpr int kLastStation = 1030;

// One pass over the arcs: each read whole in one walk, then station by
// station, on the calling thread or with the stations spread over the
// pool's threads; the values by arc and station.
std::vector<double> readingPass(std::vector<QuarterArcReadings>& curves, const std::vector<ArcRead>& arcs,
                                bool spread)
{
    const int stations = kLastStation - kFirstStation + 1;
    std::vector<double> values(arcs.size() * static_cast<std::size_t>(stations));
    const auto readStation = [&](int i) {
        for (std::size_t a = 0; a < arcs.size(); ++a) {
            const ArcRead& r = arcs[a];
            values[a * static_cast<std::size_t>(stations) + static_cast<std::size_t>(i)] =
                curves[a].valueAtStation(r.arc, kFirstStation + i, r.tolerance, r.cap, r.tStart);
        }
    };
    for (std::size_t a = 0; a < arcs.size(); ++a) {
        const ArcRead& r = arcs[a];
        curves[a].readStations(r.arc, kFirstStation, kLastStation, r.tolerance, r.cap, r.tStart);
    }
    if (spread) {
        StationPool::forEach(stations, readStation);
    } else {
        for (int i = 0; i < stations; ++i)
            readStation(i);
    }
    return values;
}

std::vector<double> solvedValues(const std::vector<ArcRead>& arcs)
{
    std::vector<double> values;
    for (const ArcRead& r : arcs) {
        for (int station = kFirstStation; station <= kLastStation; ++station)
            values.push_back(r.arc.solve(station, r.tolerance, r.cap, r.tStart).value);
    }
    return values;
}

// The first arc and station whose value is not the solve's, or "".
std::string firstDifference(const std::vector<double>& read, const std::vector<double>& solved,
                            const std::vector<ArcRead>& arcs)
{
    const std::size_t stations = kLastStation - kFirstStation + 1;
    for (std::size_t k = 0; k < solved.size(); ++k) {
        if (bits(read[k]) != bits(solved[k]))
            return arcs[k / stations].name + " at " + std::to_string(kFirstStation + int(k % stations));
    }
    return {};
}

}  // namespace

// A machine out of memory: whichever allocation of a pass fails, the pass
// is refused whole (std::bad_alloc) or gives the solve's values, and the
// readings then read the new arcs and the ones they held before as the
// solve gives them. On the calling thread and over the pool's threads; the
// readings held the arcs before an edit, and readings of other edits alive
// beside them hold the records the edits share throughout.
TEST(QuarterArcReadingsOutOfMemory, AFailedAllocationAnywhereInAPassLeavesEveryReadAsTheSolves)
{
    const std::vector<ArcRead> before = shortArcs(0.0);
    const std::vector<ArcRead> after = shortArcs(7.0);
    const std::vector<double> solvedBefore = solvedValues(before);
    StationPool::setThreads(4);
    for (const bool spread : {false, true}) {
        for (const bool alsoHeld : {false, true}) {
            const auto fresh = [&] {
                std::vector<QuarterArcReadings> curves(before.size());
                readingPass(curves, before, spread);
                return curves;
            };
            std::vector<QuarterArcReadings> beside(alsoHeld ? before.size() : 0);
            if (alsoHeld)
                readingPass(beside, after, spread);
            long allocations = 0;
            {
                std::vector<QuarterArcReadings> curves = fresh();
                FailingAllocations::count();
                readingPass(curves, after, spread);
                allocations = FailingAllocations::stop();
            }
            if (!alsoHeld) {
                ASSERT_GT(allocations, 0);
            }
            // A spread pass's allocations come in no fixed order: a few
            // more than counted are failed too.
            for (long n = 1; n <= allocations + (spread ? 8 : 1); ++n) {
                const std::string where = std::string(spread ? "spread" : "on one thread") +
                                          (alsoHeld ? ", records held beside" : "") + ", allocation " +
                                          std::to_string(n) + " of " + std::to_string(allocations);
                // Edited inputs of their own, whose records none of the
                // records kept lately holds.
                const std::vector<ArcRead> edited = shortArcs(7.0 + static_cast<double>(n) / 1024);
                const std::vector<double> solvedEdited = solvedValues(edited);
                std::vector<QuarterArcReadings> curves = fresh();
                std::vector<double> read;
                FailingAllocations::count(n);
                try {
                    read = readingPass(curves, edited, spread);
                } catch (const std::bad_alloc&) {
                    read.clear();
                }
                FailingAllocations::stop();
                if (!read.empty()) {
                    ASSERT_EQ(firstDifference(read, solvedEdited, edited), "") << where;
                }
                ASSERT_EQ(firstDifference(readingPass(curves, edited, spread), solvedEdited, edited), "") << where;
                ASSERT_EQ(firstDifference(readingPass(curves, before, spread), solvedBefore, before), "") << where;
            }
        }
    }
    StationPool::setThreads(0);
}
