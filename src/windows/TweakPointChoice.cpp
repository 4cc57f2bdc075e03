/*
 * Steps to, or picks, a free interior point and sizes the nudges. The caller supplies the stations
 * and the fixed test as functions, so no curve type is needed here.
 */
#include "windows/TweakPointChoice.h"

#include <cmath>

int TweakPointChoice::nextFree(int index, int count, bool up, const std::function<bool(int)>& fixed)
{
    const int last = count - 2;
    if (last < 1)
        return index;
    int i = index;
    // One pass over the interior points at most: a curve without a free one
    // keeps its choice instead of searching for ever.
    for (int tried = 0; tried < last; ++tried) {
        // With five points the interior is 1 to 3: going up from 3 gives 4, which wraps to 1.
        i = up ? i + 1 : i - 1;
        if (i > last)
            i = 1;
        if (i < 1)
            i = last;
        if (!fixed(i))
            return i;
    }
    return index;
}

int TweakPointChoice::nearestFree(double station, int count, const std::function<int(int)>& stationOf,
                                  const std::function<bool(int)>& fixed, double& distance)
{
    int best = -1;
    for (int i = 1; i <= count - 2; ++i) {
        if (fixed(i))
            continue;
        const double d = std::abs(stationOf(i) - station);
        // The test for -1 lets the first free point set distance, whatever the caller had in it.
        // Without a free point, distance is left untouched.
        if (best == -1 || d < distance) {
            best = i;
            distance = d;
        }
    }
    return best;
}

int TweakPointChoice::nudgeStep(bool shift, bool control, bool up)
{
    const int size = shift ? (control ? 20 : 10) : 1;
    return up ? size : -size;
}
