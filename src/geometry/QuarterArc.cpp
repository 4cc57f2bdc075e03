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
    return extremeStation + (endStation - extremeStation) * GeneralMethods::rCosRadianExp(t, stationFactor);
}

double QuarterArc::valueAt(double t) const
{
    return endValue + (extremeValue - endValue) * GeneralMethods::rSinRadianExp(t, valueFactor);
}

QuarterArc::Solution QuarterArc::solve(double station, double tolerance, int maxEvaluations, double tStart) const
{
    const bool bow = isBowQuarter();
    double lo = tStart;
    double hi = Angles::kHalfPi;
    Solution result;
    for (;;) {
        result.t = (hi + lo) / 2;
        const double x = stationAt(result.t);
        ++result.evaluations;
        // The station grows with t on a bow quarter and falls on a stern one.
        if ((station < x) == bow)
            hi = result.t;
        else
            lo = result.t;
        if (result.evaluations >= maxEvaluations)
            break;
        if (station - tolerance < x && x < station + tolerance)
            break;
    }
    result.value = valueAt(result.t);
    return result;
}
