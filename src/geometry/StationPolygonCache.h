#pragma once

#include "geometry/PolyXS.h"

#include <array>
#include <cstdint>
#include <optional>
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
class StationPolygonCache {
public:
    // Station i's polygon (i from 0) from its solved section: the kept one,
    // or built anew (PolyXS::build, whose failure passes on) and kept.
    void build(PolyXS& polygon, int i, const CrossSection& section);
    // Lets go of every kept polygon.
    void forget() { kept.clear(); }
    // How many builds ran so far, for want of a kept polygon.
    int builds() const { return built; }

    // Every number and mark of a section, as the bits of its value.
    using SectionBits = std::array<std::uint64_t, 34>;
    static SectionBits bitsOf(const CrossSection& section);

private:
    // A station's last build; its polygon is kept only where `holds`. The
    // storage stays for the next build of the station to reuse.
    struct Kept {
        bool holds = false;
        SectionBits section{};
        std::vector<std::pair<int, int>> valuesRead;
        PolyXS polygon;
    };
    static bool stillHolds(const Kept& kept, const CrossSection& section);

    std::vector<std::optional<Kept>> kept;
    int built = 0;
};
