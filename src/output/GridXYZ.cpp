/*
 * Walks the selected stations twice, for the deck and then for the hull, and writes each outline
 * from the centreline outwards at the grid step. Points that fall between grid half-breadths, such
 * as the seam, the waterline and a raised keel's corner, are put in where the walk passes them, so
 * the half-breadths of a section keep rising.
 */
#include "output/GridXYZ.h"

#include "core/general/UnitText.h"
#include "output/GridSamples.h"
#include "output/GridSettings.h"
#include "output/OutputHull.h"
#include "output/OutputSection.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace {

using GeneralMethods::sMm2Cm;

// In mm: a half-breadth this close to a whole millimetre gets no extra point of its own.
constexpr double EndTolerance = 0.01;

}  // namespace

QString GridXYZ::text(const OutputHull& hull, const GridSettings& settings)
{
    QStringList lines;
    const QString& dl = settings.delimiter;
    const int s = settings.gridStep;
    // With a step of 0 the loops below would never advance.
    if (s < 1)
        return QString();
    // A point whose outline has no height is left out.
    auto line = [&](double x, int decimals, double y, int p) {
        if (!OutputSection::hasValue(y))
            return;
        lines << sMm2Cm(x, decimals) + dl + sMm2Cm(y, 2) + dl + sMm2Cm(p, 0);
    };
    for (int p : settings.stations) {
        const OutputSection& sec = hull.section(p);
        const double B = std::floor(sec.rSeamHalfWth);
        for (int x = 0; x <= B; x += s)
            line(x, 1, sec.rChosenDeckY_X(x), p);
        // A seam at 253.4 mm with a step of 10 has grid points up to 250, then this one at 253.4.
        if (std::fabs(sec.rSeamHalfWth - B) > EndTolerance)
            line(sec.rSeamHalfWth, 2, sec.rChosenSideY_X(sec.rSeamHalfWth), p);
    }
    for (int p : settings.stations) {
        const OutputSection& sec = hull.section(p);
        const double W = std::floor(sec.rWatHalfWth);
        const double B = std::floor(sec.rSeamHalfWth);
        // Where the keel stands above the water its flat ends at its corner,
        // as in the print file and the DXF, written where the walk passes it.
        const std::optional<double> corner = GridSamples::keelCorner(sec, s);
        bool cornerDue = corner.has_value();
        const double cornerX = corner.value_or(0.0);
        // Writes the corner once, ahead of the first x beyond it: with a step of 10, a corner at
        // 23.45 goes between 20 and 30.
        auto cornerBefore = [&](double x) {
            if (cornerDue && cornerX < x) {
                line(cornerX, 2, -sec.rDraft, p);
                cornerDue = false;
            }
        };
        // Shared by both loops, so the side carries on where the underwater part stopped: with W
        // at 187 and a step of 10 the first loop ends after 180 and the second starts at 190.
        int x = 0;
        for (; x <= W; x += s) {
            cornerBefore(x);
            line(x, 1, sec.rHullY_X(x), p);
        }
        if (std::fabs(sec.rWatHalfWth - W) > EndTolerance && sec.rDraft > 0)
            line(sec.rWatHalfWth, 2, sec.rHullY_X(sec.rWatHalfWth), p);
        for (; x <= B; x += s) {
            cornerBefore(x);
            line(x, 1, sec.rChosenSideY_X(x), p);
        }
        // A corner beyond the last grid half-breadth is still due here.
        cornerBefore(sec.rSeamHalfWth);
    }
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
