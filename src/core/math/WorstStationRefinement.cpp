/*
 * Scans the stations for the worst deviation, offers that one to the caller and repeats until a
 * stop condition holds.
 */
#include "core/math/WorstStationRefinement.h"

namespace MathMethods {

int refineAtWorstStations(int first, int step, int count, double threshold, int maxPasses,
                          const std::function<bool(int)>& skip, const std::function<double(int)>& deviation,
                          const std::function<bool(int)>& add)
{
    int worst = 0;
    int passes = 0;
    while (passes < maxPasses) {
        ++passes;
        double largest = 0.0;
        for (int k = 0; k < count; ++k) {
            const int s = first + step * k;
            if (skip(s))
                continue;
            const double d = deviation(s);
            if (d > largest) {
                largest = d;
                worst = s;
            }
        }
        // Comes before the threshold test, so the pass that falls below the threshold still offers
        // its station.
        const bool added = add(worst);
        if (largest < threshold || !added)
            break;
    }
    return passes;
}

}  // namespace MathMethods
