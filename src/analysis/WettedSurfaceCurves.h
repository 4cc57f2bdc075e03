#pragma once

#include <QString>

#include <vector>

class Kayak;

// The wetted girth of every 1-cm station set against the girth of the half
// circle of the same underwater area, the least girth any section of that
// area can have: the curves, their ranges and the read-outs of the
// wetted-surface window. No range is ever empty and no text divides by zero.
class WettedSurfaceCurves {
public:
    // The girth (mm) of the half circle whose area is the given area (mm^2).
    static double rHemisphereCircumference(double area);

    // The girths of the design's solved sections; the half circles and
    // differences of the stations from floor(Enter / 10) to ceil(Leave / 10).
    static WettedSurfaceCurves compute(Kayak& design);

    // The top of the girth graph: 105 % of the largest girth (section 0 not
    // looked at), at least 1 mm.
    double girthGraphTop() const;
    // The top of the difference graph: 105 % of the largest difference, at
    // least 1 mm.
    double differenceGraphTop() const;

    // The hull's wetted surface as a percentage of the half-circle hull's
    // ("###,000.0%"); empty when that total is 0.
    static QString percentOfMinimum(double total, double hemicircleTotal);
    // The largest difference in centimetres with one decimal.
    QString maxDifferenceText() const;

    // The last station, the length in whole centimetres.
    int lastStation = 0;
    int firstWetted = 0;
    int lastWetted = 0;
    // Indexed by station 0..lastStation; half circles and differences are 0
    // outside the wetted stations.
    std::vector<double> girth;
    std::vector<double> halfCircle;
    std::vector<double> difference;
    double maxDifference = 0.0;
};
