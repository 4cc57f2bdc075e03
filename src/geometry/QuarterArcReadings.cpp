#include "geometry/QuarterArcReadings.h"

#include "core/StationPool.h"
#include "core/general/ExponentTrig.h"
#include "core/math/Angles.h"
#include "geometry/ReadingRecords.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Twelve levels: at whole-millimetre stations along a hull the bisections
// part only about there.
constexpr std::size_t kLevelNodes = std::size_t(1) << 12;
// A longer arc keeps no readings by station (a kayak is a few metres).
constexpr double kMostStations = 100000;
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// A kept figure as every thread reads and writes it: each is a function of
// the inputs its record is held for, so two threads that find it at once
// write the same bits, and a thread that reads it before another's write
// finds it unknown and works it out itself.
template <typename T>
T read(T& kept)
{
    return std::atomic_ref<T>(kept).load(std::memory_order_relaxed);
}

template <typename T>
void write(T& kept, T value)
{
    std::atomic_ref<T>(kept).store(value, std::memory_order_relaxed);
}

// The records of every thread's readings are found under this lock.
std::mutex& recordsLock()
{
    static std::mutex lock;
    return lock;
}

// The record kept for the key, as long as some reading still holds it;
// else one made now, kept while a reading holds it. A record no reading
// holds is gone with the last reading that held it: a design's records go
// with its curves, and the next design read with the same inputs works them
// out again. The entries of records gone are let go whenever another is
// kept. A record is made outside the lock (its making may find another
// record); of two threads that make one at once, the first to keep it gives
// it to both.
template <typename Map, typename Make>
auto sharedFor(Map& kept, const typename Map::key_type& key, Make make, void (*onKeep)() = nullptr)
    -> decltype(make())
{
    using Record = typename decltype(make())::element_type;
    const auto keptNow = [&kept, &key]() -> std::shared_ptr<Record> {
        const auto found = kept.find(key);
        return found != kept.end() ? found->second.lock() : nullptr;
    };
    {
        const std::lock_guard<std::mutex> held(recordsLock());
        if (auto record = keptNow())
            return record;
    }
    auto made = make();
    const std::lock_guard<std::mutex> held(recordsLock());
    if (auto record = keptNow())
        return record;
    std::erase_if(kept, [](const auto& entry) { return entry.second.expired(); });
    kept[key] = made;
    if (onKeep)
        onKeep();
    return made;
}

std::atomic<int> twinCount{0};
std::atomic<int> stationRecordCount{0};
std::atomic<long> stationRecordsKept{0};

}  // namespace

// A twin in a seat serves the one thread that holds the seat, and the next
// one to hold it once that thread has ended: it holds which records it
// reads, the records themselves are every thread's.
struct QuarterArcReadings::Twins {
    std::array<std::unique_ptr<QuarterArcReadings>, StationPool::kMostSeats> bySeat;
};

QuarterArcReadings::QuarterArcReadings(const QuarterArcReadings& other) : now(other.now), before(other.before)
{
}

QuarterArcReadings& QuarterArcReadings::operator=(const QuarterArcReadings& other)
{
    now = other.now;
    before = other.before;
    return *this;
}

QuarterArcReadings::~QuarterArcReadings()
{
    const std::unique_ptr<Twins> all(twins.load(std::memory_order_acquire));
    if (!all)
        return;
    for (const std::unique_ptr<QuarterArcReadings>& twin : all->bySeat) {
        if (twin)
            twinCount.fetch_sub(1, std::memory_order_relaxed);
    }
}

void QuarterArcReadings::lendRecordsTo(ReadingRecords& records) const
{
    now.lendTo(records);
    before.lendTo(records);
    // A twin may hold a record these readings no longer do: the one of
    // inputs its worker read last.
    if (const Twins* all = twins.load(std::memory_order_acquire)) {
        for (const std::unique_ptr<QuarterArcReadings>& twin : all->bySeat) {
            if (twin)
                twin->lendRecordsTo(records);
        }
    }
}

void QuarterArcReadings::Held::lendTo(ReadingRecords& records) const
{
    records.add(stations);
    records.add(shares);
    records.add(valueLevelShares);
}

int QuarterArcReadings::twinsAlive()
{
    return twinCount.load(std::memory_order_relaxed);
}

QuarterArcReadings& QuarterArcReadings::onThisThread()
{
    const int seat = StationPool::seat();
    if (seat == 0)
        return *this;
    Twins* all = twins.load(std::memory_order_acquire);
    if (!all) {
        auto made = std::make_unique<Twins>();
        // Another worker may make them at the same moment: one table stays.
        if (twins.compare_exchange_strong(all, made.get(), std::memory_order_acq_rel))
            all = made.release();
    }
    std::unique_ptr<QuarterArcReadings>& twin = all->bySeat[static_cast<std::size_t>(seat)];
    if (!twin) {
        twin = std::make_unique<QuarterArcReadings>();
        twinCount.fetch_add(1, std::memory_order_relaxed);
    }
    return *twin;
}

QuarterArcReadings::Stations::Counted::Counted()
{
    stationRecordCount.fetch_add(1, std::memory_order_relaxed);
}

QuarterArcReadings::Stations::Counted::~Counted()
{
    stationRecordCount.fetch_sub(1, std::memory_order_relaxed);
}

int QuarterArcReadings::stationRecordsAlive()
{
    return stationRecordCount.load(std::memory_order_relaxed);
}

long QuarterArcReadings::stationRecordsMade()
{
    return stationRecordsKept.load(std::memory_order_relaxed);
}

std::shared_ptr<QuarterArcReadings::Stations> QuarterArcReadings::stationsFor(const Bisection& bisection,
                                                                             const QuarterArc& arc)
{
    static std::map<Bisection, std::weak_ptr<Stations>> kept;
    return sharedFor(kept, bisection, [&arc, &bisection] {
        auto made = std::make_shared<Stations>();
        made->levelStations.assign(kLevelNodes, kUnknown);
        made->levelShares = levelSharesFor(Share::Station, arc.stationFactor, bisection[5]);
        const double first = std::ceil(std::min(arc.endStation, arc.extremeStation));
        const double span = std::floor(std::max(arc.endStation, arc.extremeStation)) - first + 1;
        const bool byStation = span > 0 && span <= kMostStations;
        made->firstStation = byStation ? static_cast<long long>(first) : 0;
        made->parameters.assign(byStation ? static_cast<std::size_t>(span) : 0, kUnknown);
        made->endNodes.assign(made->parameters.size(), 0);
        return made;
    }, [] { stationRecordsKept.fetch_add(1, std::memory_order_relaxed); });
}

std::shared_ptr<QuarterArcReadings::LevelShares> QuarterArcReadings::levelSharesFor(Share share, int factor,
                                                                                   std::uint64_t tStart)
{
    static std::map<std::tuple<Share, int, std::uint64_t>, std::weak_ptr<LevelShares>> kept;
    return sharedFor(kept, std::make_tuple(share, factor, tStart),
                     [] { return std::make_shared<LevelShares>(kLevelNodes, kUnknown); });
}

std::shared_ptr<QuarterArcReadings::Shares> QuarterArcReadings::sharesFor(const Bisection& bisection,
                                                                         int valueFactor, std::size_t count)
{
    static std::map<std::pair<Bisection, int>, std::weak_ptr<Shares>> kept;
    return sharedFor(kept, std::make_pair(bisection, valueFactor),
                     [count] { return std::make_shared<Shares>(count, kUnknown); });
}

void QuarterArcReadings::holdFor(const QuarterArc& arc, double tolerance, int maxEvaluations, double tStart)
{
    // Every read asks this, so each input is compared where it lies: inputs
    // gathered first and compared as one block wait on their own stores.
    const Bisection& held = now.bisection;
    if (now.holding && now.valueFactor == arc.valueFactor && held[0] == bits(arc.endStation)
        && held[1] == bits(arc.extremeStation) && held[2] == static_cast<std::uint64_t>(arc.stationFactor)
        && held[3] == bits(tolerance) && held[4] == static_cast<std::uint64_t>(maxEvaluations)
        && held[5] == bits(tStart))
        return;
    holdAnew(arc, {bits(arc.endStation), bits(arc.extremeStation), static_cast<std::uint64_t>(arc.stationFactor),
                   bits(tolerance), static_cast<std::uint64_t>(maxEvaluations), bits(tStart)});
}

void QuarterArcReadings::holdAnew(const QuarterArc& arc, const Bisection& wanted)
{
    if (before.holding && before.bisection == wanted && before.valueFactor == arc.valueFactor) {
        std::swap(now, before);
        return;
    }
    // The records are found first and held only once all of them are: a
    // record that cannot be made (out of memory) leaves the readings holding
    // what they held, never the new inputs without their records.
    Held next;
    next.stations = now.holding && now.bisection == wanted ? now.stations : stationsFor(wanted, arc);
    next.shares = sharesFor(wanted, arc.valueFactor, next.stations->parameters.size());
    next.valueLevelShares = levelSharesFor(Share::Value, arc.valueFactor, wanted[5]);
    next.bisection = wanted;
    next.valueFactor = arc.valueFactor;
    next.holding = true;
    before = std::move(now);
    now = std::move(next);
}

double QuarterArcReadings::stationAtNode(const QuarterArc& arc, std::size_t node, double t)
{
    if (node == 0 || node >= kLevelNodes)
        return arc.stationAt(t);
    double& kept = now.stations->levelStations[node];
    double x = read(kept);
    if (std::isnan(x)) {
        double& keptShare = (*now.stations->levelShares)[node];
        double share = read(keptShare);
        if (std::isnan(share)) {
            share = GeneralMethods::rCosRadianExp(t, arc.stationFactor);
            write(keptShare, share);
        }
        x = arc.stationAtShare(share);
        write(kept, x);
    }
    return x;
}

QuarterArcReadings::End QuarterArcReadings::endOf(const QuarterArc& arc, int station, double tolerance,
                                                  int maxEvaluations, double tStart)
{
    std::size_t last = 0;
    const auto stationOf = [&](std::size_t node, double t) {
        last = node;
        return stationAtNode(arc, node, t);
    };
    const double t = arc.bisect(station, tolerance, maxEvaluations, tStart, stationOf).t;
    return {t, last < kLevelNodes ? last : 0};
}

void QuarterArcReadings::readStations(const QuarterArc& arc, long long first, long long last, double tolerance,
                                      int maxEvaluations, double tStart)
{
    onThisThread().readStationsHere(arc, first, last, tolerance, maxEvaluations, tStart);
}

void QuarterArcReadings::readStationsHere(const QuarterArc& arc, long long first, long long last, double tolerance,
                                          int maxEvaluations, double tStart)
{
    holdFor(arc, tolerance, maxEvaluations, tStart);
    std::vector<double>& parameters = now.stations->parameters;
    first = std::max(first, now.stations->firstStation);
    last = std::min(last, now.stations->firstStation + static_cast<long long>(parameters.size()) - 1);
    const auto known = [&](long long station) {
        return !std::isnan(read(parameters[static_cast<std::size_t>(station - now.stations->firstStation)]));
    };
    while (first <= last && known(first))
        ++first;
    while (first <= last && known(last))
        --last;
    if (first > last)
        return;
    walkDown({arc, tolerance, maxEvaluations}, 1, tStart, Angles::kHalfPi, 0, first, last + 1);
}

void QuarterArcReadings::walkDown(const TreeWalk& walk, std::size_t node, double lo, double hi, int evaluations,
                                  long long first, long long last)
{
    if (first >= last)
        return;
    // The step QuarterArc::bisect takes at the node, for every station at
    // once: each of the tests it makes of a station holds for a run of
    // stations, so each run is found by halving the stations.
    const double t = (hi + lo) / 2;
    const double x = stationAtNode(walk.arc, node, t);
    ++evaluations;
    if (evaluations >= walk.maxEvaluations) {
        endAt(first, last, t, node);
        return;
    }
    const double tolerance = walk.tolerance;
    const auto firstWhere = [](long long from, long long to, auto holds) {
        // holds is false and then true along the stations.
        while (from < to) {
            const long long middle = from + (to - from) / 2;
            if (holds(static_cast<double>(middle)))
                to = middle;
            else
                from = middle + 1;
        }
        return from;
    };
    const long long below = firstWhere(first, last, [x](double s) { return !(s < x); });
    const long long withinFrom = firstWhere(first, last, [x, tolerance](double s) { return x < s + tolerance; });
    const long long withinTo =
        firstWhere(withinFrom, last, [x, tolerance](double s) { return !(s - tolerance < x); });
    endAt(withinFrom, withinTo, t, node);
    // Stations under x go on towards tStart on a bow quarter and towards
    // pi/2 on a stern one; those that stopped go nowhere.
    const bool bow = walk.arc.isBowQuarter();
    const auto child = [node](bool lower) {
        return node != 0 && node < QuarterArc::kDeepestNode ? 2 * node + (lower ? 0 : 1) : 0;
    };
    const auto goOn = [&](long long from, long long to, bool lower) {
        const std::size_t next = child(lower);
        // The run less the stations that stopped, which lie in one run.
        const long long cutFrom = std::clamp(withinFrom, from, to);
        const long long cutTo = std::clamp(withinTo, cutFrom, to);
        for (const auto& [a, b] : {std::pair{from, cutFrom}, std::pair{cutTo, to}}) {
            if (lower)
                walkDown(walk, next, lo, t, evaluations, a, b);
            else
                walkDown(walk, next, t, hi, evaluations, a, b);
        }
    };
    goOn(first, below, bow);
    goOn(below, last, !bow);
}

void QuarterArcReadings::endAt(long long first, long long last, double t, std::size_t node)
{
    for (long long station = first; station < last; ++station) {
        const auto at = static_cast<std::size_t>(station - now.stations->firstStation);
        if (std::isnan(read(now.stations->parameters[at]))) {
            // The node first: a reader that finds the parameter and not yet
            // its node works the share out from the parameter, to the same
            // bits as the node's kept share.
            write(now.stations->endNodes[at], static_cast<std::uint16_t>(node < kLevelNodes ? node : 0));
            write(now.stations->parameters[at], t);
        }
    }
}

double QuarterArcReadings::valueShareAt(const End& end)
{
    // A node's parameter is the same for every arc read from the same start.
    if (end.node == 0)
        return GeneralMethods::rSinRadianExp(end.t, now.valueFactor);
    double& kept = (*now.valueLevelShares)[end.node];
    double share = read(kept);
    if (std::isnan(share)) {
        share = GeneralMethods::rSinRadianExp(end.t, now.valueFactor);
        write(kept, share);
    }
    return share;
}

double QuarterArcReadings::valueAtStation(const QuarterArc& arc, int station, double tolerance, int maxEvaluations,
                                          double tStart)
{
    return onThisThread().valueHere(arc, station, tolerance, maxEvaluations, tStart);
}

double QuarterArcReadings::valueHere(const QuarterArc& arc, int station, double tolerance, int maxEvaluations,
                                     double tStart)
{
    holdFor(arc, tolerance, maxEvaluations, tStart);
    const long long k = station - now.stations->firstStation;
    if (k < 0 || k >= static_cast<long long>(now.shares->size()))
        return arc.valueAtShare(valueShareAt(endOf(arc, station, tolerance, maxEvaluations, tStart)));
    const auto at = static_cast<std::size_t>(k);
    double& kept = (*now.shares)[at];
    double share = read(kept);
    if (std::isnan(share)) {
        End end{read(now.stations->parameters[at]), 0};
        if (std::isnan(end.t)) {
            end = endOf(arc, station, tolerance, maxEvaluations, tStart);
            write(now.stations->endNodes[at], static_cast<std::uint16_t>(end.node));
            write(now.stations->parameters[at], end.t);
        } else {
            end.node = read(now.stations->endNodes[at]);
        }
        share = valueShareAt(end);
        write(kept, share);
    }
    return arc.valueAtShare(share);
}
