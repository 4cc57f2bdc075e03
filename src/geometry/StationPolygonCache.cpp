#include "geometry/StationPolygonCache.h"

#include "core/ToldCounter.h"
#include "geometry/CrossSection.h"

#include <algorithm>
#include <bit>
#include <exception>

namespace {

std::uint64_t bits(double v)
{
    return std::bit_cast<std::uint64_t>(v);
}

// A field added to the section joins the key: a polygon built from a value
// the key does not hold would be kept when that value changed.
static_assert(sizeof(CrossSection) == 304, "every field of CrossSection belongs in StationPolygonCache::bitsOf");

}  // namespace

StationPolygonCache::SectionBits StationPolygonCache::bitsOf(const CrossSection& s)
{
    return {bits(s.rDeckHt),
            bits(s.rSeamHt),
            bits(s.rDraft),
            bits(s.rSeamHalfWth),
            bits(s.rWatHalfWth),
            static_cast<std::uint64_t>(s.iTypeIntersection),
            bits(s.Y_ip),
            bits(s.X_sp),
            bits(s.Y_sp),
            bits(s.rQuadChord),
            bits(s.rQuadAngle),
            bits(s.rQuadArea),
            bits(s.rQuadDiaArcArea),
            bits(s.rQuadIsoArcArea),
            bits(s.rIsoAngle),
            bits(s.rQuadNearCorner),
            bits(s.rArea),
            static_cast<std::uint64_t>(s.iTypeBottom),
            static_cast<std::uint64_t>(s.iPoint),
            bits(s.rMinHalfKeel),
            bits(s.rMaxKeelAng),
            bits(s.rMaxWatAng),
            bits(s.rActualWatAng),
            bits(s.rWetSurOneSec),
            bits(s.X_ip),
            bits(s.rQuadFarCorner),
            bits(s.xFirst),
            bits(s.yFirst),
            bits(s.xCenter),
            bits(s.yCenter),
            bits(s.rRadius),
            bits(s.angStart),
            bits(s.angEnd),
            static_cast<std::uint64_t>(s.fUnsettled)};
}

bool StationPolygonCache::stillHolds(const Kept& kept, const CrossSection& section)
{
    if (kept.section != bitsOf(section))
        return false;
    try {
        return std::all_of(kept.valuesRead.begin(), kept.valuesRead.end(), [&](const std::pair<int, int>& read) {
            return section.storeValue(read.first) == read.second;
        });
    } catch (const std::exception&) {
        // A value the design no longer holds: the build itself meets it.
        return false;
    }
}

void StationPolygonCache::build(PolyXS& polygon, int i, const CrossSection& section)
{
    const auto at = static_cast<std::size_t>(i);
    if (kept.size() <= at)
        kept.resize(at + 1);
    Kept& station = kept[at];
    if (station.polygon == Polygon::Held && stillHolds(station, section)) {
        polygon = std::move(station.held);
        station.polygon = Polygon::Out;
        return;
    }
    station.polygon = Polygon::None;
    const ToldCounter told;
    ++built;
    polygon.build(i, section, &station.valuesRead);
    if (told.told() > 0)
        return;
    station.section = bitsOf(section);
    station.polygon = Polygon::Out;
}

void StationPolygonCache::keep(std::vector<PolyXS>& polygons)
{
    for (std::size_t at = 0; at < kept.size(); ++at) {
        Kept& station = kept[at];
        if (station.polygon != Polygon::Out)
            continue;
        if (at < polygons.size()) {
            station.held = std::move(polygons[at]);
            station.polygon = Polygon::Held;
        } else {
            station.polygon = Polygon::None;
        }
    }
}
