#pragma once

// One cross section as the output files read it: its figures and its outline
// functions, in the section's coordinates (x the half-breadth from the
// centreline, y the height above the waterline, negative below it, mm). An
// outline without a value at the argument answers -99999.
class OutputSection {
public:
    static constexpr double noValue = -99999;
    // Whether an outline answer is a value and not the marker: only values
    // enter arithmetic or a file.
    static bool hasValue(double v) { return v != noValue; }
    static bool hasPoint(double x, double y) { return hasValue(x) && hasValue(y); }

    virtual ~OutputSection() = default;

    // Deck height on the centreline, seam height, keel depth below the
    // waterline (positive downward), seam and waterline half-breadths and the
    // half-width of the flat keel (0 or less without one; where the keel
    // stands above the water, its width out of the water).
    double rDeckHt = 0.0;
    double rSeamHt = 0.0;
    double rDraft = 0.0;
    double rSeamHalfWth = 0.0;
    double rWatHalfWth = 0.0;
    double rMinHalfKeel = 0.0;

    // The chosen deck: height at a half-breadth and half-breadth at a height.
    virtual double rChosenDeckY_X(double x) const = 0;
    virtual double rChosenDeckX_Y(double y) const = 0;
    // The hull below the seam: the underwater outline, then the chosen side.
    virtual double rChosenSideHullY_X(double x) const = 0;
    virtual double rChosenSideHullX_Y(double y) const = 0;
    // The chosen side alone and the underwater outline alone.
    virtual double rChosenSideY_X(double x) const = 0;
    virtual double rHullY_X(double x) const = 0;
};
