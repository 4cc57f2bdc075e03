#pragma once

#include "geometry/CrossSection.h"

#include <cmath>

// Sections of simple shape whose outline functions are known in closed form,
// for checking the polygons built from them.

// A rectangle: flat keel and upright sides at the half-breadth, the seam at
// the top and a flat deck.
class BoxSection : public CrossSection {
public:
    BoxSection(double halfBreadth, double draft, double top)
    {
        rMinHalfKeel = halfBreadth;
        rDraft = draft;
        rSeamHt = top;
        rSeamHalfWth = halfBreadth;
        rDeckHt = top;
    }
    double rChosenSideHullX_Y(double) const override { return rSeamHalfWth; }
    double rChosenDeckX_Y(double) const override { return 0.0; }
};

// A circle about the design waterline: a semicircular hull below, the seam
// at the waterline and a semicircular deck of the same radius above.
class CircleSection : public CrossSection {
public:
    explicit CircleSection(double radius)
    {
        rDraft = radius;
        rSeamHt = 0.0;
        rSeamHalfWth = radius;
        rDeckHt = radius;
    }
    double rChosenSideHullX_Y(double y) const override { return halfChord(y); }
    double rChosenDeckX_Y(double y) const override { return halfChord(y); }

private:
    double halfChord(double y) const { return std::sqrt(std::max(0.0, rDraft * rDraft - y * y)); }
};

// Any keel, seam and deck heights, with sides at a fixed half-breadth and a
// deck half as wide: for checking where the vertices fall.
class HeightsSection : public CrossSection {
public:
    HeightsSection(double draft, double seamHeight, double deckHeight, double flatKeel = 0.0)
    {
        rDraft = draft;
        rSeamHt = seamHeight;
        rDeckHt = deckHeight;
        rSeamHalfWth = 250.0;
        rMinHalfKeel = flatKeel;
    }
    double rChosenSideHullX_Y(double) const override { return 200.0; }
    double rChosenDeckX_Y(double) const override { return 100.0; }
};
