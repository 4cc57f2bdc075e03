// The bottom builder of type 9: the keel flat, a straight run along the
// longer angle-limit edge and an outward arc tangent to that edge where the
// run ends. The junction slides along the edge until the outline holds the
// required area.
#include "geometry/XsecGroup.h"

#include "controls/cnIsotropic.h"
#include "core/FailureReporter.h"
#include "core/math/Angles.h"
#include "core/math/CircleGeometry.h"
#include "geometry/builders/BuilderOutline.h"

#include <algorithm>
#include <cmath>

using BuilderOutline::Points;
using Figures = XsecGroup::BottomFigures;

namespace {

using Angles::kHalfPi;
using Angles::kHalfPiNearest;
using Angles::kThreeHalfPi;
using Angles::kTwoPi;

const QString builder = QStringLiteral("Bottom09SlideDiagonalMore");

// An arc whose chord lies along its own tangent is no arc: a run of points on
// the chord stands for it.
bool straightArc(double theta)
{
    return std::fabs(std::sin(theta)) < 1e-10;
}

struct Quadrant {
    explicit Quadrant(const CrossSection& xs)
        : D(xs.rDraft)
        , W(xs.rWatHalfWth)
        , k(BuilderOutline::wholeMm(xs.rMinHalfKeel))
        , L(xs.rMaxWatAng)
        , K(xs.rMaxKeelAng)
        , T(xs.rArea / 2 - D * k)
        , q(W - k)
        , tau(std::max(0.0001 * T, 0.0001))
        , kappa(kHalfPi - K)
        , omega(kHalfPi - L)
    {
    }
    double D, W, k, L, K, T, q, tau, kappa, omega;
};

// Halves [lower, upper] until areaAt comes within tau of the target; the
// value of the last step taken stands. settled is false after 20 steps.
template <typename AreaAt>
double bisect(double upper, const Quadrant& g, AreaAt areaAt, bool& settled)
{
    double lower = 0;
    double value = 0;
    settled = false;
    for (int n = 1; n <= 20; ++n) {
        value = (lower + upper) * 0.5;
        const double a = areaAt(value);
        if (g.T < a)
            upper = value;
        else
            lower = value;
        if (std::fabs(a - g.T) < g.tau) {
            settled = true;
            break;
        }
    }
    return value;
}

// The junction on the keel-side edge; the arc runs from it to the waterline
// point.
std::optional<Figures> keelSide(const CrossSection& xs, const Quadrant& g, int i, cnIsotropic& canvas)
{
    // With S on the keel edge the junction has nowhere to slide.
    const bool fixedJunction = std::fabs(xs.X_sp) < 1e-10;
    const double s = fixedJunction ? 0.0 : (xs.Y_sp + g.D) / xs.X_sp;
    bool settled = fixedJunction;
    const double u = fixedJunction ? 0.0 : bisect(xs.X_sp, g, [&](double run) {
        return MathMethods::rAreaSlideQ(g.q, g.D, 3, run, -g.D + run * s, g.L, g.K);
    }, settled);
    if (!settled)
        FailureReporter::show(QStringLiteral("Not converging properly Bottom9 TYPE 3  ") + QString::number(i));
    const double h = u * s;
    const QPointF J(g.k + u, -g.D + h);
    const QPointF water(g.W, 0);
    const double du = g.q - u;
    const double dv = g.D - h;
    const double c = std::sqrt(du * du + dv * dv);
    const double theta = std::atan(dv / du) - g.kappa;
    const double girthRun = g.k + std::sqrt(u * u + h * h);
    Points points{QPointF(0, -g.D), QPointF(g.k, -g.D)};
    if (fixedJunction || straightArc(theta)) {
        BuilderOutline::logReason(builder, i, fixedJunction ? QStringLiteral("the point S lies on the keel edge")
                                                            : QStringLiteral("the arc runs along its chord"));
        points += BuilderOutline::straight(20, J, water);
        if (!BuilderOutline::write(canvas.D2A, points, builder, i))
            return std::nullopt;
        return Figures{std::atan(dv / du), 2 * (girthRun + c)};
    }
    const double r = c / (2 * std::sin(theta));
    double xc = 0, yc = 0;
    int count = 0;
    MathMethods::IntersectTwoSameCircleHighY(J.x(), J.y(), water.x(), water.y(), r, xc, yc, count);
    if (count != 2) {
        FailureReporter::show(QStringLiteral("bug in Bottom09: circle intersections not two: Type 3"));
        return std::nullopt;
    }
    const double a0 = kThreeHalfPi + g.kappa;
    points += BuilderOutline::arc(20, a0, a0 + 2 * theta, xc, yc, r);
    if (!BuilderOutline::write(canvas.D2A, points, builder, i))
        return std::nullopt;
    return Figures{std::atan(dv / du) + theta, 2 * (girthRun + 2 * theta * r)};
}

// The junction on the water-side edge; the arc runs from the keel edge to it.
std::optional<Figures> waterSide(const CrossSection& xs, const Quadrant& g, int i, cnIsotropic& canvas)
{
    const double depthS = std::fabs(xs.Y_sp);
    // With S on the waterline the junction has nowhere to slide.
    const bool fixedJunction = depthS < 1e-10;
    const double run = fixedJunction ? 0.0 : (g.q - xs.X_sp) / depthS;
    bool settled = fixedJunction;
    const double d = fixedJunction ? 0.0 : bisect(depthS, g, [&](double depth) {
        return MathMethods::rAreaSlideQ(g.q, g.D, 4, g.q - depth * run, -depth, g.L, g.K);
    }, settled);
    if (!settled) {
        FailureReporter::show(QStringLiteral("Not converging properly Bottom9 Type 4  ") + QString::number(i));
        return std::nullopt;
    }
    const double e = d * run;
    const QPointF J(g.W - e, -d);
    const QPointF keelEdge(g.k, -g.D);
    const double dv = g.D - d;
    const double du = g.q - e;
    const double c = std::sqrt(dv * dv + du * du);
    const double theta = std::atan(du / dv) - g.omega;
    const double girthRun = g.k + std::sqrt(e * e + d * d);
    Points points{QPointF(0, -g.D)};
    if (fixedJunction || straightArc(theta)) {
        BuilderOutline::logReason(builder, i, fixedJunction ? QStringLiteral("the point S lies on the waterline")
                                                            : QStringLiteral("the arc runs along its chord"));
        points += BuilderOutline::straight(20, keelEdge, J);
        points.append(QPointF(g.W, 0));
        if (!BuilderOutline::write(canvas.D2A, points, builder, i))
            return std::nullopt;
        return Figures{g.L, 2 * (girthRun + c)};
    }
    const double r = c / (2 * std::sin(theta));
    double xc = 0, yc = 0;
    int count = 0;
    MathMethods::IntersectTwoSameCircleHighY(J.x(), J.y(), keelEdge.x(), keelEdge.y(), r, xc, yc, count);
    if (count != 2) {
        FailureReporter::show(QStringLiteral("bug in Bottom09: Type 4 two circles do not intersect POINT ") +
                              QString::number(i));
        return std::nullopt;
    }
    const double a1 = kTwoPi - (kHalfPiNearest - g.L);
    points += BuilderOutline::arc(20, a1 - 2 * theta, a1, xc, yc, r);
    points.append(QPointF(g.W, 0));
    if (!BuilderOutline::write(canvas.D2A, points, builder, i))
        return std::nullopt;
    return Figures{g.L, 2 * (girthRun + 2 * theta * r)};
}

}  // namespace

std::optional<Figures> XsecGroup::Bottom09SlideDiagonalMore(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const Quadrant g(xs);
    if (xs.iTypeIntersection == 3)
        return keelSide(xs, g, i, canvas);
    if (xs.iTypeIntersection == 4)
        return waterSide(xs, g, i, canvas);
    return std::nullopt;
}
