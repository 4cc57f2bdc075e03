#pragma once

#include "core/Sing4Array.h"

#include <optional>
#include <utility>
#include <vector>

class CrossSection;

// The polygon of one station: the half outline of its solved cross section
// from the keel on the centreline out and up the hull to the seam, over the
// deck to the deck top on the centreline, with a vertex at every multiple of
// 5 mm of height. Coordinates in mm, x the half-breadth, y the height above
// the design waterline.
//
// Rows of rFlat: 1 x, 2 y, 3 the distance from the centreline point at the
// polygon waterline (0 until CalcVertexToZeroPolyWaterline), 4 the area of the
// whole section (both sides) below the vertex, mm². Heights and areas never
// decrease from row to row.
class PolyXS {
public:
    PolyXS() = default;
    virtual ~PolyXS() = default;
    PolyXS(const PolyXS&) = default;
    PolyXS& operator=(const PolyXS&) = default;
    // A move takes the rows without copying them.
    PolyXS(PolyXS&&) = default;
    PolyXS& operator=(PolyXS&&) = default;

    // Builds the polygon of station i from its solved section. A failure is
    // shown ("Exception: PolyXY CreatePoly") and leaves the rows built so far.
    virtual void CreatePoly(int i, const CrossSection& section);
    // What the walk up the hull below the waterline left when the seam lies
    // above the waterline: the rows it put (the keel point, the end of the
    // keel flat, a vertex every 5 mm up to the waterline) and its running
    // sums. No rows (0) when the seam lies at or below the waterline.
    struct Underwater {
        int rows = 0;
        double circumference = 0.0;
        double moment = 0.0;
        double doubledArea = 0.0;
        double xp = 0.0;
        double yp = 0.0;
    };

    // CreatePoly that passes a failure on (CheckedFailure), for callers that
    // report the failures of a whole pass at once. When given, `valuesRead`
    // receives the design store values the outline read, each with its row,
    // and `underwater` what the walk below the waterline left. With
    // `builtBelow`, a polygon of the station whose section differed at most
    // above the waterline (its deck height, seam height or seam half-breadth,
    // the seam above the waterline in both) and whose outline read the design
    // store values it holds now, the rows below the waterline are taken from
    // it and `underwater` must hold what its walk left: the walk would give
    // them again bit for bit. `valuesRead` then holds only the values read
    // above the waterline.
    void build(int i, const CrossSection& section, std::vector<std::pair<int, int>>* valuesRead = nullptr,
               Underwater* underwater = nullptr, const PolyXS* builtBelow = nullptr);
    // A polygon without rows takes the room build fills for the section, so
    // that build then allocates nothing: fresh polygons built on many
    // threads at once take their rows from the one thread that makes room,
    // not every thread from the few heaps the program's threads share. A
    // polygon with rows, or a section build refuses, is left as it is.
    void makeRoomFor(const CrossSection& section);
    // How many rows build makes for the section.
    static int rowsOf(const CrossSection& section);
    // A developer aid: dumps the vertex rows as "The flat polygon kayak".
    virtual void Disk_iFlat();
    // Column 3 of every row: the distance of the vertex from (0, z).
    virtual void CalcVertexToZeroPolyWaterline(double z);

    // Absent until the first CreatePoly.
    std::optional<Sing4Array> rFlat;
    int iPolyZ = 0;
    int seamElement = 0;
    // Whole section, keel to deck top: cm².
    double area = 0.0;
    // Girth of the whole section, keel to deck top: cm.
    double circumference = 0.0;
    // Height of the centroid of the girth above the design waterline: cm.
    double centerOfGravity = 0.0;

    // The first multiple of 5 mm at least 0.00001 mm above the keel height w.
    static int firstHullHeight(double w);
    // The first multiple of 5 mm above the seam height rounded to whole mm.
    static int firstDeckHeight(double seamHeight);
};
