#include "core/math/ArcPoints.h"

#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "core/math/Angles.h"

#include <cmath>
#include <exception>

namespace {

const QString kModule = QStringLiteral("MathMethods");

// The turn shared by both angle units; r only guards and scales, so a point
// turned with r = -10 ends where it would with r = 10.
void turnAboutOrigin(double x, double y, double r, double radians, double& xOut, double& yOut)
{
    if (r == 0.0 || radians == 0.0) {
        xOut = x;
        yOut = y;
        return;
    }
    const double p = r * std::cos(radians);
    const double q = r * std::sin(radians);
    xOut = (x * p - y * q) / r;
    yOut = (y * p + x * q) / r;
}

// Writes the points of the arc from a1 to a2 into rows 0 to last. The angle
// grows by the step each time rather than being recomputed from a1, so
// interior points carry the running sum; the end point always comes from a2
// itself (for last = 0 it replaces a1's).
template <typename Write>
void fillArc(int last, double a1, double a2, double cx, double cy, double r, Write write)
{
    write(0, cx + r * std::cos(a1), cy + r * std::sin(a1));
    if (last > 1) {
        const double step = (a2 - a1) / last;
        double angle = a1;
        for (int i = 1; i < last; ++i) {
            angle += step;
            write(i, cx + r * std::cos(angle), cy + r * std::sin(angle));
        }
    }
    write(last, cx + r * std::cos(a2), cy + r * std::sin(a2));
}

}  // namespace

namespace MathMethods {

void PointOnArc(int n, double a1, double a2, double cx, double cy, double r, QList<double>& xs, QList<double>& ys)
{
    try {
        // Without an element 0 there is nothing to write; the arrays stay as
        // the caller gave them.
        if (n < 1) {
            FailureReporter::report(FailureReporter::exceptionText(kModule, QStringLiteral("PointOnArc")));
            return;
        }
        xs.resize(n);
        ys.resize(n);
        fillArc(n - 1, a1, a2, cx, cy, r, [&](int i, double x, double y) {
            xs[i] = x;
            ys[i] = y;
        });
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(kModule, QStringLiteral("PointOnArc")));
    }
}

void pointOnArcTwoArray(double a1, double a2, double cx, double cy, double r, Dou2Array& list)
{
    const int last = list.uBound();
    if (last < 1) {
        FailureReporter::show(QStringLiteral("Need to pass an array that has at least two elementsMathMethods pointOnArcTwoArray"));
        return;
    }
    fillArc(last, a1, a2, cx, cy, r, [&](int i, double x, double y) { list.set(i, x, y); });
}

void pointOnStraight(int n, double x1, double y1, double x2, double y2, QList<double>& xs, QList<double>& ys)
{
    try {
        if (n < 2) {
            FailureReporter::show(QStringLiteral("Need to create at least two elementsMathMethods pointOnStraight"));
            return;
        }
        xs.resize(n);
        ys.resize(n);
        const int last = n - 1;
        xs[0] = x1;
        ys[0] = y1;
        xs[last] = x2;
        ys[last] = y2;
        const double stepX = (x2 - x1) / last;
        const double stepY = (y2 - y1) / last;
        double x = x1;
        double y = y1;
        for (int i = 1; i < last; ++i) {
            x += stepX;
            y += stepY;
            xs[i] = x;
            ys[i] = y;
        }
    } catch (const std::exception&) {
        FailureReporter::report(FailureReporter::exceptionText(kModule, QStringLiteral("pointOnStraight")));
    }
}

void OnCircleTwoPoint_PassDeg(double x, double y, double r, double angle, double& xOut, double& yOut)
{
    // A zero angle in degrees is zero in radians, so the guard is unchanged.
    turnAboutOrigin(x, y, r, angle * Angles::kDegreeToRadian, xOut, yOut);
}

void OnCircleTwoPoint_PassRad(double x, double y, double r, double angle, double& xOut, double& yOut)
{
    turnAboutOrigin(x, y, r, angle, xOut, yOut);
}

}  // namespace MathMethods
