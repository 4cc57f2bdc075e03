#pragma once

class DesignParts;

// The section a design window shows at its station, brought up to date while
// the sections are stale. A group not sized to the hull's length (the length
// changed since) gets its sections first, so a station in a lengthened hull
// has a section of its own and a shortened hull keeps none beyond its stern.
class ShownSection {
public:
    static void update(DesignParts& design, int station);
};
