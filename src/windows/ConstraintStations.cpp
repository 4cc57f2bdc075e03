/*
 * Finds the range of stations that may be picked, fits a pressed or stored position into it, and
 * computes the world boxes of two views. Everything is plain arithmetic on the arguments, with no
 * state kept between calls.
 */
#include "windows/ConstraintStations.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int MostHalvings = 10;
constexpr int NarrowestBracket = 3;

}  // namespace

ConstraintStations::Limits ConstraintStations::limits(int enter, int locMaxArea, int leave, double areaTooSmall,
                                                      const std::function<double(int)>& areaAt)
{
    Limits found;
    int lo = enter / 10;
    int hi = locMaxArea / 10;
    // Bisection relies on the area rising from enter to locMaxArea and falling after it.
    for (int count = 1;; ++count) {
        const int mid = (lo + hi) / 2;
        if (areaTooSmall < areaAt(mid))
            hi = mid;
        else
            lo = mid;
        if (count == MostHalvings || hi - lo < NarrowestBracket)
            break;
    }
    // The outer end of the bracket is kept, so the limit can lie up to 2 cm outside the stretch
    // when the loop ends on a narrow bracket.
    found.bowCM = lo;

    lo = locMaxArea / 10;
    hi = leave / 10;
    for (int count = 1;; ++count) {
        const int mid = (lo + hi) / 2;
        if (areaTooSmall < areaAt(mid))
            lo = mid;
        else
            hi = mid;
        if (count == MostHalvings || hi - lo < NarrowestBracket)
            break;
    }
    found.sternCM = hi;
    return found;
}

int ConstraintStations::picked(double worldX, int length, const Limits& limits)
{
    const long x = std::lround(worldX);
    // 1234 becomes 1230 and 1235 becomes 1240.
    long v = ((x + 5) / 10) * 10;
    v = std::clamp<long>(v, 0, length);
    if (v * 0.1 < limits.bowCM)
        v = 10L * limits.bowCM;
    if (v * 0.1 > limits.sternCM)
        v = 10L * limits.sternCM;
    return static_cast<int>(v / 10);
}

// Cuts to whole centimetres: with a bow limit of 40, 395 mm gives 39 and opens at 41, while 400 mm
// stays at 40.
int ConstraintStations::opening(int locationMM, const Limits& limits)
{
    int station = locationMM / 10;
    if (station < limits.bowCM)
        station = limits.bowCM + 1;
    if (station > limits.sternCM)
        station = limits.sternCM - 1;
    return station;
}

ConstraintStations::Box ConstraintStations::sectionBox(int seamMaxWth, int rockMaxDrft, int seamHtBow,
                                                       int seamHtStern, int highestDeck)
{
    // Leaves 1 mm on each side: a 600 mm seam gives 301.
    const int half = (seamMaxWth + 2) / 2;
    return {-half, half, -(rockMaxDrft + 10), std::max({seamHtBow, seamHtStern, highestDeck + 10})};
}

ConstraintStations::Box ConstraintStations::stripBox(bool profile, int length, int seamMaxWth, int rockMaxDrft,
                                                     int highestDeck)
{
    if (profile)
        return {-10, length + 10, -(rockMaxDrft + 10), highestDeck + 10};
    const int half = (seamMaxWth + 10) / 2;
    return {-10, length + 10, -half, half};
}
