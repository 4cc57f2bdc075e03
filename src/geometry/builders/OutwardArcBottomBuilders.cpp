// The bottom builders whose arc bulges outward beyond the diagonal from the
// keel edge to the waterline point: sized to the required area (type 7) or
// the fullest arc the binding angle limit allows (type 8).
#include "geometry/XsecGroup.h"

#include "controls/cnIsotropic.h"
#include "core/FailureReporter.h"
#include "core/math/Angles.h"
#include "core/math/CircleGeometry.h"
#include "geometry/builders/BuilderOutline.h"

#include <cmath>

using BuilderOutline::Points;
using Figures = XsecGroup::BottomFigures;

namespace {

using Angles::kHalfPi;
using Angles::kTwoPi;

// The diagonal beside the keel flat, keel half-width in whole millimetres.
struct Diagonal {
    explicit Diagonal(const CrossSection& xs)
        : D(xs.rDraft)
        , W(xs.rWatHalfWth)
        , k(BuilderOutline::wholeMm(xs.rMinHalfKeel))
        , a(W - k)
        , c(std::sqrt(D * D + a * a))
    {
    }
    double D, W, k, a, c;
};

// The keel flat and the arc of half-angle beta on the diagonal that meets
// the waterline at alpha; the girth is the arc's alone, both sides.
std::optional<Figures> outwardArc(cnIsotropic& canvas, const QString& builder, int i, const Diagonal& g, double beta,
                                  double alpha)
{
    const double R = MathMethods::rRadius_1Chord2ChordAngle(g.c, beta);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int count = 0;
    MathMethods::IntersectTwoSameSizeCircle(g.k, -g.D, g.W, 0, R, x1, y1, x2, y2, count);
    if (count != 2) {
        FailureReporter::show(QStringLiteral("bug in ") + builder);
        return std::nullopt;
    }
    // The centre above and inboard of the diagonal; the second on a tie.
    const bool first = y1 > y2;
    const double theta1 = kTwoPi - (kHalfPi - alpha);
    const double theta0 = theta1 - 2 * beta;
    Points points{QPointF(0, -g.D)};
    points += BuilderOutline::arc(20, theta0, theta1, first ? x1 : x2, first ? y1 : y2, R);
    if (!BuilderOutline::write(canvas.D2A, points, builder, i))
        return std::nullopt;
    return Figures{alpha, 2 * (2 * beta * R)};
}

}  // namespace

std::optional<Figures> XsecGroup::Bottom07DiagonalMore(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const Diagonal g(xs);
    // The area the arc must hold beyond the diagonal.
    const double S = xs.rArea / 2 - g.D * g.k - g.D * g.a / 2;
    const double beta = MathMethods::rChordAngle_1Chord2ChordArea(g.c, S);
    return outwardArc(canvas, "Bottom07DiagonalMore", i, g, beta, std::atan(g.D / g.a) + beta);
}

std::optional<Figures> XsecGroup::Bottom08DiagonalMost(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const Diagonal g(xs);
    if (xs.iTypeIntersection == 3) {
        // The arc leaves the keel edge at the keel-angle limit.
        const double beta = xs.rMaxKeelAng - std::atan(g.a / g.D);
        return outwardArc(canvas, "Bottom08DiagonalMost", i, g, beta, std::atan(g.D / g.a) + beta);
    }
    // The arc reaches the waterline at the water-angle limit.
    const double beta = xs.rMaxWatAng - std::atan(g.D / g.a);
    return outwardArc(canvas, "Bottom08DiagonalMost", i, g, beta, xs.rMaxWatAng);
}
