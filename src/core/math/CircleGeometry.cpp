#include "core/math/CircleGeometry.h"

#include "core/FailureReporter.h"
#include "core/math/Angles.h"
#include "core/math/NumericPrimitives.h"
#include "core/math/PlaneGeometry.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

using Angles::kHalfPi;
using Angles::kPi;
using Angles::kQuarterPi;
const double kPiLessTwo = kPi - 2;
const double kOneLessQuarterPi = 1 - kQuarterPi;
const double kFourLessPi = 4 - kPi;

// The construction shared by the three intersection functions.
struct EqualCircleCrossing {
    int count = 0;
    double mx = 0, my = 0;  // the midpoint of the centres (the touching point)
    double xA = 0, yA = 0;  // right of the direction from centre 1 to centre 2
    double xB = 0, yB = 0;  // left of it
};

EqualCircleCrossing crossEqualCircles(double x1, double y1, double x2, double y2, double r)
{
    EqualCircleCrossing k;
    const double d = MathMethods::rDistance2Points(x1, y1, x2, y2);
    // The apart test comes first: centres a hair more than 2r apart give no
    // point, centres up to the tolerance closer than 2r count as touching.
    if (2 * r < d || MathMethods::realEqualZero(d)) {
        k.count = 0;
        return k;
    }
    k.mx = (x1 + x2) / 2;
    k.my = (y1 + y2) / 2;
    if (MathMethods::realsTwoEqual(d, 2 * r)) {
        k.count = 1;
        return k;
    }
    const double t = std::sqrt(r * r - (d / 2) * (d / 2));
    k.count = 2;
    k.xA = k.mx + t * (y2 - y1) / d;
    k.yA = k.my - t * (x2 - x1) / d;
    k.xB = k.mx - t * (y2 - y1) / d;
    k.yB = k.my + t * (x2 - x1) / d;
    return k;
}

// The touching point of two equal circles, or of their two crossings the
// higher (highY) or the lower in y. A tie takes B when seeking the higher and
// A when seeking the lower. Without a crossing x and y are left as they are.
void takeOneCrossing(double x1, double y1, double x2, double y2, double r, bool highY, double& x, double& y,
                     int& count)
{
    const EqualCircleCrossing k = crossEqualCircles(x1, y1, x2, y2, r);
    count = k.count;
    if (k.count == 1) {
        x = k.mx;
        y = k.my;
    } else if (k.count == 2) {
        const bool takeA = highY ? k.yA > k.yB : !(k.yB < k.yA);
        x = takeA ? k.xA : k.xB;
        y = takeA ? k.yA : k.yB;
    }
}

// The segment's area from the sines of its half-angle a and of 2a.
double chordAreaOfSines(double c, double a, double sinA, double sinTwoA)
{
    const double radius = c / (2 * sinA);
    return radius * radius / 2 * (2 * a - sinTwoA);
}

// The chord-angle bisection halves [0, pi/4] along a path fixed by its
// comparisons alone, so the angles its first steps can try are the same few
// for every chord and area. Their sines are taken once, by the same calls on
// the same angles, so an answer is the same bit for bit; 4,095 angles, 64 KB
// (two doubles an angle, index 0 unused).
class BisectionSines {
public:
    static constexpr int kSteps = 12;
    struct Sines {
        double sinA;
        double sinTwoA;
    };
    BisectionSines() : sines_(std::size_t{1} << kSteps) { fill(1, 0, kQuarterPi, 1); }
    // Node 1 is the first midpoint; node n's next is 2n when the upper end
    // moved down to it and 2n + 1 when the lower end moved up.
    const Sines& at(std::size_t node) const { return sines_[node]; }

private:
    void fill(std::size_t node, double lower, double upper, int step)
    {
        const double a = (lower + upper) / 2;
        sines_[node] = {std::sin(a), std::sin(2 * a)};
        if (step == kSteps)
            return;
        fill(2 * node, lower, a, step + 1);
        fill(2 * node + 1, a, upper, step + 1);
    }
    std::vector<Sines> sines_;
};

}  // namespace

namespace MathMethods {

double rChordArea_1Chord2ChordAngle(double c, double a)
{
    return chordAreaOfSines(c, a, std::sin(a), std::sin(2 * a));
}

double rRadius_1Chord2ChordAngle(double c, double a)
{
    return c / (2 * std::sin(a));
}

double rChordAngle_1Chord2ChordArea(double c, double F, bool* found)
{
    static const BisectionSines kept;
    double lower = 0;
    double upper = kQuarterPi;
    double a = 0;
    std::size_t node = 1;
    for (int step = 1; step <= 20; ++step) {
        a = (lower + upper) / 2;
        double area = 0;
        if (step <= BisectionSines::kSteps) {
            const BisectionSines::Sines& sines = kept.at(node);
            area = chordAreaOfSines(c, a, sines.sinA, sines.sinTwoA);
        } else {
            area = rChordArea_1Chord2ChordAngle(c, a);
        }
        if (area < F) {
            lower = a;
            node = 2 * node + 1;
        } else {
            upper = a;
            node = 2 * node;
        }
        if (std::fabs(area - F) < 0.001 * F) {
            if (found)
                *found = true;
            return a;
        }
    }
    // No step came close enough: the last midpoint stands, but the caller
    // may need to know it is not a solution (an area of 0 or one beyond the
    // quarter circle ends up here).
    if (found)
        *found = false;
    return a;
}

double rChordArea_1Width2Depth(double w, double d)
{
    if (w < 1e-10 || d < 1e-10)
        return 0;
    if (MathMethods::realsTwoEqual(w, d))
        return w * w * kPiLessTwo / 4;
    const double halfAngle = d < w ? std::atan(d / w) : std::atan(w / d);
    const double chord = std::sqrt(w * w + d * d);
    return rChordArea_1Chord2ChordAngle(chord, halfAngle);
}

double rIsoSide_1Area2BigSide3BigBase(double F, double s, double b)
{
    const double height = std::sqrt(s * s - b * b / 4);
    const double triangle = b * height / 2;
    if (F > triangle) {
        FailureReporter::show(QStringLiteral("rIsoSide passed a nonsense request as Area is greater than BigArea"));
        return 0;
    }
    if (MathMethods::realsTwoEqual(F, triangle))
        return 0;
    const double q = std::atan(height / (b / 2));
    const double segment = (2 * q - std::sin(2 * q)) * b * b / (8 * std::sin(q) * std::sin(q));
    return std::sqrt(s * s * (F - triangle) / (segment - triangle));
}

double rAreaSlideQ(double w, double h, int k, double c, double d, double e, double f)
{
    if (w < 1e-10 || h < 1e-10)
        return 0;
    const double depth = std::fabs(d);
    const double quad = w * h - w * (h - depth) / 2 - h * (w - c) / 2;
    double chord = 0;
    double halfAngle = 0;
    if (k == 3) {
        chord = std::sqrt(depth * depth + (w - c) * (w - c));
        halfAngle = std::atan(depth / (w - c)) - (kHalfPi - f);
    } else if (k == 4) {
        chord = std::sqrt((h - depth) * (h - depth) + c * c);
        halfAngle = std::atan(c / (h - depth)) - (kHalfPi - e);
    } else {
        return 0;
    }
    return quad + rChordArea_1Chord2ChordAngle(chord, halfAngle);
}

double rAreaBetweenChordSquare(double x)
{
    return x * x * kOneLessQuarterPi;
}

double rSide_1AreaBetweenChordSquare(double F)
{
    return std::sqrt(4 * F / kFourLessPi);
}

void IntersectTwoSameSizeCircle(double x1, double y1, double x2, double y2, double r, double& xA, double& yA,
                                double& xB, double& yB, int& count)
{
    const EqualCircleCrossing k = crossEqualCircles(x1, y1, x2, y2, r);
    count = k.count;
    if (k.count == 1) {
        xA = k.mx;
        yA = k.my;
    } else if (k.count == 2) {
        xA = k.xA;
        yA = k.yA;
        xB = k.xB;
        yB = k.yB;
    }
}

void IntersectTwoSameCircleHighY(double x1, double y1, double x2, double y2, double r, double& x, double& y,
                                 int& count)
{
    takeOneCrossing(x1, y1, x2, y2, r, true, x, y, count);
}

void IntersectTwoSameCircleLowY(double x1, double y1, double x2, double y2, double r, double& x, double& y,
                                int& count)
{
    takeOneCrossing(x1, y1, x2, y2, r, false, x, y, count);
}

double rAreaRemainingSlideChord(double a, double b, double c, double d)
{
    double u = 0;
    double v = 0;
    double triangle = 0;
    if (a < b) {
        u = a;
        v = d;
        triangle = a * b / 2 - a * (b - d) / 2;
    } else {
        u = b;
        v = c;
        triangle = a * b / 2 - b * (a - c) / 2;
    }
    return triangle - rChordArea_1Chord2ChordAngle(rHypo(u, v), std::atan(u / v));
}

double rPerfectAngle(double r, double b, double c, bool* found)
{
    const double px = c - r;
    const double py = b;
    double lower = 0;
    double upper = kHalfPi;
    for (int step = 1; step <= 20; ++step) {
        const double t = (lower + upper) / 2;
        const double s = px * std::cos(t) + py * std::sin(t);
        const double distance = rHypo(px - s * std::cos(t), py - s * std::sin(t));
        if (std::fabs(r - distance) < 0.001 * r) {
            if (found)
                *found = true;
            return t;
        }
        if (r < distance)
            lower = t;
        else
            upper = t;
    }
    // No tangent found: 0 is also a legal angle, so the flag tells them apart.
    if (found)
        *found = false;
    return 0;
}

double rHemisphereRadius(double F)
{
    return std::sqrt(2 * F / kPi);
}

double rHemicircleCircumference_Radius(double r)
{
    return kPi * r;
}

double rCircleRadiusFromArea(double F)
{
    return std::sqrt(F / kPi);
}

void circleCircumscribeTriangle(double& centreX, double& centreY, double& radius, double x1, double y1, double x2,
                                double y2, double x3, double y3)
{
    const double s1 = x1 * x1 + y1 * y1;
    const double s2 = x2 * x2 + y2 * y2;
    const double s3 = x3 * x3 + y3 * y3;
    const double g = 2 * (x1 * (y2 - y3) + x2 * (y3 - y1) + x3 * (y1 - y2));
    centreX = (s1 * (y2 - y3) + s2 * (y3 - y1) + s3 * (y1 - y2)) / g;
    centreY = (s1 * (x3 - x2) + s2 * (x1 - x3) + s3 * (x2 - x1)) / g;
    radius = rDistance2Points(centreX, centreY, x2, y2);
}

}  // namespace MathMethods
