#pragma once

class DXF;
class Kayak;

// Hands the design's cross sections at the mesh's bulkheads to the mesh: 200
// height samples of the deck, side and underwater outline of every bulkhead,
// taken at the half-widths the mesh's refinement reads them at. A bulkhead
// off the 10 mm grid blends its two neighbouring sections.
class DxfSectionLoader {
public:
    // False after showing why, when an outline part has no sample at all; a
    // sample outside the outline takes the nearest sample of its part that
    // has a value. Other failures are thrown.
    static bool FillXS_Arrays(DXF& mesh, Kayak& design);
};
