#pragma once

#include "core/DesignStoreIndex.h"
#include "geometry/outline/BezierSide.h"
#include "geometry/outline/HullShape.h"
#include "geometry/outline/StraightSide.h"
#include "geometry/outline/TwoCurveSide.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class CrossSection;

// While it lives, the outline of one solved section is read at many points
// from what is built once: its hull shape, its side (Bezier, straight or of
// two curves) and the design store values the outline reads, each on first
// use. A station polygon reads the outline every 5 mm of height, and
// building these again at every height was most of its work. Neither the
// section nor its design may change while it is held. Each thread holds its
// own sections; a section held twice is read from the innermost hold.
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

    // What `read` makes of the section's hull shape or side: a held
    // section's, built on first use, or else one built for this read alone.
    // Nothing is made for a held section: a read at every height of a
    // station polygon costs no more than the read itself.
    template <typename Read>
    static auto withHullShape(const CrossSection& s, Read read)
    {
        return with(of(s), &HeldOutline::hull, s, read);
    }
    template <typename Read>
    static auto withBezierSide(const CrossSection& s, Read read)
    {
        return with(of(s), &HeldOutline::side, s, read);
    }
    template <typename Read>
    static auto withStraightSide(const CrossSection& s, Read read)
    {
        return with(of(s), &HeldOutline::straight, s, read);
    }
    // The two-curve side of a tangent factor: a held section keeps the one
    // of the factor asked last.
    template <typename Read>
    static auto withTwoCurveSide(const CrossSection& s, double tangentFactor, Read read)
    {
        if (HeldOutline* held = of(s)) {
            std::optional<TwoCurveSide>& side = held->twoCurve;
            const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
            if (!side || bits(side->tangentFactor) != bits(tangentFactor))
                side.emplace(s, tangentFactor);
            return read(*side);
        }
        const TwoCurveSide own(s, tangentFactor);
        return read(own);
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

    // What `read` makes of the held shape, built on first use, or of one
    // built for this read alone.
    template <typename Shape, typename Read>
    static auto with(HeldOutline* held, std::optional<Shape> HeldOutline::*kept, const CrossSection& s, Read& read)
    {
        if (held) {
            std::optional<Shape>& shape = held->*kept;
            if (!shape)
                shape.emplace(s);
            return read(*shape);
        }
        const Shape own(s);
        return read(own);
    }

    // The thread's innermost hold; each hold keeps the one around it.
    // Constant-initialised, so that a read in another file goes to it
    // directly.
    static inline constinit thread_local HeldOutline* innermost = nullptr;

    const CrossSection& section;
    HeldOutline* outer;
    std::array<std::optional<int>, DesignStore::iLastParameter + 1> store;
    std::optional<HullShape> hull;
    std::optional<BezierSide> side;
    std::optional<StraightSide> straight;
    std::optional<TwoCurveSide> twoCurve;
};
