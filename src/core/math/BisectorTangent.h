#pragma once

namespace MathMethods {

// The slope of the tangent at the anchor (xk, yk) of a smooth Bezier chain:
// perpendicular to the bisector of the angle that the neighbours (xm, ym) and
// (xp, yp) make at the anchor. The bisector meets the chord between the
// neighbours at the point dividing it in the ratio of the two distances. A
// bisector within 0.001 mm of vertical gives a level tangent; so do three
// collinear points, whose bisector foot is the anchor itself.
double rBisectorTangentSlope(double xm, double ym, double xk, double yk, double xp, double yp);

}  // namespace MathMethods
