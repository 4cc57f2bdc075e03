#pragma once

#include <QString>

class OutputHull;
struct GridSettings;

// The XY-pairs grid file: for every section of the range a line of
// half-breadths and a line of heights at the same grid samples, first on the
// deck of every section, then on its hull (with the keel corner where the
// keel stands above the water); the bow and stern end rows where the range
// reaches the ends. Every value in centimetres.
class GridXYPairs {
public:
    static constexpr const char* prefix = "XYP_";
    // The whole file, one line each, every line ended by a line feed.
    static QString text(const OutputHull& hull, const GridSettings& settings);
};
