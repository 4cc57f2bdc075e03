#include "geometry/builders/BuilderOutline.h"

#include "core/Dou2Array.h"
#include "core/FailureReporter.h"
#include "core/math/ArcPoints.h"

#include <cmath>

namespace BuilderOutline {

namespace {

Points pairUp(const QList<double>& xs, const QList<double>& ys)
{
    Points points;
    points.reserve(xs.size());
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

Points straight(int n, QPointF from, QPointF to)
{
    QList<double> xs;
    QList<double> ys;
    MathMethods::pointOnStraight(n, from.x(), from.y(), to.x(), to.y(), xs, ys);
    return pairUp(xs, ys);
}

bool write(Dou2Array& buffer, const Points& points, const QString& builder, int station)
{
    for (const QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            logReason(builder, station, QStringLiteral("the outline has a point that is not a number; nothing drawn"));
            return false;
        }
    }
    buffer.myRedim(static_cast<int>(points.size()) - 1);
    for (int k = 0; k < points.size(); ++k)
        buffer.set(k, points[k].x(), points[k].y());
    return true;
}

void logReason(const QString& builder, int station, const QString& reason)
{
    FailureReporter::log(QStringLiteral("XsecGroup %1, station %2: %3").arg(builder).arg(station).arg(reason));
}

}  // namespace BuilderOutline
