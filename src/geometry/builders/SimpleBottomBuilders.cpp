// The bottom builders made of straight pieces and one quarter circle at most:
// no area (type 0), the hollow fillet (types 1 and 2), the diagonal (type 6),
// the widest outline (type 12) and the too-big section (type 13).
#include "geometry/XsecGroup.h"

#include "controls/cnIsotropic.h"
#include "core/math/Angles.h"
#include "core/math/CircleGeometry.h"
#include "core/math/NumericPrimitives.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/builders/BuilderOutline.h"

#include <cmath>

using BuilderOutline::Points;
using Figures = XsecGroup::BottomFigures;

namespace {

using Angles::kHalfPi;
using Angles::kPi;

// The waterline, the hollow fillet of radius r in the corner beside the keel
// flat, the keel side and the keel flat, waterline point first.
std::optional<Figures> filletOutline(cnIsotropic& canvas, const QString& builder, int i, double D, double W,
                                     double k, double r)
{
    Points points{QPointF(W, 0)};
    points += BuilderOutline::arc(10, kHalfPi, kPi, k + r, -r, r);
    points << QPointF(k, -D) << QPointF(0, -D);
    if (!BuilderOutline::write(canvas.D2A, points, builder, i))
        return std::nullopt;
    return Figures{0.0, ((D + W) - 2 * r + kHalfPi * r) * 2};
}

}  // namespace

std::optional<Figures> XsecGroup::Bottom00ZeroAreaAtWaterline(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const double D = xs.rDraft;
    const double W = xs.rWatHalfWth;
    if (!(std::fabs(D) < 0.00001 && W > 0))
        return std::nullopt;
    if (!BuilderOutline::write(canvas.D2A, {QPointF(W, 0), QPointF(0, 0)}, "Bottom00ZeroAreaAtWaterline", i))
        return std::nullopt;
    return Figures{0.0, 0.0};
}

std::optional<Figures> XsecGroup::Bottom01LessSquare(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const double A = BuilderOutline::wholeMm(xs.rArea);
    const double D = xs.rDraft;
    const double k = BuilderOutline::wholeMm(xs.rMinHalfKeel);
    const double r = MathMethods::rSide_1AreaBetweenChordSquare(A / 2 - D * k);
    return filletOutline(canvas, "Bottom01LessSquare", i, D, xs.rWatHalfWth, k, r);
}

std::optional<Figures> XsecGroup::Bottom02SquareDiagonal(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const double D = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = BuilderOutline::wholeMm(xs.rMinHalfKeel);
    return filletOutline(canvas, "Bottom02SquareDiagonal", i, D, W, k, MathMethods::rSmallerOfTwo(W - k, D));
}

std::optional<Figures> XsecGroup::Bottom06DiagonalExact(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const double D = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = BuilderOutline::wholeMm(xs.rMinHalfKeel);
    const double w = W - k;
    if (!BuilderOutline::write(canvas.D2A, {QPointF(W, 0), QPointF(k, -D), QPointF(0, -D)}, "Bottom06DiagonalExact",
                               i))
        return std::nullopt;
    return Figures{std::atan(D / w), (MathMethods::rHypo(D, w) + k) * 2};
}

std::optional<Figures> XsecGroup::Bottom12Maximum(int i, cnIsotropic& canvas)
{
    const CrossSection& xs = builderSection(i);
    const double D = xs.rDraft;
    const double K = xs.rMinHalfKeel;
    const Points points{QPointF(0, -D), QPointF(K, -D), QPointF(K + xs.X_ip, xs.Y_ip), QPointF(xs.rWatHalfWth, 0)};
    if (!BuilderOutline::write(canvas.D2A, points, "Bottom12Maximum", i))
        return std::nullopt;
    return Figures{xs.rMaxWatAng, (K + (xs.rQuadNearCorner + xs.rQuadFarCorner)) * 2};
}

std::optional<Figures> XsecGroup::Bottom13TooBig(int i, cnIsotropic& canvas)
{
    static const QString builder = QStringLiteral("Bottom13TooBig");
    const CrossSection& xs = builderSection(i);
    const double D = xs.rDraft;
    const double W = xs.rWatHalfWth;
    const double k = BuilderOutline::wholeMm(xs.rMinHalfKeel);
    // The area beyond the keel against the whole rectangle out to W.
    const double Q = xs.rArea / 2 - D * k;
    const double R = D * W;

    if (Q < R) {
        // The corner is cut along the line from the bottom corner (W, -D)
        // towards the corner point, taking away the missing area.
        const double M = R - Q;
        double dx = 0;
        double dy = 2 * M / W;
        if (xs.X_ip > 0.0001) {
            if (std::fabs(W - xs.X_ip) < 0.0001) {
                // The cut line is vertical: its slope has no finite value, and
                // the vertical cut is the limit the sloped one tends to.
                BuilderOutline::logReason(builder, i, QStringLiteral("the corner point lies above the bottom "
                                                                     "corner; the corner is cut vertically"));
            } else {
                const double s = (D - xs.Y_ip) / (W - xs.X_ip);
                dx = 2 * M / (D + s * W);
                dy = s * dx;
            }
        }
        const Points points{QPointF(0, -D), QPointF(k, -D), QPointF(W - dx, -D + dy), QPointF(W, 0)};
        if (!BuilderOutline::write(canvas.D2A, points, builder, i))
            return std::nullopt;
        const double angle = std::fabs(dx) < 0.00001 ? kHalfPi : std::atan((D - dy) / dx);
        return Figures{angle, (MathMethods::rHypo(dx, D - dy) + MathMethods::rHypo(W - dx, dy) + k) * 2};
    }

    // The flat bottom reaches beyond the waterline half-breadth by e; the
    // triangle it adds beside the rectangle holds D * e / 2, so e is twice
    // the excess over the depth.
    const double e = 2 * (Q - R) / D;
    if (!BuilderOutline::write(canvas.D2A, {QPointF(0, -D), QPointF(W + e, -D), QPointF(W, 0)}, builder, i))
        return std::nullopt;
    return Figures{kHalfPi, ((W + e) + MathMethods::rHypo(e, D) + k) * 2};
}
