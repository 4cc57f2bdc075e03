#pragma once

#include "core/math/Angles.h"

class CrossSection;

// From the lower end point P0 (the waterline point, or the keel's outer
// corner where the keel stands above the water) to the seam point S = (B, H).
// The flank angle a is the direction from P0 that touches the seam arc of the
// full fairing radius. When the hull's water angle w matches it the side is
// that flank and the seam arc; otherwise a bend arc at P0 turns w into the
// flank's direction: flatter (reverse curve, its centre below P0) when the
// flank is flatter than the hull, steeper (same-turn curve, its centre above
// P0) when it is steeper.
struct StraightSide {
    enum class Kind { Flank, Reverse, SameTurn };

    Kind kind = Kind::Flank;
    double x0 = 0, y0 = 0, B = 0, H = 0, w = 0;
    // Seam arc: radius R about (cx, H), from angle seamFrom at T2 up to 2π at
    // the seam point.
    double R = 0, cx = 0, seamFrom = Angles::kTwoPi;
    // Bend arc: radius r about (c1x, c1y), sampled from bendFrom to bendTo.
    double r = 0, c1x = 0, c1y = 0, bendFrom = 0, bendTo = 0;
    // Tangent points on the bend arc (P0 for the single flank) and the seam arc.
    double t1x = 0, t1y = 0, t2x = 0, t2y = 0;

    // The construction of a solved section: depends on the section and its
    // fairing radius alone, so a held section builds it once.
    explicit StraightSide(const CrossSection& s);

    // Height at a half-breadth strictly inside the side.
    double y_x(double x) const;
    // Half-breadth at a height strictly inside the side.
    double x_y(double y) const;
};
