#include "geometry/QuarterArcReadings.h"

#include "core/general/ExponentTrig.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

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

}  // namespace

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
            std::fill(shares.begin(), shares.end(), kUnknown);
        }
        return;
    }
    holding = true;
    bisection = wanted;
    valueFactor = arc.valueFactor;
    levelStations.assign(kLevelNodes, kUnknown);
    const double first = std::ceil(std::min(arc.endStation, arc.extremeStation));
    const double span = std::floor(std::max(arc.endStation, arc.extremeStation)) - first + 1;
    const bool kept = span > 0 && span <= kMostStations;
    firstStation = kept ? static_cast<long long>(first) : 0;
    const std::size_t count = kept ? static_cast<std::size_t>(span) : 0;
    parameters.assign(count, kUnknown);
    shares.assign(count, kUnknown);
}

double QuarterArcReadings::endParameter(const QuarterArc& arc, int station, double tolerance, int maxEvaluations,
                                        double tStart)
{
    const auto stationOf = [&](std::size_t node, double t) {
        if (node == 0 || node >= kLevelNodes)
            return arc.stationAt(t);
        double& x = levelStations[node];
        if (std::isnan(x))
            x = arc.stationAt(t);
        return x;
    };
    return arc.bisect(station, tolerance, maxEvaluations, tStart, stationOf).t;
}

double QuarterArcReadings::valueAtStation(const QuarterArc& arc, int station, double tolerance, int maxEvaluations,
                                          double tStart)
{
    holdFor(arc, tolerance, maxEvaluations, tStart);
    const long long k = station - firstStation;
    if (k < 0 || k >= static_cast<long long>(shares.size()))
        return arc.valueAt(endParameter(arc, station, tolerance, maxEvaluations, tStart));
    double& share = shares[static_cast<std::size_t>(k)];
    if (std::isnan(share)) {
        double& t = parameters[static_cast<std::size_t>(k)];
        if (std::isnan(t))
            t = endParameter(arc, station, tolerance, maxEvaluations, tStart);
        share = GeneralMethods::rSinRadianExp(t, valueFactor);
    }
    return arc.valueAtShare(share);
}
