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

    // Whether the half-width x lies on the flat out of the water (flatHalf
    // wide) of a section whose keel stands keelHeight above the water. The
    // files draw the keel's height there, wherever the section's own side
    // stands: where the flat out of the water is wider than the keel end
    // width, that side has already left its keel corner and risen.
    static bool isOnFlat(double x, double flatHalf, double keelHeight);

    // Whether a side's height y at the half-width x is the section's own keel
    // flat showing beyond the flat out of the water (flatHalf wide). A raised
    // section's side starts at its keel corner, the keel end width out, and
    // answers the keel's own height across its keel flat (the straight side)
    // or at its corner (the hollow and sponson sides). Where the flat out of
    // the water is narrower, such an answer is no point of the hull: left in,
    // it would draw the flat as wide as the keel end width again.
    static bool isSectionFlatBeyond(double x, double y, double flatHalf, double keelHeight);
};
