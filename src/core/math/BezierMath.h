#pragma once

// Cubic Bezier coefficients and evaluation.
//
// A segment runs from the end point E1 (t = 0) to the end point E2 (t = 1);
// the control point C1 belongs to E1 and C2 to E2. One coordinate in power
// form is A*t^3 + B*t^2 + C*t + D.
namespace MathMethods {

// Writes the power-form coefficients of one coordinate into A, B, C and D.
void bezier(double& A, double& B, double& C, double& D, double E1, double E2, double C1, double C2);

// The power form at t, for any t (also outside 0..1). Inline: the searches
// along a segment evaluate it at every halving.
inline double rBezierX_1Ax2Bx3Cx4Dx5t(double A, double B, double C, double D, double t)
{
    return A * t * t * t + B * t * t + C * t + D;
}
inline double rBezierY_1Ay2By3Cy4Dy5t(double A, double B, double C, double D, double t)
{
    return rBezierX_1Ax2Bx3Cx4Dx5t(A, B, C, D, t);
}

// The coordinate at t straight from the end and control values, for t in
// 0..1. Outside that range the result is 0; rBezierY_From_t also shows a
// message for a negative t.
double rBezierY_From_t(double E1, double E2, double C1, double C2, double t);
double rBezierX_From_t(double E1, double E2, double C1, double C2, double t);

// The height of the segment at the horizontal position x, found by bisecting
// the parameter until x(t) lies within |E2x - E1x| / 10000 of x. A segment
// with E1x equal to E2x, an x outside the segment, a control point beyond its
// own end point (a loop) or a coordinate that is not a finite number is
// refused: the result is then 0 and *ok (when given) false, so a caller can
// tell a refusal from a height of 0. The bisection stops after a bounded
// number of halvings even when rounding keeps the tolerance out of reach; the
// height at the last parameter then stands.
double rBezierY_FromKnownX(double E1x, double E1y, double E2x, double E2y, double C1x, double C1y, double C2x,
                           double C2y, double x, bool* ok = nullptr);

}  // namespace MathMethods
