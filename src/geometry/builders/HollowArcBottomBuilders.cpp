// The bottom builders whose hull bows into the box beside the keel flat: the
// slid arc (type 3), the arc on the diagonal tangent to the box's longer side
// (type 4) and a flatter arc on the diagonal (type 5). All three end on the
// centreline, so the mirrored outline closes at the keel.
#include "geometry/XsecGroup.h"

#include "controls/cnIsotropic.h"
#include "core/FailureReporter.h"
#include "core/math/Angles.h"
#include "core/math/CircleGeometry.h"
#include "geometry/bottom/BottomCommon.h"
#include "geometry/builders/BuilderOutline.h"

#include <algorithm>
#include <cmath>

using BuilderOutline::Points;
using Figures = XsecGroup::BottomFigures;

namespace {

using Angles::kHalfPi;
using Angles::kPi;

// The box beside the keel flat, read with the keel half-width in whole
// millimetres.
struct Box {
    explicit Box(const CrossSection& xs)
        : h(xs.rDraft)
        , W(xs.rWatHalfWth)
        , t(BuilderOutline::wholeMm(xs.rMinHalfKeel))
        , w(W - t)
        , Q(xs.rArea / 2 - h * t)
    {
    }
    bool narrow() const { return w < h; }
    double h, W, t, w, Q;
};

// Ten arc points from the waterline point to the keel edge, then the keel's
// bottom on the centreline; the girth is the arc's, both sides.
std::optional<Figures> diagonalArcOutline(cnIsotropic& canvas, const QString& builder, int i, const Box& box,
                                          double a0, double beta, double cx, double cy, double R, double waterAngle)
{
    Points points = BuilderOutline::arc(10, a0, a0 + 2 * beta, cx, cy, R);
    points.append(QPointF(0, -box.h));
    if (!BuilderOutline::write(canvas.D2A, points, builder, i))
        return std::nullopt;
    return Figures{waterAngle, 2 * (2 * beta * R)};
}

}  // namespace

std::optional<Figures> XsecGroup::Bottom03SlideDiagonalLess(int i, cnIsotropic& canvas)
{
    static const QString builder = QStringLiteral("Bottom03SlideDiagonalLess");
    const Box box(builderSection(i));
    const bool narrow = box.narrow();
    const double tol = std::max(0.0001 * box.Q, 0.0001);
    // The slide distance m: narrow, the arc's lower end (t, -m) climbs the
    // keel side; wide, its upper end (t + m, 0) moves in along the waterline.
    const auto area = [&](double m) {
        return narrow ? MathMethods::rAreaRemainingSlideChord(box.w, box.h, 0, m)
                      : MathMethods::rAreaRemainingSlideChord(box.w, box.h, m, 0);
    };
    double lo = narrow ? box.w : box.h;
    double hi = narrow ? box.h : box.w;
    double m = lo;
    int step = 1;
    for (; step <= 20; ++step) {
        m = (lo + hi) / 2;
        const double a = area(m);
        if (a > box.Q)
            hi = m;
        else
            lo = m;
        if (std::fabs(a - box.Q) < tol)
            break;
    }
    if (step >= 20)
        FailureReporter::show(narrow ? QStringLiteral("Problem Bottom 3: type 4") : QStringLiteral("Problem Bottom 3: type 3"));

    const double leg = narrow ? box.w : box.h;
    const double c = std::sqrt(leg * leg + m * m);
    const double beta = std::atan(leg / m);
    const double R = c / (2 * std::sin(beta));
    const QPointF P(box.W, 0);
    const QPointF K(box.t, -box.h);
    const BottomSolvers::ArcCentre centre = narrow ? BottomSolvers::centreLowY(P.x(), P.y(), box.t, -m, R)
                                                   : BottomSolvers::centreLowY(K.x(), K.y(), box.t + m, 0, R);
    if (!centre.fitted) {
        BuilderOutline::logReason(builder, i, QStringLiteral("the slid arc has no centre; nothing drawn"));
        return std::nullopt;
    }
    const double a0 = narrow ? kPi - 2 * beta : kHalfPi;
    Points points{P};
    points += BuilderOutline::arc(30, a0, a0 + 2 * beta, centre.x, centre.y, R);
    points << K << QPointF(0, -box.h);
    if (!BuilderOutline::write(canvas.D2A, points, builder, i))
        return std::nullopt;
    if (narrow)
        return Figures{kHalfPi - 2 * beta, 2 * ((box.h - m) + box.t + 2 * beta * R)};
    return Figures{0.0, 2 * ((box.w - m) + box.t + 2 * beta * R)};
}

std::optional<Figures> XsecGroup::Bottom04DiagonalLeast(int i, cnIsotropic& canvas)
{
    const Box box(builderSection(i));
    const double c = std::sqrt(box.h * box.h + box.w * box.w);
    if (box.narrow()) {
        // Tangent to the keel side at the keel edge.
        const double beta = std::atan(box.w / box.h);
        const double R = c / (2 * std::sin(beta));
        return diagonalArcOutline(canvas, "Bottom04DiagonalLeast", i, box, kPi - 2 * beta, beta, box.t + R, -box.h, R,
                                  kHalfPi - 2 * beta);
    }
    // Tangent to the waterline at the waterline point.
    const double beta = std::atan(box.h / box.w);
    const double R = c / (2 * std::sin(beta));
    return diagonalArcOutline(canvas, "Bottom04DiagonalLeast", i, box, kHalfPi, beta, box.W, -R, R, 0.0);
}

std::optional<Figures> XsecGroup::Bottom05DiagonalLess(int i, cnIsotropic& canvas)
{
    const Box box(builderSection(i));
    const double c = std::sqrt(box.h * box.h + box.w * box.w);
    // The segment the arc cuts from the triangle under the diagonal.
    const double U = box.w * box.h / 2 - box.Q;
    const double beta = MathMethods::rChordAngle_1Chord2ChordArea(c, U);
    const double R = MathMethods::rRadius_1Chord2ChordAngle(c, beta);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int count = 0;
    MathMethods::IntersectTwoSameSizeCircle(box.t, -box.h, box.W, 0, R, x1, y1, x2, y2, count);
    if (count < 2) {
        FailureReporter::show(QStringLiteral("bug in Bottom05DiagonalLess"));
        return std::nullopt;
    }
    const bool first = y1 < y2;
    const double gamma = std::atan(box.h / box.w) - beta;
    return diagonalArcOutline(canvas, "Bottom05DiagonalLess", i, box, gamma + kHalfPi, beta, first ? x1 : x2,
                              first ? y1 : y2, R, gamma);
}
