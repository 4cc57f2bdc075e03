/*
 * Computes one point by intersecting two straight lines, with separate cases for angles that count
 * as 90 degrees.
 */
#include "windows/ConstraintCorner.h"

#include <algorithm>
#include <cmath>

namespace {

int withinFieldRange(int degrees)
{
    return std::clamp(degrees, ConstraintCorner::LeastAngle, ConstraintCorner::GreatestAngle);
}

}  // namespace

ConstraintCorner::Point ConstraintCorner::intersection(double w, double D, double k, int shownWaterAngle,
                                                       int shownKeelAngle, int storedWaterAngle, int storedKeelAngle)
{
    const bool waterUpright = withinFieldRange(shownWaterAngle) == GreatestAngle;
    const bool keelLevel = withinFieldRange(shownKeelAngle) == GreatestAngle;
    const double keelSlope = std::tan(RightAngle - withinFieldRange(storedKeelAngle) * DegreesToRadians);
    const double waterSlope = std::tan(withinFieldRange(storedWaterAngle) * DegreesToRadians);
    const double d = w - k;

    // An upright line has no finite slope, so its x is taken directly from w.
    if (waterUpright && keelLevel)
        return {-w, -D};
    if (waterUpright)
        return {-w, -D + keelSlope * d};
    if (keelLevel)
        return {-w + D * std::tan(RightAngle - withinFieldRange(storedWaterAngle) * DegreesToRadians), -D};
    // u: the crossing's distance outward from the edge of the keel flat.
    const double u = (D - d * waterSlope) / (keelSlope - waterSlope);
    // With w 300, D 200, k 100 and both angles 60, the slopes are about 0.577 and 1.732, u is
    // about 126.8 and the point about (-226.8, -126.8).
    return {-(k + u), -D + u * keelSlope};
}
