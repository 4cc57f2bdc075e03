/*
 * Turns a hull's metric figures into the fourteen table values and then into the integers that are
 * stored. compute may leave a value that is not finite, and thousandths turns such a value into 0.
 */
#include "analysis/KaperDesignValues.h"

#include "core/RealToInt.h"

#include <cmath>

namespace {

constexpr double kFeetPerMm = 0.00328084;
constexpr double kSquareFeetPerSquareCm = 0.001076391041670972;

}  // namespace

KaperDesignValues::Values KaperDesignValues::compute(const HullFigures& f, int effectiveWaterlineMm)
{
    Values v{};
    v[LWL] = (f.leave - f.enter) * kFeetPerMm;
    v[EWL] = effectiveWaterlineMm * kFeetPerMm;
    v[WetSur] = f.wettedSurface * kSquareFeetPerSquareCm;
    v[Disp] = f.displacement * 0.001 * 2.204623 * 1.024;
    v[BWL] = f.waterlineMaxWidth * kFeetPerMm;
    v[Cp] = f.prismatic;
    // The casts keep the fraction: enter 100, leave 5100 and a centre at 2700 give 2600 / 5000 =
    // 0.52.
    v[LCB] = static_cast<double>(f.centerBuoy - f.enter) / static_cast<double>(f.leave - f.enter);
    v[AngB] = f.halfAngleEntry.toDouble();
    v[AngS] = f.halfAngleExit.toDouble();
    v[LOA] = f.length * kFeetPerMm;
    v[Draft] = f.maxDraft * kFeetPerMm;
    v[BOA] = f.seamMaxWidth * kFeetPerMm;
    const double section = static_cast<double>(f.waterlineMaxWidth) * f.maxDraft;
    if (section != 0.0) {
        v[Cx] = f.maxArea / section;
        v[Cb] = v[Cx] * f.prismatic;
    }
    return v;
}

std::array<int, KaperDesignValues::CellCount> KaperDesignValues::thousandths(const Values& values)
{
    std::array<int, CellCount> cells{};
    for (int i = 0; i < CellCount; ++i) {
        // Rounding comes before the range check, so the number tested is the number cast; 0.5236
        // becomes 523.6, then 524.
        const double rounded = std::round(values[i] * 1000.0);
        cells[i] = RealToInt::convertible(rounded) ? static_cast<int>(rounded) : 0;
    }
    return cells;
}
