#include "geometry/StationPolygonCache.h"

#include "core/ToldCounter.h"
#include "core/PerThread.h"
#include "geometry/CrossSection.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// A value of the section as its bits: a number bit for bit, a mark as it
// stands.
template <class Field>
std::uint64_t bits(const Field& v)
{
    if constexpr (std::is_floating_point_v<Field>)
        return std::bit_cast<std::uint64_t>(v);
    else
        return static_cast<std::uint64_t>(v);
}

template <class... Fields>
std::array<std::uint64_t, sizeof...(Fields)> keyOf(const Fields&... fields)
{
    return {bits(fields)...};
}

// The storage a build on this thread let go of, lent to the next: the rows
// of the kept polygon a build stood on, and the lists of values read, so
// that a pass over the stations allocates next to nothing and writes into
// memory this thread's core has just touched.
struct Spare {
    std::optional<Sing4Array> rows;
    std::vector<std::pair<int, int>> readBefore;
    std::vector<std::pair<int, int>> merged;
};

Spare& spareOfThisThread()
{
    return PerThread<Spare>::mine();
}

}  // namespace

StationPolygonCache::SectionBits StationPolygonCache::bitsOf(const CrossSection& s)
{
    // Every field of the section, named in the order it declares them: a
    // field added to the section and not named here does not compile, and
    // the key is the names passed below, as many as SectionBits holds. A
    // polygon built from a value the key did not hold would be kept when
    // that value changed.
    const auto& [rDeckHt, rSeamHt, rDraft, rSeamHalfWth, rWatHalfWth, iTypeIntersection, Y_ip, X_sp, Y_sp,
                 rQuadChord, rQuadAngle, rQuadArea, rQuadDiaArcArea, rQuadIsoArcArea, rIsoAngle, rQuadNearCorner,
                 rArea, iTypeBottom, iPoint, rMinHalfKeel, rMaxKeelAng, rMaxWatAng, rActualWatAng, rWetSurOneSec,
                 X_ip, rQuadFarCorner, xFirst, yFirst, xCenter, yCenter, rRadius, angStart, angEnd, fUnsettled,
                 sSolveNote, design] = s;
    // Not in the key: the solver's note, which no outline reads, and the
    // design the section reads its values from, whose values the outline
    // read are kept beside the key.
    return keyOf(rDeckHt, rSeamHt, rDraft, rSeamHalfWth, rWatHalfWth, iTypeIntersection, Y_ip, X_sp, Y_sp,
                 rQuadChord, rQuadAngle, rQuadArea, rQuadDiaArcArea, rQuadIsoArcArea, rIsoAngle, rQuadNearCorner,
                 rArea, iTypeBottom, iPoint, rMinHalfKeel, rMaxKeelAng, rMaxWatAng, rActualWatAng, rWetSurOneSec,
                 X_ip, rQuadFarCorner, xFirst, yFirst, xCenter, yCenter, rRadius, angStart, angEnd, fUnsettled);
}

bool StationPolygonCache::stillHolds(const Kept& kept, const CrossSection& section)
{
    return kept.section == bitsOf(section) && valuesStillRead(kept, section);
}

StationPolygonCache::SectionBits StationPolygonCache::belowWaterBitsOf(const CrossSection& section)
{
    CrossSection below = section;
    below.rDeckHt = 0.0;
    below.rSeamHt = 0.0;
    below.rSeamHalfWth = 0.0;
    return bitsOf(below);
}

bool StationPolygonCache::valuesStillRead(const Kept& kept, const CrossSection& section)
{
    try {
        return std::all_of(kept.valuesRead.begin(), kept.valuesRead.end(), [&](const std::pair<int, int>& read) {
            return section.storeValue(read.first) == read.second;
        });
    } catch (const std::exception&) {
        // A value the design no longer holds: the build itself meets it.
        return false;
    }
}

std::size_t StationPolygonCache::room() const
{
    return std::min({kept.size(), polygonAt.size(), held.size()});
}

void StationPolygonCache::makeRoom(int count)
{
    // Each grown on its own: one that the machine had no memory to grow
    // stays shorter than the others, and the next pass grows it.
    const auto wanted = static_cast<std::size_t>(std::max(count, 0));
    if (kept.size() < wanted)
        kept.resize(wanted);
    if (polygonAt.size() < wanted)
        polygonAt.resize(wanted, Polygon::None);
    if (held.size() < wanted)
        held.resize(wanted);
}

void StationPolygonCache::build(PolyXS& polygon, int i, const CrossSection& section)
{
    const auto at = static_cast<std::size_t>(i);
    if (room() <= at)
        makeRoom(i + 1);
    Kept& station = kept[at];
    Polygon& mark = polygonAt[at];
    PolyXS& heldHere = held[at];
    if (mark == Polygon::Held && stillHolds(station, section)) {
        polygon = std::move(heldHere);
        mark = Polygon::Out;
        return;
    }
    // The walk's record of the kept polygon goes in, this build's comes out.
    const SectionBits belowWater = belowWaterBitsOf(section);
    const bool underwaterHolds = mark == Polygon::Held && station.underwater.rows > 0 &&
                                 station.belowWater == belowWater && valuesStillRead(station, section);
    Spare& spare = spareOfThisThread();
    PolyXS below;
    std::vector<std::pair<int, int>>& readBefore = spare.readBefore;
    readBefore.clear();
    if (underwaterHolds) {
        below = std::move(heldHere);
        readBefore.swap(station.valuesRead);
        ++builtOnUnderwater;
    } else if (mark == Polygon::Held && !polygon.rFlat) {
        // The stale polygon lends the build its rows' storage.
        polygon.rFlat = std::move(heldHere.rFlat);
    }
    if (!polygon.rFlat && spare.rows) {
        polygon.rFlat = std::move(spare.rows);
        spare.rows.reset();
    }
    // The rows stood on are the next build's storage, whatever this one
    // comes to.
    struct LetGo {
        PolyXS& below;
        Spare& spare;
        ~LetGo()
        {
            if (below.rFlat && !spare.rows)
                spare.rows = std::move(below.rFlat);
        }
    } letGo{below, spare};
    mark = Polygon::None;
    const ToldCounter told;
    ++built;
    polygon.build(i, section, &station.valuesRead, &station.underwater, underwaterHolds ? &below : nullptr);
    if (told.told() > 0)
        return;
    // The values the walk below the waterline read hold still: the next
    // build compares them too.
    if (underwaterHolds) {
        std::vector<std::pair<int, int>>& read = spare.merged;
        read.clear();
        std::set_union(readBefore.begin(), readBefore.end(), station.valuesRead.begin(), station.valuesRead.end(),
                       std::back_inserter(read), [](const auto& a, const auto& b) { return a.first < b.first; });
        station.valuesRead.swap(read);
    }
    station.section = bitsOf(section);
    station.belowWater = belowWater;
    mark = Polygon::Out;
}

void StationPolygonCache::keep(std::vector<PolyXS>& polygons)
{
    // The polygons are taken in whole, the pass given the held ones in
    // their place, where the pass built every station the cache has room
    // for and none still holds a polygon of an earlier pass; else each
    // station takes its own.
    const std::size_t stations = std::min(polygons.size(), room());
    const bool whole = polygons.size() == held.size() &&
                       std::none_of(polygonAt.begin(), polygonAt.end(), [](Polygon p) { return p == Polygon::Held; });
    if (whole)
        held.swap(polygons);
    for (std::size_t at = 0; at < polygonAt.size(); ++at) {
        Polygon& mark = polygonAt[at];
        if (mark != Polygon::Out)
            continue;
        if (at < stations) {
            if (!whole)
                held[at] = std::move(polygons[at]);
            mark = Polygon::Held;
        } else {
            mark = Polygon::None;
        }
    }
    polygons.clear();
}
