/*
 * Solves one side of a section as a seam arc, a straight flank and, where the angles differ, a
 * bend arc at the lower end. The constructor compares the flank angle with the water angle,
 * settles on one of three kinds and stores centres, tangent points and arc angles. y_x and x_y
 * only read these results, choosing the piece by where their argument lies against the tangent
 * points. Input that yields no usable arcs ends as a straight chord.
 */
#include "geometry/outline/StraightSide.h"

#include "core/DesignStoreIndex.h"
#include "core/math/CircleGeometry.h"
#include "core/math/PlaneGeometry.h"
#include "geometry/CrossSection.h"
#include "geometry/outline/OutlineGeometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

const double kTol = 0.01;
using Angles::kHalfPi;
using Angles::kPi;
using Angles::kTwoPi;

bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

}  // namespace

StraightSide::StraightSide(const CrossSection& s)
{
    OutlineGeometry::sideStart(s, x0, y0);
    B = s.rSeamHalfWth;
    H = s.rSeamHt;
    w = s.rActualWatAng;
    const double F = s.storeValue(DesignStore::iFairStraightSide);
    const double a = MathMethods::rPerfectAngle(F, H - y0, B - x0);
    R = r = F;
    // Keep the two circles of a reverse curve apart.
    if (a < w) {
        // Both radii are held just under half the rise: a rise of 100 with F = 80 gives 49.995. A
        // rise below 0.01 makes m negative, which the degenerate test catches.
        const double m = ((H - y0) - kTol) / 2;
        if (m < r)
            R = r = m;
    }
    cx = B - R;
    t1x = x0;
    t1y = y0;
    if (std::fabs(w - a) < kTol) {
        kind = Kind::Flank;
        const double b = kHalfPi - a;
        t2x = B - R + R * std::cos(b);
        t2y = H - R * std::sin(b);
        seamFrom = kTwoPi - (kHalfPi - a);
    } else if (a < w) {
        kind = Kind::Reverse;
        c1x = x0 + r * std::sin(w);
        c1y = y0 - r * std::cos(w);
        if (std::fabs(cx - c1x) < kTol / 10)
            c1x += kTol;
        // With equal radii the crossing tangent passes midway between the centres, so h is the
        // hypotenuse and r a leg. Overlapping circles (h < r) give a NaN that ends in the chord.
        const double h = MathMethods::rDistance2Points(c1x, c1y, cx, H) / 2;
        const double e = std::atan(std::sqrt(h * h - r * r) / r);
        const double g = cx < c1x ? std::atan((H - c1y) / (c1x - cx)) - e
                                  : (kPi - std::atan((H - c1y) / (cx - c1x))) - e;
        t2x = cx + R * std::cos(g);
        t2y = H - R * std::sin(g);
        t1x = c1x - r * std::cos(g);
        t1y = c1y + r * std::sin(g);
        bendFrom = kPi - g;
        bendTo = kHalfPi + w;
        seamFrom = kTwoPi - g;
    } else {
        kind = Kind::SameTurn;
        c1x = x0 - r * std::sin(w);
        c1y = y0 + r * std::cos(w);
        // A bend circle widened by a tenth must not reach past the seam.
        if (B < c1x + 1.1 * r) {
            // Solves c1x + 1.1 r = B for r: with B - x0 = 60 and sin w = 0.5, r = 100, c1x = x0 -
            // 50, and x0 - 50 + 110 meets B.
            r = (B - x0) / (1.1 - std::sin(w));
            c1x = x0 - r * std::sin(w);
            c1y = y0 + r * std::cos(w);
        }
        const double g = std::atan((B - c1x - r) / (H - c1y));
        t2x = cx + R * std::cos(g);
        t2y = H - R * std::sin(g);
        t1x = c1x + r * std::cos(g);
        t1y = c1y - r * std::sin(g);
        bendFrom = kPi + kHalfPi + w;
        bendTo = kTwoPi - g;
        seamFrom = kTwoPi - g;
    }
    // A side too low or too narrow for its arcs (radius below zero, bend
    // centre at or above the seam, no common tangent) is the plain chord
    // from P0 to the seam point.
    const bool degenerate = R < 0 || r < 0 || (kind == Kind::SameTurn && c1y >= H)
                            || !finite({R, r, c1x, c1y, t1x, t1y, t2x, t2y, seamFrom, bendFrom, bendTo});
    // Radius zero puts the whole seam arc on S, so list builders need no special case. The bend
    // fields may still hold NaN, but Flank never reads them.
    if (degenerate) {
        kind = Kind::Flank;
        R = r = 0;
        cx = B;
        t1x = x0;
        t1y = y0;
        t2x = B;
        t2y = H;
        seamFrom = kTwoPi;
    }
}

double StraightSide::y_x(double x) const
{
    if (x > t2x)
        return H - OutlineGeometry::otherLeg(R, x - cx);
    if (kind == Kind::Reverse && x < t1x)
        return c1y + OutlineGeometry::otherLeg(r, c1x - x);
    if (kind == Kind::SameTurn && x < t1x)
        return c1y - OutlineGeometry::otherLeg(r, c1x - x);
    return t1y + (x - t1x) / (t2x - t1x) * (t2y - t1y);
}

double StraightSide::x_y(double y) const
{
    if (y > t2y)
        return cx + OutlineGeometry::otherLeg(R, H - y);
    // The reverse arc is the left half of its circle, the same-turn arc the right half.
    if (kind == Kind::Reverse && y < t1y)
        return c1x - OutlineGeometry::otherLeg(r, y - c1y);
    if (kind == Kind::SameTurn && y < t1y)
        return c1x + OutlineGeometry::otherLeg(r, c1y - y);
    return t1x + (y - t1y) / (t2y - t1y) * (t2x - t1x);
}
