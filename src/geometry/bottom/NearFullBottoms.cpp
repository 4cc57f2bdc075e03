#include "geometry/bottom/NearFullBottoms.h"

#include "core/math/CircleGeometry.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/CrossSection.h"
#include "geometry/bottom/BottomCommon.h"

#include <QString>

#include <cmath>

namespace BottomSolvers {

void Bot10SquareDiagonal(CrossSection& xs)
{
    const double k = xs.rMinHalfKeel;
    const double R = xs.rQuadChord / (2 * std::sin(xs.rIsoAngle));
    // The arc runs between the iso point and the free end of the shorter leg:
    // the waterline point when the keel leg is the longer, else the keel
    // corner.
    const bool keelLegLonger = xs.iTypeIntersection == 3;
    const double endX = keelLegLonger ? xs.rWatHalfWth : k;
    const double endY = keelLegLonger ? 0.0 : -xs.rDraft;
    const ArcCentre centre = centreHighY(k + xs.X_sp, xs.Y_sp, endX, endY, R);
    xs.xCenter = centre.x;
    xs.yCenter = centre.y;
    xs.rRadius = R;
    xs.angStart = (kHalfPi - xs.rMaxKeelAng) + kThreeHalfPi;
    xs.angEnd = xs.angStart + 2 * xs.rIsoAngle;
    xs.rActualWatAng = xs.rMaxWatAng;
    xs.rWetSurOneSec = 2 * (2 * xs.rIsoAngle * R + k + xs.rQuadFarCorner - xs.rQuadNearCorner);
    if (!centre.fitted) {
        markUnsettled(xs, keelLegLonger ? QStringLiteral("bug in Bot10: circle intersections not two: Type 3")
                                        : QStringLiteral("bug in Bot10: circle intersections not two: Type 4, POINT: "));
    }
}

void Bot11LessSquare(CrossSection& xs)
{
    const double d = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = xs.rMinHalfKeel;
    const double h = W - k;
    const double w = xs.rArea / 2 - d * k;
    // Polygon inner corner, keel corner, iso point, waterline point; the rest
    // of the area lies in the isosceles triangle at the intersection point.
    const double Q = h * d - (h - xs.X_sp) * d / 2 - (d + xs.Y_sp) * h / 2;
    const double E = w - Q;
    const double s = MathMethods::rIsoSide_1Area2BigSide3BigBase(E, xs.rQuadNearCorner, xs.rQuadChord);

    const bool keelLegLonger = xs.iTypeIntersection == 3;
    const double waterLeg = keelLegLonger ? xs.rQuadNearCorner : xs.rQuadFarCorner;
    const double keelLeg = keelLegLonger ? xs.rQuadFarCorner : xs.rQuadNearCorner;
    const double aK = kHalfPi - xs.rMaxKeelAng;
    const double aW = kHalfPi - xs.rMaxWatAng;

    // The tangent points, s from the intersection point on each leg.
    double twX = W - std::sin(aW) * (waterLeg - s);
    double twY = -std::cos(aW) * (waterLeg - s);
    double tkX = k + std::cos(aK) * (keelLeg - s);
    double tkY = -d + std::sin(aK) * (keelLeg - s);
    if (std::fabs(twX - W) < 0.0001)
        twX = W;
    if (std::fabs(twY) < 0.0001)
        twY = 0;
    if (std::fabs(tkX - k) < 0.0001)
        tkX = k;
    if (std::fabs(tkY + d) < 0.0001)
        tkY = -d;

    const double c = MathMethods::rDistance2Points(twX, twY, tkX, tkY);
    const double R = c / (2 * std::sin(xs.rIsoAngle));
    const ArcCentre centre = centreHighY(twX, twY, tkX, tkY, R);
    xs.xCenter = centre.x;
    xs.yCenter = centre.y;
    xs.rRadius = R;
    xs.angStart = (kHalfPiNearest - xs.rMaxKeelAng) + kThreeHalfPi;
    xs.angEnd = xs.angStart + 2 * xs.rIsoAngle;
    xs.rActualWatAng = xs.rMaxWatAng;
    xs.rWetSurOneSec = 2 * (k + xs.rQuadNearCorner + xs.rQuadFarCorner - 2 * s + 2 * xs.rIsoAngle * R);
    if (!centre.fitted)
        markUnsettled(xs, QStringLiteral("bug in Bottom11: circle intersections not two"));
}

}  // namespace BottomSolvers
