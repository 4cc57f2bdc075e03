/*
 * Sorts the bottom type code of a section into a kind and answers from it the height at a
 * half-breadth and the half-breadth at a height. Heights count from the waterline at 0 down to the
 * keel at -d, half-breadths outwards from the centreline. The constructor copies what it needs, so
 * later reads no longer touch the section. Both reads settle the range and the end points first
 * and only then go by kind, and they give kNoPoint outside the outline.
 */
#include "geometry/outline/HullShape.h"

#include "geometry/CrossSection.h"

#include <algorithm>
#include <cmath>

namespace {

const double kTol = 0.00001;
const double kNoPoint = -99999;

double snap(double value, double target)
{
    // Makes a near miss exact: 12.000004 against a corner at 12 becomes 12, so no sliver of a
    // chord is left between arc and corner.
    return std::fabs(value - target) < kTol ? target : value;
}

// acos and asin of a ratio that rounding may carry just past ±1.
double clampUnit(double v)
{
    return std::clamp(v, -1.0, 1.0);
}

}  // namespace

HullShape::HullShape(const CrossSection& s)
    : d(s.rDraft), W(s.rWatHalfWth), k(s.rMinHalfKeel), xc(s.xCenter), yc(s.yCenter), r(s.rRadius),
      a0(s.angStart), a1(s.angEnd), px(s.xFirst), py(s.yFirst)
{
    const int t = s.iTypeBottom;
    if (t == 0)
        kind = Kind::None;
    else if (t == -1 || t == -2)
        kind = Kind::KeelOnly;
    else if (t >= 1 && t <= 5)
        kind = Kind::Concave;
    else if (t == 6)
        kind = Kind::Diagonal;
    else if (t >= 7 && t <= 11)
        kind = Kind::Convex;
    else if (t == 12)
        kind = Kind::Corner;
    else if (t == 13)
        kind = px > W + kTol ? Kind::FlatBeyond : Kind::Corner;
    else
        kind = Kind::Other;

    // A concave arc has its centre outboard and below, with a0 at the upper end; a convex one has
    // it inboard and above, with a0 at the lower end. Other kinds leave the four end values at 0.
    if (kind == Kind::Concave) {
        uX = snap(xc - r * std::fabs(std::cos(a0)), W);
        uY = snap(yc + r * std::fabs(std::sin(a0)), 0);
        lX = snap(xc - r * std::fabs(std::cos(a1)), k);
        lY = snap(yc + r * std::fabs(std::sin(a1)), -d);
    } else if (kind == Kind::Convex) {
        lX = snap(xc + r * std::fabs(std::cos(a0)), k);
        lY = snap(yc - r * std::fabs(std::sin(a0)), -d);
        uX = snap(xc + r * std::fabs(std::cos(a1)), W);
        uY = snap(yc - r * std::fabs(std::sin(a1)), 0);
    }
}

double HullShape::y_x(double x) const
{
    if (kind == Kind::FlatBeyond) {
        // The flat bottom runs out past W to P, then the chord climbs back in
        // to the waterline point; the height answers the bottom.
        if (x < -kTol || x > px + kTol)
            return kNoPoint;
        return -d;
    }
    if (x > W + kTol || x < -kTol)
        return kNoPoint;
    // With the keel above the water d is negative, and the height is the keel's: d = -5 gives 5.
    if (std::fabs(x - W) < kTol)
        return d > 0 ? 0 : -d;
    if (x < kTol)
        return -d;
    switch (kind) {
    case Kind::KeelOnly:
        return x <= k + kTol ? -d : 0;
    case Kind::None:
        return kNoPoint;
    default:
        break;
    }
    if (x <= k + kTol)
        return -d;
    switch (kind) {
    case Kind::Diagonal:
        // With d = 10, k = 2 and W = 22, x = 7 gives -10 + 5/20 * 10 = -7.5; x_y(-7.5) leads back
        // to 7.
        return -d + ((x - k) / (W - k)) * d;
    case Kind::Concave:
        if (x >= uX)
            return std::fabs(W - uX) < kTol ? 0 : uY * (W - x) / (W - uX);
        // The upper half of the circle: xc = 20, yc = -15, r = 10 and x = 14 give a cosine of 0.6,
        // a sine of 0.8 and a height of -7.
        return yc + r * std::sin(std::acos(clampUnit((xc - x) / r)));
    case Kind::Corner:
        if (x <= px)
            return std::fabs(px - k) < kTol ? -d : -d + ((x - k) / (px - k)) * (py + d);
        return std::fabs(W - px) < kTol ? 0 : py + ((x - px) / (W - px)) * (0 - py);
    case Kind::Convex:
        // Chord, arc, chord. A chord shorter than kTol answers its end value, which keeps its
        // length out of the divisor.
        if (x <= lX)
            return std::fabs(lX - k) < kTol ? -d : -d + ((x - k) / (lX - k)) * (lY + d);
        if (x >= uX)
            return std::fabs(W - uX) < kTol ? 0 : uY + ((x - uX) / (W - uX)) * (0 - uY);
        return yc - r * std::sin(std::acos(clampUnit((x - xc) / r)));
    default:
        return 0;
    }
}

double HullShape::x_y(double y) const
{
    if (kind == Kind::FlatBeyond) {
        if (y > kTol || y < -d - kTol)
            return kNoPoint;
        if (std::fabs(y) <= kTol)
            return W;
        // The chord from P (at -d) to the waterline point.
        return px + ((y - py) / (0 - py)) * (W - px);
    }
    // Comes before the keel test, so a section with no draft answers W, not k.
    if (std::fabs(y) <= kTol)
        return W;
    if (std::fabs(y + d) <= kTol)
        return k;
    if (y > 0 || y < -d)
        return kNoPoint;
    switch (kind) {
    case Kind::KeelOnly:
        return k;
    case Kind::None:
        return 0;
    case Kind::Diagonal:
        return W - (-y / d) * (W - k);
    case Kind::Concave:
        if (y > uY - kTol)
            return uX;
        if (y < lY + kTol)
            return k;
        return xc - r * std::cos(std::asin(clampUnit((y - yc) / r)));
    case Kind::Corner:
        if (y > py - kTol)
            return std::fabs(py) < kTol ? px : px + ((y - py) / (0 - py)) * (W - px);
        return std::fabs(py + d) < kTol ? px : k + ((y + d) / (py + d)) * (px - k);
    case Kind::Convex:
        if (y > uY - kTol)
            return std::fabs(uY) < kTol ? uX : uX + ((y - uY) / (0 - uY)) * (W - uX);
        if (y < lY + kTol)
            return std::fabs(lY + d) < kTol ? lX : k + ((y + d) / (lY + d)) * (lX - k);
        return xc + r * std::cos(std::asin(clampUnit((yc - y) / r)));
    default:
        return 0;
    }
}
