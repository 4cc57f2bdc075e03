#pragma once

#include <QVector>

#include <optional>

class OutputSection;
struct GridSettings;

// The grid samples of a section's deck or hull that the XY-pairs and
// Y-in-X-columns files write: the grid half-breadths 0, step, 2 step ... out
// to the seam half-breadth (less the skin when it is on) and the height at
// each, read off the outline or off its skin polygon. Inside the keel flat of
// a section whose keel stands above the water the hull takes the keel height
// where its outline has none. A half-breadth where the outline has no value
// keeps its place without a height; each file says how it leaves that sample
// out.
class GridSamples {
public:
    struct Sample {
        int x = 0;
        std::optional<double> y;
    };
    static QVector<Sample> of(const OutputSection& section, bool deck, const GridSettings& settings);
};
