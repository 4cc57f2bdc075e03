#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class Dou2Array;

// What the section group's outline builders share: the whole-millimetre
// rule, arc and straight runs of points, and the one way an outline enters a
// canvas's point buffer.
namespace BuilderOutline {

using Points = QList<QPointF>;

// A length read in whole millimetres: the fraction dropped, toward zero.
double wholeMm(double value);

// n points of the circle of centre (cx, cy) and radius r, from angle a0 to a1
// (radians) in equal steps, both ends included.
Points arc(int n, double a0, double a1, double cx, double cy, double r);
// n points evenly spaced from one point to the other, both included.
Points straight(int n, QPointF from, QPointF to);
// The cubic Bezier curve from end1 to end2, control1 belonging to end1 and
// control2 to end2, at t = k / steps for k = 0 to steps.
Points bezier(int steps, QPointF end1, QPointF end2, QPointF control1, QPointF control2);

// Sizes the buffer to exactly the points and writes them by index. An outline
// holding a point that is not a finite number is refused: the buffer is left
// as it was, the reason goes to the debug log and the answer is false.
bool write(Dou2Array& buffer, const Points& points, const QString& builder, int station);

// A debug-log line naming the builder and the station.
void logReason(const QString& builder, int station, const QString& reason);

}  // namespace BuilderOutline
