#pragma once

#include "core/math/BezierMath.h"

// One cubic Bezier segment in power form, built once from its end points and
// controls (E1 at t = 0 with its control C1, E2 at t = 1 with C2) and then
// evaluated at any parameter.
struct PowerCubic {
    PowerCubic() = default;
    PowerCubic(double e1x, double e1y, double c1x, double c1y, double c2x, double c2y, double e2x, double e2y);

    double x(double t) const { return MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t(Ax, Bx, Cx, Dx, t); }
    double y(double t) const { return MathMethods::rBezierY_1Ay2By3Cy4Dy5t(Ay, By, Cy, Dy, t); }

    enum class Axis { X, Y };
    // The parameter at which one coordinate meets the target within the
    // tolerance, found by halving 0..1; `rising` tells whether that
    // coordinate grows with t. False, with the last parameter tried in t,
    // when maxSteps halvings were not enough.
    bool parameterAt(Axis axis, double target, bool rising, double tolerance, int maxSteps, double& t) const;
    // parameterAt, its search for the root started at `near` (in 0..1; for
    // instance what a look-up of a target close by returned): the answer is
    // the same, found sooner.
    bool parameterNear(Axis axis, double target, bool rising, double tolerance, int maxSteps, double near,
                       double& t) const;
    // The parameter at which a halving of 0..1 first meets the target
    // within the tolerance, in at most maxSteps halvings (at most 52), where
    // that can be proved without the halvings: the coordinate runs one way
    // all along the segment. False otherwise, t untouched.
    bool provedParameterAt(Axis axis, double target, bool rising, double tolerance, int maxSteps, double near,
                           double& t) const;

    // parameterAt for one target after another along one coordinate, each
    // close to the last (the heights of a station polygon, 5 mm apart): each
    // search starts from the root the last one found, stepped on along the
    // slope there by the change of the target, and what holds for the whole
    // segment is checked once. Every answer is parameterAt's, bit for bit.
    class Walk {
    public:
        Walk(const PowerCubic& curve, Axis axis, bool rising, double tolerance, int maxSteps);
        bool parameterAt(double target, double& t);

    private:
        // The coordinate in power form.
        double A, B, C, D;
        bool rising;
        double tolerance;
        int maxSteps;
        // Whether answers can be proved along this coordinate, and the
        // coefficients' sum of sizes the proof bounds rounding by.
        bool provedAlong = false;
        double sum = 0;
        // The last root found, its target and the change of t for a unit
        // change of the coordinate there; none (-1) before the first or
        // after one at an end.
        double lastRoot = -1, lastTarget = 0, lastStep = 0;
    };

    double Ax = 0, Bx = 0, Cx = 0, Dx = 0;
    double Ay = 0, By = 0, Cy = 0, Dy = 0;
};
