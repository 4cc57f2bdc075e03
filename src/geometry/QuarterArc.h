#pragma once

#include "core/math/Angles.h"

#include <cstddef>

// One quarter arc, the curve primitive of every hull line and of the curve of
// areas. It runs from an end station, where the line has its end value, to the
// extreme station, where it has its extreme value, traced by the parameter t
// from 0 (the end) to pi/2 (the extreme):
//
//   station(t) = extreme + (end - extreme) * rCosRadianExp(t, stationFactor)
//   value(t)   = endValue + (extremeValue - endValue) * rSinRadianExp(t, valueFactor)
//
// A bow quarter has its end before the extreme (the station grows with t), a
// stern quarter after it (the station falls as t grows). An arc whose end lies
// on the extreme counts as a bow quarter.
//
// The value at a given station is found by bisection of t. The lines differ in
// the tolerance, the cap on evaluations and where the parameter range starts,
// so these are arguments of the solve rather than properties of the arc.
class QuarterArc {
public:
    // pi/200: the step of t for drawings and integrations that walk the arc in
    // 100 equal steps.
    static constexpr double kStep = Angles::kHalfPi / 100;

    struct Solution {
        double t = 0.0;      // the parameter of the last evaluation
        double value = 0.0;  // value(t)
        int evaluations = 0; // how many stations were evaluated
    };

    QuarterArc(double endStation, double endValue, double extremeStation, double extremeValue, int stationFactor,
               int valueFactor);

    double stationAt(double t) const;
    // The station a given share of the way from the extreme station to the
    // end station; stationAt(t) is the share rCosRadianExp(t, stationFactor).
    double stationAtShare(double share) const { return extremeStation + (endStation - extremeStation) * share; }
    double valueAt(double t) const;
    // The value a given share of the way from the end value to the extreme
    // value; valueAt(t) is the share rSinRadianExp(t, valueFactor).
    double valueAtShare(double share) const { return endValue + (extremeValue - endValue) * share; }
    bool isBowQuarter() const { return endStation <= extremeStation; }

    // Bisection of t from [tStart, pi/2] for the station: each evaluation takes
    // the middle of the bounds, narrows them, and stops after maxEvaluations
    // or as soon as the station lies strictly within tolerance of the one
    // sought. The value is taken at the t of the last evaluation, not at the
    // middle of the final bounds. maxEvaluations below 1 counts as 1.
    Solution solve(double station, double tolerance, int maxEvaluations, double tStart = 0.0) const;
    double valueAtStation(double station, double tolerance, int maxEvaluations, double tStart = 0.0) const
    {
        return solve(station, tolerance, maxEvaluations, tStart).value;
    }

    // The bisection of solve without the value, taking the station at each
    // evaluation from stationOf(node, t). The nodes number the evaluations as
    // a binary tree: 1 is the first, 2n and 2n + 1 the two that can follow n
    // (towards tStart and towards pi/2). A node's t depends only on tStart, so
    // its station holds for every station sought. Past kDeepestNode the node
    // is 0.
    static constexpr std::size_t kDeepestNode = std::size_t(1) << 30;
    template <class StationOf>
    Solution bisect(double station, double tolerance, int maxEvaluations, double tStart, StationOf&& stationOf) const
    {
        const bool bow = isBowQuarter();
        double lo = tStart;
        double hi = Angles::kHalfPi;
        std::size_t node = 1;
        Solution result;
        for (;;) {
            result.t = (hi + lo) / 2;
            const double x = stationOf(node, result.t);
            ++result.evaluations;
            // The station grows with t on a bow quarter and falls on a stern one.
            const bool lower = (station < x) == bow;
            if (lower)
                hi = result.t;
            else
                lo = result.t;
            node = node != 0 && node < kDeepestNode ? 2 * node + (lower ? 0 : 1) : 0;
            if (result.evaluations >= maxEvaluations)
                break;
            if (station - tolerance < x && x < station + tolerance)
                break;
        }
        return result;
    }

    double endStation;
    double endValue;
    double extremeStation;
    double extremeValue;
    int stationFactor;
    int valueFactor;
};
