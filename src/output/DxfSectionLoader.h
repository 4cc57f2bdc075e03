#pragma once

class DXF;
class Kayak;

// Hands the design's cross sections at the mesh's bulkheads to the mesh: 200
// height samples of the deck, side and underwater outline of every bulkhead,
// taken at the half-widths the mesh's refinement reads them at. A bulkhead
// off the 10 mm grid blends its two neighbouring sections.
class DxfSectionLoader {
public:
    // A sample outside the outline takes the nearest sample of its part that
    // has a value, so no missing value ever becomes a vertex. Where the keel
    // of a design with a keel end width stands above the water, the side's
    // samples between the keel corner and the side's own outline run
    // straight from the corner instead, so the keel flat ends at the corner.
    // Failures are thrown.
    static void FillXS_Arrays(DXF& mesh, Kayak& design);
};
