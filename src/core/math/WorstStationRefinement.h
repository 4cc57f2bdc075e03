#pragma once

#include <functional>

namespace MathMethods {

// Refines a curve towards a target line one point per pass. Each pass visits
// the stations first, first + step, ... (count of them), skips those that
// skip() rejects, and keeps the first station of the largest deviation();
// then it hands that station to add(). The kept station carries over from
// pass to pass and starts at 0, so a pass that finds no positive deviation
// offers the last one again.
//
// The passes end after the first whose largest deviation is below
// threshold, after add() refuses a station (a refused station would only be
// found again), or after maxPasses passes, whichever comes first. Returns the
// number of passes made.
int refineAtWorstStations(int first, int step, int count, double threshold, int maxPasses,
                          const std::function<bool(int)>& skip, const std::function<double(int)>& deviation,
                          const std::function<bool(int)>& add);

}  // namespace MathMethods
