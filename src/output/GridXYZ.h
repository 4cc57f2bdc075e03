#pragma once

#include <QString>

class OutputHull;
struct GridSettings;

// The XYZ grid file: one point a line (half-breadth, height, station, cm),
// the deck points of every selected section first, then their hull points;
// no header. Always the outer design surface.
class GridXYZ {
public:
    static constexpr const char* prefix = "XYZ_";
    static QString text(const OutputHull& hull, const GridSettings& settings);
};
