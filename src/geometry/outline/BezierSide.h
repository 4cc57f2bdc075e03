#pragma once

#include "core/math/PowerCubic.h"

#include <optional>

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
        // A station polygon looks up one height after another: each search
        // walks on from where the last along that coordinate ended.
        std::optional<PowerCubic::Walk>& walk = byHeight ? walkY : walkX;
        if (!walk)
            walk.emplace(curve, byHeight ? PowerCubic::Axis::Y : PowerCubic::Axis::X, true, kTol, 20);
        return walk->parameterAt(target, t);
    }

    // The other coordinate where the one given (y when byHeight, else x)
    // meets the target, by find; where the search runs past its limit, the
    // failure is reported and the answer is no point (-99999).
    double otherAt(double target, bool byHeight, const char* failure) const;

    double y0 = 0;
    PowerCubic curve;

private:
    // The searches along each coordinate, from the first on.
    mutable std::optional<PowerCubic::Walk> walkX;
    mutable std::optional<PowerCubic::Walk> walkY;
};
