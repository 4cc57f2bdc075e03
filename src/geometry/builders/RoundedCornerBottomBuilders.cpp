// The bottom builders of the widest outline with its corner rounded by an arc
// tangent to both angle-limit edges: the largest such rounding (type 10) and
// a smaller one sized to the required area (type 11).
#include "geometry/XsecGroup.h"

#include "controls/cnIsotropic.h"
#include "core/FailureReporter.h"
#include "core/math/Angles.h"
#include "core/math/CircleGeometry.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/builders/BuilderOutline.h"

#include <cmath>

using BuilderOutline::Points;
using Figures = XsecGroup::BottomFigures;

namespace {

using Angles::kHalfPi;
using Angles::kThreeHalfPi;

// The 20 points of the rounding arc through the two points, of radius R,
// leaving the keel-side edge at its start; empty when no centre exists.
Points roundingArc(const CrossSection& xs, QPointF first, QPointF second, double R, bool& found)
{
    double xc = 0, yc = 0;
    int count = 0;
    MathMethods::IntersectTwoSameCircleHighY(first.x(), first.y(), second.x(), second.y(), R, xc, yc, count);
    found = count == 2;
    if (!found)
        return {};
    const double a0 = kThreeHalfPi + (kHalfPi - xs.rMaxKeelAng);
    return BuilderOutline::arc(20, a0, a0 + 2 * xs.rIsoAngle, xc, yc, R);
}

}  // namespace

std::optional<Figures> XsecGroup::Bottom10SquareDiagonal(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const double D = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = BuilderOutline::wholeMm(xs.rMinHalfKeel);
    const bool keelLonger = xs.iTypeIntersection == 3;
    if (!keelLonger && xs.iTypeIntersection != 4)
        return std::nullopt;
    const double R = xs.rQuadChord / (2 * std::sin(xs.rIsoAngle));
    const QPointF S(k + xs.X_sp, xs.Y_sp);
    // The arc runs between S and the far end of the shorter edge.
    const QPointF farEnd = keelLonger ? QPointF(W, 0) : QPointF(k, -D);
    bool found = false;
    const Points arc = roundingArc(xs, S, farEnd, R, found);
    if (!found) {
        FailureReporter::show(QStringLiteral("bug in Bottom10: circle intersections not two: Type 3"));
        return std::nullopt;
    }
    Points points{QPointF(0, -D)};
    if (keelLonger)
        points.append(QPointF(k, -D));
    points += arc;
    if (!keelLonger)
        points.append(QPointF(W, 0));
    if (!BuilderOutline::write(canvas.D2A, points, "Bottom10SquareDiagonal", i))
        return std::nullopt;
    return Figures{xs.rMaxWatAng, 2 * (2 * xs.rIsoAngle * R + k + xs.rQuadFarCorner - xs.rQuadNearCorner)};
}

std::optional<Figures> XsecGroup::Bottom11LessSquare(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const double D = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = BuilderOutline::wholeMm(xs.rMinHalfKeel);
    const double target = xs.rArea / 2 - D * k;
    // The area up to the polyline keel edge, S, waterline point.
    const double d = W - k;
    const double chordArea = d * D - (d - xs.X_sp) * D / 2 - (D + xs.Y_sp) * d / 2;
    const double t = MathMethods::rIsoSide_1Area2BigSide3BigBase(target - chordArea, xs.rQuadNearCorner, xs.rQuadChord);

    const bool keelLonger = xs.iTypeIntersection == 3;
    const double waterEdge = keelLonger ? xs.rQuadNearCorner : xs.rQuadFarCorner;
    const double keelEdge = keelLonger ? xs.rQuadFarCorner : xs.rQuadNearCorner;
    const double kappa = kHalfPi - xs.rMaxKeelAng;
    const double omega = kHalfPi - xs.rMaxWatAng;
    // The touching points, t from the corner point on each edge.
    QPointF onWater(W - (waterEdge - t) * std::sin(omega), -(waterEdge - t) * std::cos(omega));
    if (std::fabs(onWater.x() - W) < 0.0001)
        onWater.setX(W);
    if (std::fabs(onWater.y()) < 0.0001)
        onWater.setY(0);
    const QPointF onKeel(k + (keelEdge - t) * std::cos(kappa), -D + (keelEdge - t) * std::sin(kappa));
    const double R =
        MathMethods::rDistance2Points(onWater.x(), onWater.y(), onKeel.x(), onKeel.y()) / (2 * std::sin(xs.rIsoAngle));
    bool found = false;
    const Points arc = roundingArc(xs, onWater, onKeel, R, found);
    if (!found) {
        FailureReporter::show(QStringLiteral("bug in Bottom11: circle intersections not two"));
        return std::nullopt;
    }
    Points points{QPointF(0, -D), QPointF(k, -D)};
    points += arc;
    points.append(QPointF(W, 0));
    if (!BuilderOutline::write(canvas.D2A, points, "Bottom11LessSquare", i))
        return std::nullopt;
    return Figures{xs.rMaxWatAng,
                   2 * (k + xs.rQuadNearCorner + xs.rQuadFarCorner - 2 * t + 2 * xs.rIsoAngle * R)};
}
