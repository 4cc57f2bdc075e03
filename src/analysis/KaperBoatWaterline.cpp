#include "analysis/KaperBoat.h"

#include "core/CheckedFailure.h"
#include "core/GeneralMethods.h"
#include "core/GuardedCall.h"
#include "core/RealToInt.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"

#include <cmath>

// The effective waterline length: the waterline shortened at the bow by as
// much as twice the smallest fullness-weighted distance falls short of the
// bow length. The sweep follows the bow quarter arc of the curve of areas in
// even steps of its parameter and stops past three quarters of the largest
// area; the stern is not examined.
int KaperBoat::rdEWL(Kayak* design)
{
    return GuardedCall::shownValue(QStringLiteral("KaperBoat"), "rdEWL", 0, [design] {
        if (!design || !design->BV)
            throw CheckedFailure("no open design");
        using enum WriteReadCore::Index;
        const int enter = design->storedNow(iEnter);
        const int leave = design->storedNow(iLeave);
        const int maxAreaStation = design->storedNow(iCA_LocMaxArea);
        const double maxArea = design->storedNow(iCA_MaxArea);
        const int areaShape = design->storedNow(iCA_B);
        const int positionShape = design->storedNow(iCA_mB);
        const double maxWaterlineWidth = design->storedNow(iWtrLnMaxWth);
        const int bowLength = maxAreaStation - enter;
        const int waterlineLength = leave - enter;

        constexpr int kLastStep = 100;
        constexpr double kParameterStep = 0.01570796326794897;  // pi / 200
        double smallest = 9999999.0;
        for (int step = 0; step <= kLastStep; ++step) {
            const double t = step * kParameterStep;
            const double s = bowLength - bowLength * GeneralMethods::rCosRadianExp(t, positionShape);
            const double area = maxArea * GeneralMethods::rSinRadianExp(t, areaShape);
            const double areaFraction = area / maxArea;
            const int station = RealToInt::truncate(s, QStringLiteral("station"));
            const double widthFraction = design->BV->rWatWthHalfAtPoint(station) / maxWaterlineWidth;
            const double candidate = (maxAreaStation - s) / (2.0 - (areaFraction + widthFraction));
            if (candidate < smallest)
                smallest = candidate;
            if (area > 0.75 * maxArea)
                break;
        }
        const double shortening = bowLength - 2.0 * smallest;
        if (shortening > 0.0)
            return RealToInt::round(waterlineLength - shortening, QStringLiteral("effective waterline"));
        return waterlineLength;
    });
}
