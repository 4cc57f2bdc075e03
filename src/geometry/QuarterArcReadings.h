#pragma once

#include "geometry/QuarterArc.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// What one quarter arc gave at whole-millimetre stations, kept between reads.
// A hull line is read at the same stations over and over (every section,
// every slice of the displacement, every millimetre of the deck repair) while
// most edits leave it alone, and a fresh read is a bisection of up to 21
// powers of a cosine.
//
// Each kept figure is held with the very inputs it came from, compared bit
// for bit at every read, so that no edit, undo, opened design or copy can
// leave a stale one behind and every read equals QuarterArc::valueAtStation
// to the last bit:
// - the stations of the bisection's first levels, which are the same for
//   every station sought, and the parameter each station's bisection ends
//   on: for the arc's end and extreme stations, its station factor and the
//   solve's settings;
// - the share of the way to the extreme value at that parameter: for the
//   value factor besides;
// - not the value: it is formed afresh from the share and the end and
//   extreme values, which a drag of a height or a width changes.
class QuarterArcReadings {
public:
    // arc.valueAtStation(station, tolerance, maxEvaluations, tStart).
    double valueAtStation(const QuarterArc& arc, int station, double tolerance, int maxEvaluations,
                          double tStart = 0.0);

private:
    // The inputs of the bisection, bit for bit.
    using Bisection = std::array<std::uint64_t, 6>;

    void holdFor(const QuarterArc& arc, double tolerance, int maxEvaluations, double tStart);
    // The parameter the bisection for the station ends on.
    double endParameter(const QuarterArc& arc, int station, double tolerance, int maxEvaluations, double tStart);

    bool holding = false;
    Bisection bisection{};
    int valueFactor = 0;
    // The stations of the first bisection levels by node; NaN until needed
    // (a NaN station is simply found again).
    std::vector<double> levelStations;
    // By station from firstStation: the end parameter and the share; NaN
    // until needed.
    long long firstStation = 0;
    std::vector<double> parameters;
    std::vector<double> shares;
};
