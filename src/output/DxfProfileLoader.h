#pragma once

class DXF;
class Kayak;

// Hands the design's profile to the DXF mesh: the hull's ends, the first ten
// bulkheads, the deck, seam, keel and waterline at every profile sample, the
// bulkheads' first vertex lists and the profile predicted between them.
// Design stations off the 10 mm grid (and a length that is not a whole
// number of centimetres) snap to the nearest profile sample, so every
// bulkhead stands on one.
class DxfProfileLoader {
public:
    // False after showing "Exception: winOutput FillProfileArrays" when the
    // loading failed; the mesh then holds what was written before.
    static bool FillProfileArrays(DXF& mesh, Kayak& design);
    // The seed position of a design station: the nearest multiple of 10
    // within the profile samples 10 .. lastGrid.
    static int riSnappedStation(int station, int lastGrid);
};
