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
    // has a value, so no missing value ever becomes a vertex. Failures are
    // thrown.
    static void FillXS_Arrays(DXF& mesh, Kayak& design);
};
