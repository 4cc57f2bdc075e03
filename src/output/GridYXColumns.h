#pragma once

#include <QString>

class OutputHull;
struct GridSettings;

// The Y-in-X-columns grid file: one row per selected section with its
// half-breadths and seam height, then its heights at the fixed grid
// half-breadths that head the columns; a deck block, then a hull block.
// Every value in centimetres.
class GridYXColumns {
public:
    static constexpr const char* prefix = "YXCo_";
    static QString text(const OutputHull& hull, const GridSettings& settings);
};
