#include "core/math/PowerCubic.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// One coordinate of the segment in power form.
struct Coordinate {
    double A, B, C, D;
    double at(double t) const { return MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, t); }
    double slope(double t) const { return (3 * A * t + 2 * B) * t + C; }
};

// Halving 0..1 until the coordinate meets the target within the tolerance.
bool halving(const Coordinate& c, double target, bool rising, double tolerance, int maxSteps, double& t)
{
    double lo = 0, hi = 1, tried = 0, v = 0;
    int count = 0;
    do {
        ++count;
        tried = (hi + lo) / 2;
        v = c.at(tried);
        if (rising ? v < target : v > target)
            lo = tried;
        else
            hi = tried;
    } while (!(std::fabs(v - target) < tolerance || count > maxSteps));
    t = tried;
    return count <= maxSteps;
}

// Whether the coordinate, times `sense` (1 or -1), grows all along 0..1 with
// a slope clear of 0 by far more than rounding could take from it.
bool growsAllAlong(const Coordinate& c, double sense)
{
    // sense times the slope: a t² + b t + k.
    const double a = 3 * c.A * sense;
    const double b = 2 * c.B * sense;
    const double k = c.C * sense;
    const double margin = 1e-9 * (std::fabs(a) + std::fabs(b) + std::fabs(k));
    if (!(k > margin) || !(a + b + k > margin))
        return false;
    // A slope that bends up is least at its vertex, where that lies inside.
    if (a > 0) {
        const double vertex = -b / (2 * a);
        if (vertex > 0 && vertex < 1 && !(k - b * b / (4 * a) > margin))
            return false;
    }
    return true;
}

// What the proof needs of the whole segment: a step limit it reaches, a
// coordinate that runs one way all along, and coefficients of a size whose
// rounding it can bound. `sum` receives the coefficients' sum of sizes.
bool provable(const Coordinate& c, double sense, int maxSteps, double& sum)
{
    // Parameters are held as whole multiples of 2^-maxSteps, each exact.
    constexpr int deepest = 52;
    if (maxSteps < 1 || maxSteps > deepest)
        return false;
    if (!growsAllAlong(c, sense))
        return false;
    sum = std::fabs(c.A) + std::fabs(c.B) + std::fabs(c.C) + std::fabs(c.D);
    return sum < 1e300;
}

// The root, by Halley's steps from the parameter given or else from the
// chord's, near enough when the coordinate there is well within the
// tolerance.
double rootOf(const Coordinate& c, double target, double tolerance, double near)
{
    double r = near >= 0 && near <= 1 ? near : (target - c.D) / (c.at(1) - c.D);
    for (int i = 0; i < 8; ++i) {
        r = r < 0 ? 0 : r > 1 ? 1 : r;
        const double miss = c.at(r) - target;
        if (std::fabs(miss) < 1e-3 * tolerance)
            break;
        const double slope = c.slope(r);
        const double bend = 6 * c.A * r + 2 * c.B;
        r -= 2 * miss * slope / (2 * slope * slope - miss * bend);
    }
    return r;
}

// The halving's answer for a segment `provable` admitted, found without
// trying every parameter before it, from r near the root. The halving stops at the first parameter it tries whose
// coordinate lies within the tolerance; each parameter it tries before lies
// beyond the tolerance on the side its comparison sends the halving on. So a
// parameter near the root is taken and proved to be the halving's answer:
// its coordinate is within the tolerance, and the two ends of the interval
// it halves -- the nearest parameters tried before it on either side -- lie
// beyond the tolerance on their sides by far more than rounding. The
// coordinate running one way, every parameter tried earlier lies farther out
// still, so the halving passes them all in the same direction without
// stopping. An end within the tolerance is tried the same way in its place:
// the halving meets it first. How near r lies, and how far the tolerance
// reaches in t around it, change only whether a parameter is proved, never
// which. False when none is; the halving then runs in full.
bool provedAnswer(const Coordinate& c, double sense, double sum, double target, double tolerance, int maxSteps,
                  double r, double reachOfTolerance, double& t)
{
    // The parameter with the fewest halvings within the tolerance's reach
    // around r.
    const double from = r - reachOfTolerance;
    const double to = r + reachOfTolerance;
    if (!(from > 0) || !(to < 1))
        return false;
    const auto one = std::uint64_t{1} << maxSteps;
    const double scale = static_cast<double>(one);
    const double unit = 1 / scale;
    // Below 2^52 every count of units converts as a signed one: in a single
    // instruction, where an unsigned conversion branches.
    const auto whole = [](double v) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(v)); };
    const auto real = [](std::uint64_t u) { return static_cast<double>(static_cast<std::int64_t>(u)); };
    const std::uint64_t below = whole(from * scale);
    const std::uint64_t first = below + (real(below) < from * scale ? 1 : 0);
    const std::uint64_t last = whole(to * scale);
    if (first > last || first == 0)
        return false;
    // Above the highest bit where the two differ they agree; the parameter
    // keeps that, a 1, and zeros below.
    const std::uint64_t differ = first ^ last;
    const int low = differ == 0 ? 0 : std::bit_width(differ) - 1;
    std::uint64_t tried = (last >> low) << low;
    // Far beyond rounding: the coordinate's evaluation errs by less than
    // 1e-15 of its coefficients' sum on 0..1, and no coordinate on 0..1
    // exceeds that sum.
    const double clear = tolerance + 1e-12 * (sum + std::fabs(target) + tolerance);
    const auto at = [&](std::uint64_t u) { return c.at(real(u) * unit); };
    const auto within = [&](double v) { return std::fabs(v - target) < tolerance; };
    if (!within(at(tried)))
        return false;
    // Each pass tries an end nearer the first halving; a parameter has at
    // most maxSteps of them.
    for (int pass = 0; pass <= maxSteps; ++pass) {
        const std::uint64_t reach = tried & (~tried + 1);
        const std::uint64_t lo = tried - reach;
        const std::uint64_t hi = tried + reach;
        const double vLo = lo > 0 ? at(lo) : 0;
        const double vHi = hi < one ? at(hi) : 0;
        const bool loClear = lo == 0 || sense * (vLo - target) < -clear;
        const bool hiClear = hi == one || sense * (vHi - target) > clear;
        if (loClear && hiClear) {
            t = real(tried) * unit;
            return true;
        }
        const bool loWithin = lo > 0 && within(vLo);
        const bool hiWithin = hi < one && within(vHi);
        // Of two ends within, the halving tries the one of fewer halvings
        // first: the one with more zeros below it.
        if (loWithin && (!hiWithin || std::countr_zero(lo) > std::countr_zero(hi)))
            tried = lo;
        else if (hiWithin)
            tried = hi;
        else
            return false;
    }
    return false;
}

Coordinate along(const PowerCubic& curve, PowerCubic::Axis axis)
{
    return axis == PowerCubic::Axis::X ? Coordinate{curve.Ax, curve.Bx, curve.Cx, curve.Dx}
                                       : Coordinate{curve.Ay, curve.By, curve.Cy, curve.Dy};
}

}  // namespace

PowerCubic::PowerCubic(double e1x, double e1y, double c1x, double c1y, double c2x, double c2y, double e2x,
                       double e2y)
{
    MathMethods::bezier(Ax, Bx, Cx, Dx, e1x, e2x, c1x, c2x);
    MathMethods::bezier(Ay, By, Cy, Dy, e1y, e2y, c1y, c2y);
}

bool PowerCubic::parameterAt(Axis axis, double target, bool rising, double tolerance, int maxSteps, double& t) const
{
    return parameterNear(axis, target, rising, tolerance, maxSteps, -1, t);
}

bool PowerCubic::parameterNear(Axis axis, double target, bool rising, double tolerance, int maxSteps, double near,
                               double& t) const
{
    if (provedParameterAt(axis, target, rising, tolerance, maxSteps, near, t))
        return true;
    return halving(along(*this, axis), target, rising, tolerance, maxSteps, t);
}

bool PowerCubic::provedParameterAt(Axis axis, double target, bool rising, double tolerance, int maxSteps,
                                   double near, double& t) const
{
    const Coordinate c = along(*this, axis);
    const double sense = rising ? 1 : -1;
    double sum = 0;
    if (!provable(c, sense, maxSteps, sum))
        return false;
    const double r = rootOf(c, target, tolerance, near);
    return provedAnswer(c, sense, sum, target, tolerance, maxSteps, r, tolerance / std::fabs(c.slope(r)), t);
}

PowerCubic::Walk::Walk(const PowerCubic& curve, Axis axis, bool rising, double tolerance, int maxSteps)
    : rising(rising)
    , tolerance(tolerance)
    , maxSteps(maxSteps)
{
    const Coordinate c = along(curve, axis);
    A = c.A;
    B = c.B;
    C = c.C;
    D = c.D;
    provedAlong = provable(c, rising ? 1 : -1, maxSteps, sum);
}

bool PowerCubic::Walk::parameterAt(double target, double& t)
{
    const Coordinate c{A, B, C, D};
    if (!provedAlong)
        return halving(c, target, rising, tolerance, maxSteps, t);
    const double sense = rising ? 1 : -1;
    // The last root stepped on along the slope there by the change of the
    // target lies close to this target's root when the two targets lie
    // close: one Newton step from there is mostly near enough for the proof,
    // and the slope it takes tells the tolerance's reach. Else the root is
    // sought in full.
    if (lastRoot >= 0) {
        const double near = lastRoot + (target - lastTarget) * lastStep;
        if (near >= 0 && near <= 1) {
            const double step = 1 / c.slope(near);
            const double r = near - (c.at(near) - target) * step;
            if (provedAnswer(c, sense, sum, target, tolerance, maxSteps, r, tolerance * std::fabs(step), t)) {
                lastRoot = r;
                lastTarget = target;
                lastStep = step;
                return true;
            }
        }
    }
    const double r = rootOf(c, target, tolerance, -1);
    const double slope = c.slope(r);
    const bool proved = provedAnswer(c, sense, sum, target, tolerance, maxSteps, r, tolerance / std::fabs(slope), t);
    // A root at an end or on no slope gives no step to the next.
    const bool steps = r > 0 && r < 1 && std::isfinite(target) && std::fabs(slope) > 0 && std::isfinite(slope);
    lastRoot = steps ? r : -1;
    lastTarget = target;
    lastStep = 1 / slope;
    return proved || halving(c, target, rising, tolerance, maxSteps, t);
}
