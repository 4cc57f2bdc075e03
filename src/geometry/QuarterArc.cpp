/*
 * Turns the parameter t into a station or a value through a share of the way between the arc's
 * ends, and finds t for a given station by bisection.
 */
#include "geometry/QuarterArc.h"

#include "core/general/ExponentTrig.h"

QuarterArc::QuarterArc(double endStation, double endValue, double extremeStation, double extremeValue,
                       int stationFactor, int valueFactor)
    : endStation(endStation)
    , endValue(endValue)
    , extremeStation(extremeStation)
    , extremeValue(extremeValue)
    , stationFactor(stationFactor)
    , valueFactor(valueFactor)
{
}

double QuarterArc::stationAt(double t) const
{
    return stationAtShare(GeneralMethods::rCosRadianExp(t, stationFactor));
}

double QuarterArc::valueAt(double t) const
{
    return valueAtShare(GeneralMethods::rSinRadianExp(t, valueFactor));
}

QuarterArc::Solution QuarterArc::solve(double station, double tolerance, int maxEvaluations, double tStart) const
{
    // The node number is ignored, as nothing is kept here between evaluations.
    Solution result =
        bisect(station, tolerance, maxEvaluations, tStart, [this](std::size_t, double t) { return stationAt(t); });
    // bisect leaves value at 0; with one evaluation from tStart 0, this is the value at pi/4.
    result.value = valueAt(result.t);
    return result;
}
