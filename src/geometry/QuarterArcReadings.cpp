#include "geometry/QuarterArcReadings.h"

#include "core/general/ExponentTrig.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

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

// The record this thread keeps for the key, as long as some reading still
// holds it; else one made now and kept from then on. Records no reading
// holds any more are let go whenever another is made.
template <typename Map, typename Make>
auto sharedFor(Map& kept, const typename Map::key_type& key, Make make) -> decltype(make())
{
    const auto found = kept.find(key);
    if (found != kept.end()) {
        if (auto held = found->second.lock())
            return held;
    }
    std::erase_if(kept, [](const auto& entry) { return entry.second.expired(); });
    auto made = make();
    kept[key] = made;
    return made;
}

}  // namespace

std::shared_ptr<QuarterArcReadings::Stations> QuarterArcReadings::stationsFor(const Bisection& bisection,
                                                                             const QuarterArc& arc)
{
    thread_local std::map<Bisection, std::weak_ptr<Stations>> kept;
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
    });
}

std::shared_ptr<QuarterArcReadings::LevelShares> QuarterArcReadings::levelSharesFor(Share share, int factor,
                                                                                   std::uint64_t tStart)
{
    thread_local std::map<std::tuple<Share, int, std::uint64_t>, std::weak_ptr<LevelShares>> kept;
    return sharedFor(kept, std::make_tuple(share, factor, tStart),
                     [] { return std::make_shared<LevelShares>(kLevelNodes, kUnknown); });
}

std::shared_ptr<QuarterArcReadings::Shares> QuarterArcReadings::sharesFor(const Bisection& bisection,
                                                                         int valueFactor, std::size_t count)
{
    thread_local std::map<std::pair<Bisection, int>, std::weak_ptr<Shares>> kept;
    return sharedFor(kept, std::make_pair(bisection, valueFactor),
                     [count] { return std::make_shared<Shares>(count, kUnknown); });
}

void QuarterArcReadings::holdFor(const QuarterArc& arc, double tolerance, int maxEvaluations, double tStart)
{
    const Bisection wanted{bits(arc.endStation),
                           bits(arc.extremeStation),
                           static_cast<std::uint64_t>(arc.stationFactor),
                           bits(tolerance),
                           static_cast<std::uint64_t>(maxEvaluations),
                           bits(tStart)};
    if (holding && wanted == bisection) {
        if (arc.valueFactor != valueFactor) {
            valueFactor = arc.valueFactor;
            shares = sharesFor(bisection, valueFactor, stations->parameters.size());
            valueLevelShares = levelSharesFor(Share::Value, valueFactor, bisection[5]);
        }
        return;
    }
    holding = true;
    bisection = wanted;
    valueFactor = arc.valueFactor;
    stations = stationsFor(bisection, arc);
    shares = sharesFor(bisection, valueFactor, stations->parameters.size());
    valueLevelShares = levelSharesFor(Share::Value, valueFactor, bisection[5]);
}

QuarterArcReadings::End QuarterArcReadings::endOf(const QuarterArc& arc, int station, double tolerance,
                                                  int maxEvaluations, double tStart)
{
    std::vector<double>& levelStations = stations->levelStations;
    LevelShares& levelShares = *stations->levelShares;
    std::size_t last = 0;
    const auto stationOf = [&](std::size_t node, double t) {
        last = node;
        if (node == 0 || node >= kLevelNodes)
            return arc.stationAt(t);
        double& x = levelStations[node];
        if (std::isnan(x)) {
            double& share = levelShares[node];
            if (std::isnan(share))
                share = GeneralMethods::rCosRadianExp(t, arc.stationFactor);
            x = arc.stationAtShare(share);
        }
        return x;
    };
    const double t = arc.bisect(station, tolerance, maxEvaluations, tStart, stationOf).t;
    return {t, last < kLevelNodes ? last : 0};
}

double QuarterArcReadings::valueShareAt(const End& end)
{
    // A node's parameter is the same for every arc read from the same start.
    if (end.node == 0)
        return GeneralMethods::rSinRadianExp(end.t, valueFactor);
    double& share = (*valueLevelShares)[end.node];
    if (std::isnan(share))
        share = GeneralMethods::rSinRadianExp(end.t, valueFactor);
    return share;
}

double QuarterArcReadings::valueAtStation(const QuarterArc& arc, int station, double tolerance, int maxEvaluations,
                                          double tStart)
{
    holdFor(arc, tolerance, maxEvaluations, tStart);
    const long long k = station - stations->firstStation;
    if (k < 0 || k >= static_cast<long long>(shares->size()))
        return arc.valueAtShare(valueShareAt(endOf(arc, station, tolerance, maxEvaluations, tStart)));
    const auto at = static_cast<std::size_t>(k);
    double& share = (*shares)[at];
    if (std::isnan(share)) {
        double& t = stations->parameters[at];
        std::uint16_t& node = stations->endNodes[at];
        if (std::isnan(t)) {
            const End end = endOf(arc, station, tolerance, maxEvaluations, tStart);
            t = end.t;
            node = static_cast<std::uint16_t>(end.node);
        }
        share = valueShareAt({t, node});
    }
    return arc.valueAtShare(share);
}
