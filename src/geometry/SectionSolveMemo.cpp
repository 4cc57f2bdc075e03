#include "geometry/SectionSolveMemo.h"

#include "core/PerThread.h"
#include "core/ToldCounter.h"
#include "geometry/CrossSection.h"
#include "geometry/StationPolygonCache.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <algorithm>
#include <vector>

namespace {

// The too-big bottom, whose note reads the seam half-breadth.
constexpr int kTooBig = 13;
// Stations are 10 mm apart; a station beyond the last slot is not kept.
constexpr int kSlots = 4096;

struct Kept {
    StationPolygonCache::SectionBits before{};
    std::uint64_t seamHalfBreadth = 0;
    CrossSection after;
    // Which of a station's two was kept last.
    bool newer = false;
};

using Slot = std::array<std::optional<Kept>, 2>;

// The slots of this thread, as many as the stations solved so far need.
std::vector<Slot>& ownSolves()
{
    return PerThread<std::vector<Slot>>::mine();
}

thread_local int solves = 0;
// The slots another thread lent to the station this thread works on.
thread_local SectionSolveMemo::Lent* borrowed = nullptr;

std::uint64_t bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// The slots the calling thread lends: its own, with room made for
// `sections`; or, inside a station's work, the slots lent to it as they
// are. Another thread's slots are never resized while its stations read
// them: a section beyond their room is solved and not kept.
std::vector<Slot>& lendable(int sections)
{
    if (borrowed)
        return *static_cast<std::vector<Slot>*>(borrowed->lentSlots);
    std::vector<Slot>& kept = ownSolves();
    const auto room = static_cast<std::size_t>(std::clamp(sections, 0, kSlots));
    if (kept.size() < room)
        kept.resize(room);
    return kept;
}

}  // namespace

SectionSolveMemo::Lent::Lent(int sections)
    : lentSlots(&lendable(sections))
    , first(static_cast<std::vector<Slot>*>(lentSlots)->data())
    , room(static_cast<std::vector<Slot>*>(lentSlots)->size())
{
}

SectionSolveMemo::Lent::~Lent()
{
    if (borrowed)
        borrowed->solves += solves.load();
    else
        ::solves += solves.load();
}

SectionSolveMemo::Borrowed::Borrowed(Lent& lent)
    : previous(std::exchange(borrowed, &lent))
{
}

SectionSolveMemo::Borrowed::~Borrowed()
{
    borrowed = previous;
}

void SectionSolveMemo::take(CrossSection& section, const CrossSection& after)
{
    const double deck = section.rDeckHt;
    const double seam = section.rSeamHt;
    const double seamHalf = section.rSeamHalfWth;
    DesignParts* design = section.design;
    section = after;
    section.rDeckHt = deck;
    section.rSeamHt = seam;
    section.rSeamHalfWth = seamHalf;
    section.design = design;
}

void SectionSolveMemo::solve(CrossSection& section)
{
    const int station = section.iPoint / 10;
    if (station < 0 || station >= kSlots || section.iPoint % 10 != 0) {
        section.SolveFromHexPoints();
        return;
    }
    Slot* slot = nullptr;
    if (borrowed) {
        // Lent slots have room made for every station of the pass; a
        // station beyond it is solved and not kept.
        if (static_cast<std::size_t>(station) >= borrowed->room) {
            ++borrowed->solves;
            section.SolveFromHexPoints();
            return;
        }
        slot = static_cast<Slot*>(borrowed->first) + station;
    } else {
        std::vector<Slot>& kept = ownSolves();
        if (kept.size() <= static_cast<std::size_t>(station))
            kept.resize(static_cast<std::size_t>(station) + 1);
        slot = &kept[static_cast<std::size_t>(station)];
    }
    const StationPolygonCache::SectionBits before = StationPolygonCache::belowWaterBitsOf(section);
    for (const std::optional<Kept>& solved : *slot) {
        if (solved && solved->before == before
            && (solved->after.iTypeBottom != kTooBig || solved->seamHalfBreadth == bits(section.rSeamHalfWth))) {
            take(section, solved->after);
            return;
        }
    }
    const ToldCounter told;
    if (borrowed)
        ++borrowed->solves;
    else
        ++solves;
    section.SolveFromHexPoints();
    if (told.told() > 0)
        return;
    // The older of the two makes room.
    Slot& kept = *slot;
    std::optional<Kept>& room = !kept[0] ? kept[0] : !kept[1] ? kept[1] : kept[0]->newer ? kept[1] : kept[0];
    std::optional<Kept>& other = &room == &kept[0] ? kept[1] : kept[0];
    room = Kept{before, bits(section.rSeamHalfWth), section, true};
    if (other)
        other->newer = false;
}

int SectionSolveMemo::solvesRun()
{
    return solves;
}
