#pragma once

// Circle, chord and segment geometry. Angles are in radians; a segment's
// half-angle is half its central angle (the angle between chord and tangent).
namespace MathMethods {

// Area of the circular segment of chord c and half-angle a.
double rChordArea_1Chord2ChordAngle(double c, double a);
// Radius of the arc of chord c and half-angle a.
double rRadius_1Chord2ChordAngle(double c, double a);
// The half-angle (0 to pi/4) whose segment on chord c has the area F, found by
// a bisection of at most 20 steps. When no step comes within 0.1 percent of F
// the last midpoint is returned and *found (when given) is set false.
double rChordAngle_1Chord2ChordArea(double c, double F, bool* found = nullptr);
// Area of the segment on the diagonal of a w by d rectangle.
double rChordArea_1Width2Depth(double w, double d);
// Distance from the apex, along the equal sides s of an isosceles triangle of
// base b, of the tangent points of the arc that rounds the apex so that the
// triangle keeps the area F.
double rIsoSide_1Area2BigSide3BigBase(double F, double s, double b);
// Quadrilateral O, X, P, Y of the w by h rectangle with P = (c, |d|), plus the
// segment on X P (kind 3, angle f) or on P Y (kind 4, angle e).
double rAreaSlideQ(double w, double h, int k, double c, double d, double e, double f);
// Area between a quarter circle of radius x and the corner of its square.
double rAreaBetweenChordSquare(double x);
// The side whose corner area is F (the inverse of rAreaBetweenChordSquare).
double rSide_1AreaBetweenChordSquare(double F);

// Intersections of two circles of radius r centred at (x1, y1) and (x2, y2).
// count is 0 (apart or coincident: nothing else written), 1 (touching: the
// midpoint of the centres) or 2.
void IntersectTwoSameSizeCircle(double x1, double y1, double x2, double y2, double r, double& xA, double& yA,
                                double& xB, double& yB, int& count);
// The same, writing only the intersection with the greater y.
void IntersectTwoSameCircleHighY(double x1, double y1, double x2, double y2, double r, double& x, double& y,
                                 int& count);
// The same, writing only the intersection with the smaller y.
void IntersectTwoSameCircleLowY(double x1, double y1, double x2, double y2, double r, double& x, double& y,
                                int& count);

// Right-triangle area less the segment on its hypotenuse.
double rAreaRemainingSlideChord(double a, double b, double c, double d);
// Angle of the line through the origin tangent to the circle of radius r that
// touches the vertical x = c at height b; 0 when no bisection step meets the
// 0.1 percent test, in which case *found (when given) is set false.
double rPerfectAngle(double r, double b, double c, bool* found = nullptr);

// Radius of the half disc of area F.
double rHemisphereRadius(double F);
// Length of the half circle of radius r.
double rHemicircleCircumference_Radius(double r);
// Radius of the disc of area F.
double rCircleRadiusFromArea(double F);
// The circle through three points (collinear points give non-finite values).
void circleCircumscribeTriangle(double& centreX, double& centreY, double& radius, double x1, double y1, double x2,
                                double y2, double x3, double y3);

}  // namespace MathMethods
