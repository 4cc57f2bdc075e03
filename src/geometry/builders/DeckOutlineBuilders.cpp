// The deck outline builders: semi-ellipse, arch (peaked or gable) and Bezier,
// each from the seam point (w, s) to the centreline top (0, d).
#include "geometry/XsecGroup.h"

#include "controls/cnIsotropic.h"
#include "core/CheckedList.h"
#include "core/DesignStoreIndex.h"
#include "core/math/Angles.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/DesignParts.h"
#include "geometry/builders/BuilderOutline.h"

#include <cmath>

using BuilderOutline::Points;

namespace {

using Angles::kHalfPi;

struct Deck {
    explicit Deck(const CrossSection& xs)
        : w(xs.rSeamHalfWth)
        , s(xs.rSeamHt)
        , d(xs.rDeckHt)
        , h(d - s)
    {
    }
    // Members are initialised in this order, and h is computed from d and s, so it must stay after
    // them.
    double w, s, d, h;
};

// The two fillets and the main arc of the peaked arch, p tenths of the base
// radius beyond the fillets' common circle.
Points peakedArch(const Deck& g, double r, double p)
{
    const double c1x = g.w - r;
    const double c1y = g.s;
    const double c2y = g.d - r;
    const double D = MathMethods::rDistance2Points(0, c2y, c1x, c1y);
    const bool wide = g.w > g.h;
    double R = 0;
    double theta = 0;
    double mx = 0;
    double my = 0;
    if (wide) {
        // This circle touches both fillets from outside them, with its centre on the centreline.
        // With w 500, h 300 and r 100, D squared is 200000 and R is 100 + 100000 / 200 = 600.
        R = r + (D * D / 2) / (g.h - r);
        theta = std::atan((g.h - r) / (g.w - r));
        const double q = R / 10;
        // The shift runs along the perpendicular bisector of the two fillet centres, so the moved
        // centre stays equally far from both and one radius still fits both fillets. With R 600
        // and p 5 it moves 300.
        mx = -std::sin(theta) * q * p;
        my = (g.d - R) - std::cos(theta) * q * p;
    } else {
        // For a deck no wider than its rise the roles swap: the circle's centre starts level with
        // the seam instead of on the centreline.
        R = r + (D * D / 2) / (g.w - r);
        theta = std::atan((g.w - r) / (g.h - r));
        const double q = R / 10;
        mx = (g.w - R) - std::cos(theta) * q * p;
        my = g.s - std::sin(theta) * q * p;
    }
    const double mainRadius = MathMethods::rDistance2Points(mx, my, 0, c2y) + r;
    double aTop = std::atan(mx / (my - c2y));
    // A centre practically below the crown counts as exactly below it, so the top fillet shrinks
    // to a single spot.
    if (std::fabs(aTop) < 0.001)
        aTop = 0;
    const double aTopEnd = kHalfPi - aTop;
    // Tangent circles touch on the line through their centres, so this one angle ends the seam
    // fillet and starts the main arc.
    const double aSeam = std::atan((g.s - my) / (c1x - mx));

    Points points = BuilderOutline::arc(5, 0, aSeam, c1x, c1y, r);
    // Each later arc starts where the one before ends.
    points += CheckedList::from(BuilderOutline::arc(12, aSeam, aTopEnd, mx, my, mainRadius), 1);
    points += CheckedList::from(BuilderOutline::arc(5, aTopEnd, kHalfPi, 0, c2y, r), 1);
    return points;
}

// The seam fillet and the top fillet joined by their common tangent.
Points gableDeck(const Deck& g, double r)
{
    // With equal radii the common tangent is parallel to the line of centres, so both fillets meet
    // it at the same angle. The tangent gets no points of its own; it is the step between the two
    // arcs.
    const double theta = std::atan((g.h - r) / (g.w - r));
    Points points = BuilderOutline::arc(5, 0, kHalfPi - theta, g.w - r, g.s, r);
    points += BuilderOutline::arc(5, kHalfPi - theta, kHalfPi, 0, g.d - r, r);
    return points;
}

}  // namespace

void XsecGroup::ProvideDeckArrayEllipse_X(int i, cnIsotropic& canvas)
{
    const Deck g(builderSection(i));
    if (endStation(i)) {
        // An end station gets only a dot at seam height; its point buffer is not written here.
        canvas.DrawFillCircleCenterRadius(0, g.s, 4);
        return;
    }
    const int n = 20;
    Points points;
    points.reserve(n + 1);
    for (int k = 0; k <= n; ++k) {
        const double a = k * (kHalfPi / n);
        points.append(QPointF(g.w * std::cos(a), g.s + g.h * std::sin(a)));
    }
    BuilderOutline::write(canvas.D2A, points, "ProvideDeckArrayEllipse_X", i);
}

void XsecGroup::ProvideDeckArrayArch_X(int i, cnIsotropic& canvas)
{
    static const QString builder = QStringLiteral("ProvideDeckArrayArch_X");
    const Deck g(builderSection(i));
    if (endStation(i)) {
        canvas.DrawFillCircleCenterRadius(0, g.s, 4);
        return;
    }
    const double p = owner.storedNow(DesignStore::iDeckPeak);
    const bool gable = p >= 30;
    // Written as a negation so that a value that is not a number also lands here. The point counts
    // match those of the gable and the peaked arch.
    if (!(g.h > 0 && g.w > 0)) {
        // Without a rise and a seam half-breadth the fillets have no room.
        BuilderOutline::logReason(builder, i, QStringLiteral("the deck has no rise or no width; drawn straight"));
        BuilderOutline::write(canvas.D2A, BuilderOutline::straight(gable ? 10 : 20, QPointF(g.w, g.s), QPointF(0, g.d)),
                              builder, i);
        return;
    }
    // The caps keep h - r and w - r above zero, which the arch and gable formulas divide by. With
    // w 240 and h 100, r falls from 100 to 80 and then to 75.
    double r = 100;
    if (g.w < 3 * r)
        r = g.w / 3;
    if (0.75 * g.h < r)
        r = 0.75 * g.h;
    BuilderOutline::write(canvas.D2A, gable ? gableDeck(g, r) : peakedArch(g, r, p), builder, i);
}

void XsecGroup::ProvideDeckArrayBezier_X(int i, cnIsotropic& canvas)
{
    const Deck g(builderSection(i));
    const double f = owner.storedNow(DesignStore::iDeckCP) / 10.0;
    // The first control point stands straight above the seam and the second level with the top, so
    // for f above 0 the curve leaves upright and arrives flat. At f = 0 it is a straight line; at
    // f = 1 both controls meet at the corner (w, d).
    const Points points = BuilderOutline::bezier(20, QPointF(g.w, g.s), QPointF(0, g.d), QPointF(g.w, g.s + f * g.h),
                                                 QPointF(f * g.w, g.d));
    BuilderOutline::write(canvas.D2A, points, "ProvideDeckArrayBezier_X", i);
}
