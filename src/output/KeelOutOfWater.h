#pragma once

// The half-width of the keel flat where the keel stands above the water,
// ahead of the waterline's entry or behind its leave: it narrows linearly
// from the keel end width at the waterline (keel height 0) to the seam's end
// width at the end's seam height, and goes on along that line beyond it. The
// DXF mesh and the print and grid files all draw the raised keel this wide.
class KeelOutOfWater {
public:
    // Half-widths and heights in mm; keelHeight is the keel's height above
    // the waterline. An end whose seam lies at the waterline leaves no height
    // to scale by: the keel keeps its end width.
    static double halfWidth(double keelEndHalf, double seamEndHalf, double seamEndHeight, double keelHeight);
};
