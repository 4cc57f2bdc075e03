#pragma once

class CrossSection;
class PolarKayak;
class XsecGroup;
class TwoSingleArray;

// The half outline of one 3-D station from a solved cross section, in mm
// (x half-breadth, y height from the waterline): keel on the centreline, the
// keel corner of a flat keel, the hull and topside every 10 mm of height
// below the seam, the seam, the deck every 10 mm above it, the deck on the
// centreline.
class StationOutline {
public:
    struct Rows {
        int water = -1;  // the point at height 0, -1 when the outline has none
        int seam = -1;
    };
    static Rows build(const CrossSection& section, TwoSingleArray& outline);
    // Loads every station of the model, positions 1 to lengthCM - 1 cm from
    // the bow, from the group's section at each position.
    static void fillModel(PolarKayak& model, const XsecGroup& sections, int lengthCM);
};
