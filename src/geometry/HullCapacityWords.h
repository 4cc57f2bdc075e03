#pragma once

#include <QString>

class PolyKayak;

// Why the station polygons' volume table cannot carry a hull, in words a
// designer can act on, built from what the table computed: how much water
// the hull would hold and where, against the most the table counts, or the
// displacement against what the hull holds up to its deck. Heights are told
// from the keel's lowest point, so none is negative.
class HullCapacityWords {
public:
    // The most water the table counts below any waterline, kg (its volumes
    // are whole mm³ in 32-bit integers: 2,147,483,647 mm³).
    static int greatestKg();
    // The empty text when the table ran to the deck and holds the
    // displacement (kg) below its top; `draft` is the design's draft, mm.
    static QString reason(const PolyKayak& hull, int draft, double displacementKg);
};
