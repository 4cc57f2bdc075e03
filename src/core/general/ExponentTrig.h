#pragma once

// Cosine and sine raised to the power of a shape factor: the quarter arc's shaping primitive.
namespace GeneralMethods {

// cos(t) raised to 1 / (n / 100); exactly 0 within 0.00001 below pi/2 and
// beyond, and for n = 0.
double rCosRadianExp(double t, int n);
// sin(t) raised to 100 / n; exactly 0 below 0.00001 and exactly 1 more than
// 0.00001 above pi/2.
double rSinRadianExp(double t, int n);
// The same forms for whole degrees (0 to 90).
double rCosDegreeExp(int d, int n);
double rSinDegreeExp(int d, int n);

}  // namespace GeneralMethods
