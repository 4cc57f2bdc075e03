#pragma once

#include "core/math/PowerCubic.h"

#include <array>
#include <optional>

class CrossSection;
class Dou2Array;

// The two-curve topside shared by the hollow and the sponson sides: a lower
// cubic from the waterline, leaving it along the solved water angle, to a
// third point at half the run and 0.6 of the rise, and an upper cubic from
// there along the same tangent to the seam point, arriving vertically. The
// tangent factor sets how steeply the common tangent rises through the third
// point (0.7 for the hollow side, 0.2 to 0.7 for the sponson side). The
// height and half-breadth functions and both point-list forms of the two
// families read this one construction.
struct TwoCurveSide {
    // One cubic from the waterline or the third point onwards; t runs 0 to 1.
    using Piece = PowerCubic;

    static constexpr double kHollowFactor = 0.7;
    // The sponson's factor from the seam's height over its full breadth.
    static double sponsonFactor(const CrossSection& s);

    TwoCurveSide(const CrossSection& s, double tangentFactor);

    double tangentFactor = 0;

    // Base point, run and rise the construction measures from.
    double xa = 0, ya = 0, dx = 0, dy = 0;
    // Third point, tangent rise over half the run, and the waterline handle.
    double xm = 0, ym = 0, k = 0, handle = 0;
    Piece lower, upper;

    // The side's half-breadth at a height and height at a half-breadth, with
    // the end stations, the exact end and third points and the range tests
    // before any search; -99999 where the side has no point (after a beep
    // when beepOnMiss), a failed search reported under the method's name.
    static double halfBreadthAt(const CrossSection& s, double tangentFactor, double y, const char* method);
    static double heightAt(const CrossSection& s, double tangentFactor, double x, const char* method,
                           bool beepOnMiss);

    // The parameter at which a piece's coordinate (y when byHeight, else x)
    // meets the target, as PowerCubic::parameterAt finds it with the side's
    // tolerance and steps; false once the search has run past its limit. A
    // station polygon looks up one height after another: each search walks
    // on from where the last along that piece and coordinate ended.
    bool find(bool lowerPiece, bool byHeight, double target, double& t) const;

    // The canvas form: 20 points, ten per piece.
    void fillCanvas(Dou2Array& list) const;
    // The list form: every row of the caller's list, half of them (the
    // smaller half) on the lower piece.
    void fillList(Dou2Array& list) const;

private:
    // The searches along each piece and coordinate, from the first on.
    mutable std::array<std::optional<PowerCubic::Walk>, 4> walks;
};
