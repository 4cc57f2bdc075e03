#include "output/GridSamples.h"

#include "output/GridSettings.h"
#include "output/OutputSection.h"
#include "output/SkinPolygon.h"

#include <algorithm>
#include <cmath>

QVector<GridSamples::Sample> GridSamples::of(const OutputSection& s, bool deck, const GridSettings& set)
{
    QVector<Sample> samples;
    if (set.skinOn) {
        const QVector<int> widths = SkinPolygon::gridWidths(s.rSeamHalfWth - set.skin, set.gridStep);
        const QVector<double> heights =
            SkinPolygon::heightsAt(deck ? SkinPolygon::deck(s, set.skin) : SkinPolygon::hull(s, set.skin), widths);
        // The hull's skin row rises no higher than the seam, as its first
        // width and its end do: where the hull lies at the seam's height (the
        // keel flat out of the water across the seam's end width) there is no
        // room for the thickness above it.
        for (int i = 0; i < widths.size(); ++i)
            samples << Sample{static_cast<double>(widths[i]), deck ? heights[i] : std::min(heights[i], s.rSeamHt)};
        return samples;
    }
    // Where the keel stands above the water a side may answer nothing inboard
    // of its keel corner; the keel flat stands there, so the row keeps its
    // centre-line point at the keel.
    const double keelFlat = !deck && s.rDraft < 0 ? std::max(s.rMinHalfKeel, 0.0) : -1.0;
    for (int x : SkinPolygon::gridWidths(s.rSeamHalfWth, set.gridStep)) {
        double y = deck ? s.rChosenDeckY_X(x) : s.rChosenSideHullY_X(x);
        if (!OutputSection::hasValue(y) && x <= keelFlat)
            y = -s.rDraft;
        samples << Sample{static_cast<double>(x), OutputSection::hasValue(y) ? std::optional<double>(y) : std::nullopt};
    }
    return samples;
}

QVector<GridSamples::Sample> GridSamples::withKeelCorner(const OutputSection& s, bool deck, const GridSettings& set)
{
    QVector<Sample> samples = of(s, deck, set);
    const std::optional<double> corner = deck || set.skinOn ? std::nullopt : keelCorner(s, set.gridStep);
    if (!corner)
        return samples;
    const auto beyond = std::find_if(samples.begin(), samples.end(), [&](const Sample& g) { return g.x > *corner; });
    samples.insert(beyond, Sample{*corner, -s.rDraft, 2});
    return samples;
}

std::optional<double> GridSamples::keelCorner(const OutputSection& s, int gridStep)
{
    constexpr double OnTheGrid = 0.05;
    const double corner = s.rMinHalfKeel;
    if (!(s.rDraft < 0 && corner > 0 && corner < s.rSeamHalfWth) || gridStep < 1)
        return std::nullopt;
    if (corner - gridStep * std::floor(corner / gridStep) <= OnTheGrid)
        return std::nullopt;
    return corner;
}
