#pragma once

class CrossSection;

// The underwater half outline of a solved section, rebuilt from its bottom
// record: keel flat to the keel corner K, then by bottom type either the keel
// side, a concave arc (1-5, -2 read as -1), the diagonal (6), chords and a
// convex arc (7-11) or two chords through a corner point P (12, 13), and on
// to the waterline point. The height and half-breadth functions and both
// point lists are read from this one description.
struct HullShape {
    enum class Kind { None, KeelOnly, Concave, Diagonal, Convex, Corner, FlatBeyond, Other };

    explicit HullShape(const CrossSection& s);

    Kind kind = Kind::None;
    double d = 0, W = 0, k = 0;
    // Arc ends snapped onto their corner values: lower (towards the keel),
    // upper (towards the waterline).
    double lX = 0, lY = 0, uX = 0, uY = 0;
    double xc = 0, yc = 0, r = 0, a0 = 0, a1 = 0;
    // Corner point of the chord outlines.
    double px = 0, py = 0;

    double y_x(double x) const;
    double x_y(double y) const;
};
