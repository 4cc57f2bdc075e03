#pragma once

#include <cmath>

// Points, lines, triangles and areas in the plane.
namespace MathMethods {

// Square root of (a squared + b squared). Inline: the station polygons take
// it at every vertex.
inline double rHypo(double a, double b)
{
    return std::sqrt(a * a + b * b);
}
// Distance of (x1, y1) and (x2, y2).
double rDistance2Points(double x1, double y1, double x2, double y2);
// The other side of a right triangle of hypotenuse c and side a.
double rSide_HypoOtherSide(double c, double a);
// Distance of (px, py) from the infinite line through (x1, y1) and (x2, y2).
double rDistancePointLine2D(double px, double py, double x1, double y1, double x2, double y2);
// Area of the triangle of the three vertices (Heron's formula).
double rAreaTriangleThreeVertices(double x1, double y1, double x2, double y2, double x3, double y3);
// Crossing point of the infinite lines through (x1, y1)-(x2, y2) and
// (x3, y3)-(x4, y4); ok is false, and the point (0, 0), for parallel lines.
void intersectionTwoLinesTwoPointEachLine(double x1, double y1, double x2, double y2, double x3, double y3,
                                          double x4, double y4, double& x, double& y, bool& ok);

// Of the two points at distance h from the midpoint of (x1, y1)-(x2, y2) on its
// perpendicular, the higher one (the left-most when they are level within
// 0.001). Both coordinates are -99999 when the two points coincide.
void PtDistH_FromMidline2PtsHighY(double x1, double y1, double x2, double y2, double h, double& x, double& y);
// The same, the lower one (the left one of the direction when level).
void PtDistH_FromMidline2PtsLowY(double x1, double y1, double x2, double y2, double h, double& x, double& y);

// A point at distance h from point 1 on the perpendicular through point 1 to
// the line through points 2 and 3: the lower-left of the two candidates
// ((x1 - h, y1) for a vertical line, (x1, y1 - |h|) for a horizontal one).
void Pt4DistFromPt1_PerpToLinePt2Pt3(double h, double x1, double y1, double x2, double y2, double x3, double y3,
                                     double& x, double& y);

// Area of the part of the w by h rectangle on the origin's side of a line from
// (0, h) at angle a1 to the side through the origin and a line from (w, 0) at
// angle a2 to the bottom side. code becomes 5 for an empty rectangle, 1 or 2
// when a line cuts the rectangle in half; otherwise it is left as given.
double rAreaQuad(int& code, double w, double h, double a1, double a2);

}  // namespace MathMethods
