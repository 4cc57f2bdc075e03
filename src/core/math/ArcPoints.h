#pragma once

#include <QList>

class Dou2Array;

// Points on arcs and straights.
namespace MathMethods {

// Resizes xs and ys to n elements and fills them with points on the circle of
// centre (cx, cy) and radius r, evenly spaced in angle from a1 to a2 (radians).
// With n = 1 the single element holds the point at a2.
void PointOnArc(int n, double a1, double a2, double cx, double cy, double r, QList<double>& xs, QList<double>& ys);

// Fills every row of an existing point list (it is never resized) with points
// on the circle as PointOnArc does; a list of fewer than two rows is refused.
void pointOnArcTwoArray(double a1, double a2, double cx, double cy, double r, Dou2Array& list);

// Resizes xs and ys to n elements and fills them with points evenly spaced
// from (x1, y1) to (x2, y2). Fewer than two points are refused.
void pointOnStraight(int n, double x1, double y1, double x2, double y2, QList<double>& xs, QList<double>& ys);

// The point (x, y) turned counterclockwise about the origin by angle degrees.
void OnCircleTwoPoint_PassDeg(double x, double y, double r, double angle, double& xOut, double& yOut);

// The point (x, y) turned counterclockwise about the origin by angle radians.
void OnCircleTwoPoint_PassRad(double x, double y, double r, double angle, double& xOut, double& yOut);

}  // namespace MathMethods
