/*
 * Builds the girth, half-circle and difference curves of a hull by station, and derives graph
 * heights and read-out texts from them. The compute step fills the object once from the design's
 * sections and area curve; the member functions afterwards read those results without changing
 * them.
 */
#include "analysis/WettedSurfaceCurves.h"

#include "core/NumberFormat.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/XsecGroup.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
// A graph's height never shrinks to nothing, whatever the hull.
constexpr double kLeastGraphTop = 1.0;

}  // namespace

double WettedSurfaceCurves::rHemisphereCircumference(double area)
{
    // From area to radius, then half the circumference: 50000 mm^2 gives a radius of about 178.4
    // mm and a girth of about 560.5 mm.
    return std::sqrt(2.0 * area / kPi) * kPi;
}

WettedSurfaceCurves WettedSurfaceCurves::compute(Kayak& design)
{
    using enum WriteReadCore::Index;
    WettedSurfaceCurves c;
    c.lastStation = static_cast<int>(design.storedNow(iLength) * 0.1);
    c.firstWetted = static_cast<int>(std::floor(design.storedNow(iEnter) * 0.1));
    // The upper end is capped at the last station because the curves are indexed with it: Leave
    // 5178 rounds up to 518, but a length of 5178 ends at 517.
    c.lastWetted = std::min(static_cast<int>(std::ceil(design.storedNow(iLeave) * 0.1)), c.lastStation);
    const auto count = static_cast<std::size_t>(c.lastStation + 1);
    c.girth.assign(count, 0.0);
    c.halfCircle.assign(count, 0.0);
    c.difference.assign(count, 0.0);
    const std::vector<CrossSection>& sections = design.XG->axXS;
    // Stations without a section keep a girth of 0.
    for (int k = 0; k <= c.lastStation && k < static_cast<int>(sections.size()); ++k)
        c.girth[k] = sections[k].rWetSurOneSec;
    for (int j = c.firstWetted; j <= c.lastWetted; ++j) {
        // The area is asked for by position in millimetres, hence ten times the station.
        c.halfCircle[j] = rHemisphereCircumference(design.CA->rAreaAtPoint(10 * j));
        c.difference[j] = c.girth[j] - c.halfCircle[j];
        // Starts from 0, so differences below zero do not lower it.
        c.maxDifference = std::max(c.maxDifference, c.difference[j]);
    }
    return c;
}

double WettedSurfaceCurves::girthGraphTop() const
{
    int largest = 0;
    // Girths are cut to whole millimetres before the margin: 812.9 counts as 812 and gives 852.6.
    for (std::size_t k = 1; k < girth.size(); ++k)
        largest = std::max(largest, static_cast<int>(girth[k]));
    return std::max(largest * 1.05, kLeastGraphTop);
}

double WettedSurfaceCurves::differenceGraphTop() const
{
    return std::max(maxDifference * 1.05, kLeastGraphTop);
}

QString WettedSurfaceCurves::percentOfMinimum(double total, double hemicircleTotal)
{
    if (hemicircleTotal == 0.0)
        return QString();
    return NumberFormat::format(total / hemicircleTotal, QStringLiteral("###,000.0%"));
}

QString WettedSurfaceCurves::maxDifferenceText() const
{
    return NumberFormat::format(maxDifference * 0.1, QStringLiteral("###,##0.0"));
}
