#include "output/GridSamples.h"

#include "output/GridSettings.h"
#include "output/OutputSection.h"
#include "output/SkinPolygon.h"

QVector<GridSamples::Sample> GridSamples::of(const OutputSection& s, bool deck, const GridSettings& set)
{
    QVector<Sample> samples;
    if (set.skinOn) {
        const QVector<int> widths = SkinPolygon::gridWidths(s.rSeamHalfWth - set.skin, set.gridStep);
        const QVector<double> heights =
            SkinPolygon::heightsAt(deck ? SkinPolygon::deck(s, set.skin) : SkinPolygon::hull(s, set.skin), widths);
        for (int i = 0; i < widths.size(); ++i)
            samples << Sample{widths[i], heights[i]};
        return samples;
    }
    for (int x : SkinPolygon::gridWidths(s.rSeamHalfWth, set.gridStep)) {
        const double y = deck ? s.rChosenDeckY_X(x) : s.rChosenSideHullY_X(x);
        samples << Sample{x, OutputSection::hasValue(y) ? std::optional<double>(y) : std::nullopt};
    }
    return samples;
}
