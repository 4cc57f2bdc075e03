/*
 * Turns arcs, straights and Bezier curves into one point-list type, so that a builder can join
 * runs freely before anything reaches the canvas. The math routines for arcs and straights fill
 * separate x and y lists, which are paired here. The finished outline then passes through a single
 * write step that checks it whole before changing the buffer.
 */
#include "geometry/builders/BuilderOutline.h"

#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "core/math/ArcPoints.h"
#include "core/math/BezierMath.h"

#include <cmath>

namespace BuilderOutline {

namespace {

Points pairUp(const QList<double>& xs, const QList<double>& ys)
{
    Points points;
    points.reserve(xs.size());
    // Stops at the shorter list, so a surplus coordinate is dropped rather than read out of range.
    for (qsizetype j = 0; j < xs.size() && j < ys.size(); ++j)
        points.append(QPointF(xs[j], ys[j]));
    return points;
}

}  // namespace

double wholeMm(double value)
{
    return std::trunc(value);
}

Points arc(int n, double a0, double a1, double cx, double cy, double r)
{
    QList<double> xs;
    QList<double> ys;
    MathMethods::PointOnArc(n, a0, a1, cx, cy, r, xs, ys);
    return pairUp(xs, ys);
}

Points bezier(int steps, QPointF end1, QPointF end2, QPointF control1, QPointF control2)
{
    double Ax = 0, Bx = 0, Cx = 0, Dx = 0, Ay = 0, By = 0, Cy = 0, Dy = 0;
    MathMethods::bezier(Ax, Bx, Cx, Dx, end1.x(), end2.x(), control1.x(), control2.x());
    MathMethods::bezier(Ay, By, Cy, Dy, end1.y(), end2.y(), control1.y(), control2.y());
    Points points;
    points.reserve(steps + 1);
    for (int k = 0; k <= steps; ++k) {
        // The cast avoids integer division, which would give 0 until the last step; steps must be
        // at least 1.
        const double t = static_cast<double>(k) / steps;
        points.append(QPointF(MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t(Ax, Bx, Cx, Dx, t),
                              MathMethods::rBezierY_1Ay2By3Cy4Dy5t(Ay, By, Cy, Dy, t)));
    }
    return points;
}

Points straight(int n, QPointF from, QPointF to)
{
    QList<double> xs;
    QList<double> ys;
    MathMethods::pointOnStraight(n, from.x(), from.y(), to.x(), to.y(), xs, ys);
    return pairUp(xs, ys);
}

bool write(Dou2Array& buffer, const Points& points, const QString& builder, int station)
{
    // Checking every point before the resize is what keeps the buffer intact on refusal.
    for (const QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            logReason(builder, station, QStringLiteral("the outline has a point that is not a number; nothing drawn"));
            return false;
        }
    }
    // The resize takes the last index, not the count: 21 points pass 20, and an empty outline
    // passes -1.
    buffer.myRedim(static_cast<int>(points.size()) - 1);
    for (int k = 0; k < points.size(); ++k)
        buffer.set(k, points[k].x(), points[k].y());
    return true;
}

void logReason(const QString& builder, int station, const QString& reason)
{
    // The reason is substituted last, so a percent marker inside it stays as written.
    FailureReporter::log(QStringLiteral("XsecGroup %1, station %2: %3").arg(builder).arg(station).arg(reason));
}

}  // namespace BuilderOutline
