#pragma once

#include "core/DesignStoreIndex.h"
#include "geometry/outline/BezierSide.h"
#include "geometry/outline/HullShape.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

class CrossSection;

// While it lives, the outline of one solved section is read at many points
// from what is built once: its hull shape, its Bezier side and the design
// store values the outline reads, each on first use. A station polygon reads
// the outline every 5 mm of height, and building these again at every height
// was most of its work. Neither the section nor its design may change while
// it is held. Each thread holds its own sections; a section held twice is
// read from the innermost hold.
class HeldOutline {
public:
    explicit HeldOutline(const CrossSection& section);
    ~HeldOutline();
    HeldOutline(const HeldOutline&) = delete;
    HeldOutline& operator=(const HeldOutline&) = delete;

    // A design store value of the section, as `read` reads it from the
    // design; a held section reads each value once. A read that fails is
    // not kept.
    template <typename Read>
    static int storeValue(const CrossSection& s, int index, Read read)
    {
        HeldOutline* held = of(s);
        if (!held || index < 0 || index > DesignStore::iLastParameter)
            return read();
        std::optional<int>& kept = held->store[static_cast<std::size_t>(index)];
        if (!kept)
            kept = read();
        return *kept;
    }

    // The design store values read through the hold so far, each with its
    // row, rows ascending, in place of what `read` held.
    void valuesRead(std::vector<std::pair<int, int>>& read) const;

    // The section's hull shape and Bezier side: a held section's, built on
    // first use, or else one built into `own`.
    static const HullShape& hullShape(const CrossSection& s, std::optional<HullShape>& own)
    {
        return built(of(s), &HeldOutline::hull, s, own);
    }
    static const BezierSide& bezierSide(const CrossSection& s, std::optional<BezierSide>& own)
    {
        return built(of(s), &HeldOutline::side, s, own);
    }

private:
    // The innermost hold of the section on this thread, or nullptr. Inline
    // for the usual answer: the thread's innermost hold, or none.
    static HeldOutline* of(const CrossSection& s)
    {
        HeldOutline* held = innermost;
        return !held || &held->section == &s ? held : outerHoldOf(s);
    }
    static HeldOutline* outerHoldOf(const CrossSection& s);

    // The held shape, built on first use, or one built into `own`.
    template <typename Shape>
    static const Shape& built(HeldOutline* held, std::optional<Shape> HeldOutline::*kept, const CrossSection& s,
                              std::optional<Shape>& own)
    {
        std::optional<Shape>& shape = held ? held->*kept : own;
        if (!shape)
            shape.emplace(s);
        return *shape;
    }

    // The thread's innermost hold; each hold keeps the one around it.
    static thread_local HeldOutline* innermost;

    const CrossSection& section;
    HeldOutline* outer;
    std::array<std::optional<int>, DesignStore::iLastParameter + 1> store;
    std::optional<HullShape> hull;
    std::optional<BezierSide> side;
};
