#pragma once

#include <QVector>

#include <optional>

class OutputSection;
struct GridSettings;

// The grid samples of a section's deck or hull that the XY-pairs and
// Y-in-X-columns files write: the grid half-breadths 0, step, 2 step ... out
// to the seam half-breadth (less the skin when it is on) and the height at
// each, read off the outline or off its skin polygon (the hull's skin no
// higher than the seam). Inside the keel flat of
// a section whose keel stands above the water the hull takes the keel height
// where its outline has none. A half-breadth where the outline has no value
// keeps its place without a height; each file says how it leaves that sample
// out.
class GridSamples {
public:
    struct Sample {
        double x = 0;
        std::optional<double> y;
        // Decimals of the half-breadth in cm: a grid half-breadth is a whole
        // millimetre, the keel corner is written to the hundredth.
        int decimals = 1;
    };
    static QVector<Sample> of(const OutputSection& section, bool deck, const GridSettings& settings);
    // The same with the keel corner where the keel stands above the water
    // (hull rows without the skin): the flat ends there as the print file and
    // the DXF end it, most often between two grid half-breadths.
    static QVector<Sample> withKeelCorner(const OutputSection& section, bool deck, const GridSettings& settings);
    // The half-breadth of that corner: the outer end of the keel flat of a
    // section whose keel stands above the water, inside the seam. None
    // without such a flat, or where the corner lies on a grid half-breadth
    // or less than half the hundredth of a centimetre the files write beyond
    // it: that sample stands at the keel's height already.
    static std::optional<double> keelCorner(const OutputSection& section, int gridStep);
};
