#pragma once

#include "core/math/PowerCubic.h"

class CrossSection;

// The Bezier side of a solved section: one cubic from the side start point to
// the seam point. The side leaves its start point in the direction the solved
// hull meets the waterline and arrives at the seam running straight up. Along
// the raised ends, where the keel stands above the water, the control fraction
// eases down to 0.1 as the keel climbs to the lower end seam height, so the
// side flattens towards the stems.
struct BezierSide {
    // Heights and half-breadths this close to the one sought count as met,
    // mm.
    static constexpr double kTol = 0.01;

    explicit BezierSide(const CrossSection& s);

    double x(double t) const { return curve.x(t); }
    double y(double t) const { return curve.y(t); }

    // The parameter whose coordinate (y when byHeight, else x) lies within
    // the tolerance of the target, taking that coordinate to rise with t;
    // false once the search has run past its limit.
    bool find(double target, bool byHeight, double& t) const
    {
        // A station polygon looks up one height after another: the search
        // starts where the last along that coordinate ended.
        double& near = byHeight ? nearY : nearX;
        const bool found =
            curve.parameterNear(byHeight ? PowerCubic::Axis::Y : PowerCubic::Axis::X, target, true, kTol, 20, near, t);
        near = t;
        return found;
    }

    double y0 = 0;
    PowerCubic curve;

private:
    // Where the last search along each coordinate ended; none before the
    // first.
    mutable double nearX = -1;
    mutable double nearY = -1;
};
