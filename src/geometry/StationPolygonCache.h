#pragma once

#include "geometry/PolyXS.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

class CrossSection;

// The station polygons built last, each kept with what its build read: every
// number and mark of its solved section (not its solver's note, which no
// outline reads) and the design store values its outline read. A polygon is
// built from nothing else, so while those are as they were, a build of the
// station gives the kept polygon bit for bit and is not run again. The key
// holds the values themselves, compared bit for bit: no one has to tell it
// what changed. A build that failed or told anything (a
// message, a question, a beep) is not kept, so that a build of it again
// tells the same.
//
// A section that differs from the kept one only above the waterline (its
// deck height, seam height or seam half-breadth, the seam above the
// waterline in both), where the outline read the design store values it
// holds now, takes the kept polygon's rows below the waterline and the walk's
// sums there: an edit of the seam or the deck leaves the hull under the water
// as it was, and the walk up it would give those rows again bit for bit.
//
// A pass takes its polygons from the cache and gives them back once it has
// read them (keep), so that no polygon is copied: a station whose polygon is
// out in a pass, or was not given back, is built anew. Column 3 of a polygon
// given back holds what the pass wrote into it (CalcVertexToZeroPolyWaterline,
// which PolyKayak::BuildFor runs over every row of every polygon before
// anything reads that column), not the 0 a build writes.
class StationPolygonCache {
public:
    // Room for stations 0 to count - 1, so that a pass spread over threads
    // builds them at once, each station on one thread and touching only
    // what it keeps of that station.
    void makeRoom(int count);
    // Station i's polygon (i from 0) from its solved section: the kept one,
    // or built anew (PolyXS::build, whose failure passes on).
    void build(PolyXS& polygon, int i, const CrossSection& section);
    // Takes back the polygons of a pass whose stations it built (their index
    // in the list), to keep those whose build told nothing; the pass is left
    // with none.
    void keep(std::vector<PolyXS>& polygons);
    // How many builds ran so far, for want of a kept polygon; how many of
    // them took the rows below the waterline from the kept one.
    int builds() const { return built.load(); }
    int buildsOnKeptUnderwater() const { return builtOnUnderwater.load(); }

    // Every number and mark of a section, as the bits of its value.
    using SectionBits = std::array<std::uint64_t, 34>;
    static SectionBits bitsOf(const CrossSection& section);
    // The bits of the section with its deck height, seam height and seam
    // half-breadth left out (as 0).
    static SectionBits belowWaterBitsOf(const CrossSection& section);

private:
    // A station's last build: its polygon held here, out in a pass (the key
    // holds for it once given back), or none to keep.
    enum class Polygon : unsigned char { None, Held, Out };
    struct Kept {
        SectionBits section{};
        std::vector<std::pair<int, int>> valuesRead;
        // The section's bits with those above the waterline left out, and
        // what the build's walk left below the waterline.
        SectionBits belowWater{};
        PolyXS::Underwater underwater;
    };
    // The stations all three lists have room for.
    std::size_t room() const;
    static bool stillHolds(const Kept& kept, const CrossSection& section);
    static bool valuesStillRead(const Kept& kept, const CrossSection& section);

    // By station: what its build read, whether its polygon is held, out or
    // none, and the polygon held. Only a station's own build writes its
    // Kept: a pass given back writes no more than the marks and swaps the
    // polygons in whole where it can, so that what each thread's builds
    // wrote stays in that thread's cache for its next builds.
    std::vector<Kept> kept;
    std::vector<Polygon> polygonAt;
    std::vector<PolyXS> held;
    // Counted by the stations of a pass from the threads they run on.
    std::atomic<int> built{0};
    std::atomic<int> builtOnUnderwater{0};
};
