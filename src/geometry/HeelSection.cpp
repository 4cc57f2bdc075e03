/*
 * Finds the level waterline at which the hull displaces a test weight, and the height of the
 * centroid of the section areas under it. The work runs on inputs taken from the design at one
 * moment. GetFlatWaterlineForWeight leaves its result in allWaterline, which CentroidY_Flat then
 * reads, so the weight has to be set first; until then the polygons' own waterline applies.
 */
#include "geometry/HeelSection.h"

#include "core/CheckedFailure.h"
#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "core/NumberFormat.h"
#include "geometry/CurveArea.h"
#include "geometry/DesignParts.h"
#include "geometry/Sideview.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

// The design's PolyVorn, SV, CA and PAL must exist, as they are dereferenced unchecked.
HeelSection::Inputs HeelSection::Inputs::fromDesign(const DesignParts& design)
{
    Inputs inputs;
    inputs.polygons = *design.PolyVorn;
    inputs.lengthMM = design.storedNow(DesignStore::iLength);
    inputs.rockMaxDrft = design.storedNow(DesignStore::iRockMaxDrft);
    inputs.highestDeck = design.SV->iHighestDeck;
    inputs.designDisplacementCM3 = design.CA->rDisplacement;
    inputs.colorWater = design.PAL->colorWater;
    return inputs;
}

HeelSection::HeelSection(Inputs inputs)
    : in(std::move(inputs))
{
    // The bound is a last index: a polyNum below -1 is raised to -1, which means no rows.
    const int rows = std::max(in.polygons.polyNum, -1);
    tkCentroidArea.myRedim(rows);
    tkDownUpWL.myRedim(rows);
    allWaterline = in.polygons.polyWaterline;
}

const Sing4Array& HeelSection::stationRows(int station) const
{
    const auto& stations = in.polygons.axPoly;
    if (station < 0 || station >= static_cast<int>(stations.size()) || !stations[std::size_t(station)].rFlat)
        throw CheckedFailure("station " + std::to_string(station) + " has no polygon");
    return *stations[std::size_t(station)].rFlat;
}

std::optional<QString> HeelSection::GetFlatWaterlineForWeight(int testWeightKg)
{
    try {
        totDisplaceAtWtCM3 = double(testWeightKg) * 1000;
        // The design displacement is compared in whole kilograms: 100400 cm³ counts as 100 kg. On
        // a match the polygons' own waterline is used without a search, and the text returned is
        // "0".
        const double designKg = std::round(in.designDisplacementCM3 * 0.001);
        if (double(testWeightKg) == designKg) {
            allWaterline = in.polygons.polyWaterline;
            return QStringLiteral("0");
        }
        const double volume = totDisplaceAtWtCM3 * 1000;
        const TwoIntArray& table = in.polygons.VolWaterlineMM3;
        int lo = 0;
        int hi = 0;
        // The table is searched with an int, so a volume past the 32-bit range, from 2148 kg up,
        // is treated as outside the table instead of being cast.
        const int code = volume > std::numeric_limits<std::int32_t>::max() || volume < 0
                             ? RecordAlgorithms::onlyBelow
                             : table.findUnsorted(2, true, static_cast<int>(volume), lo, hi);
        if (code == RecordAlgorithms::exactMatch) {
            allWaterline = table.get1(lo);
        } else if (code == RecordAlgorithms::bothSides) {
            const double zLo = table.get1(lo);
            const double zHi = table.get1(hi);
            const double vLo = table.get2(lo);
            const double vHi = table.get2(hi);
            // Linear between the two neighbours: heights 100 and 110 at 80 and 90 million mm³ give
            // 105 for 85 kg.
            allWaterline = zLo + (zHi - zLo) * ((volume - vLo) / (vHi - vLo));
        } else {
            // Without a waterline CentroidY_Flat returns 0 instead of using the previous weight's
            // height.
            allWaterline.reset();
            FailureReporter::show(QStringLiteral("Error: winStable/pbGraph/Action"));
            return std::nullopt;
        }
        return NumberFormat::format(*allWaterline * 0.1, QStringLiteral("-###,###.00"));
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable GetFlatWaterlineForWeight"));
        return std::nullopt;
    }
}

// Averages the stations' centroid heights weighted by wetted area: areas 200 and 100 at heights 10
// and 4 give 8.
double HeelSection::CentroidY_Flat() const
{
    try {
        if (!allWaterline)
            return 0.0;
        const double W = *allWaterline;
        double S = 0.0;
        double T = 0.0;
        TwoSingleArray P;
        for (int j = 1; j <= in.polygons.polyNum; ++j) {
            P.myRedim(-1);
            const Sing4Array& R = stationRows(j);
            const int m = R.uBound();
            double area = 0.0;
            double cy = 0.0;
            // An empty station, or one whose first point is not below the waterline, adds nothing.
            if (m >= 0 && R.get2(0) < W) {
                if (W < R.get2(m)) {
                    // Row 0 lies below W and row m above it, so the loop ends by m, and row i - 1
                    // exists with a height different from row i's.
                    int i = 1;
                    while (R.get2(i) < W)
                        ++i;
                    const float dx = R.get1(i) - R.get1(i - 1);
                    const float dy = R.get2(i) - R.get2(i - 1);
                    const double xw = R.get1(i - 1) + double(dx) * (W - R.get2(i - 1)) / dy;
                    for (int r = 0; r < i; ++r)
                        P.append(R.get1(r), R.get2(r));
                    P.append(static_cast<float>(xw), static_cast<float>(W));
                } else {
                    for (int r = 0; r <= m; ++r)
                        P.append(R.get1(r), R.get2(r));
                }
                // Closes the outline along the waterline to x = 0 and back to its first point, as
                // the sum over edges needs.
                P.append(0.0f, static_cast<float>(W));
                P.append(P.get1(0), P.get2(0));
                double A2 = 0.0;
                double M = 0.0;
                // Shoelace sums: A2 is twice the signed area and M six times the area's moment.
                // Points (0,0), (2,0), (2,3) with W = 3 give A2 = 12 and M = 54, so area 6 and
                // height 1.5.
                for (int k = 0; k < P.uBound(); ++k) {
                    const float c = P.get1(k) * P.get2(k + 1) - P.get1(k + 1) * P.get2(k);
                    A2 += c;
                    M += double(c) * double(P.get2(k + 1) + P.get2(k));
                }
                // A sliver whose doubled area rounds to 0 skips the division and keeps cy at 0.
                if (std::round(A2) != 0.0) {
                    area = A2 / 2;
                    cy = M / (6 * area);
                } else {
                    area = A2;
                }
            }
            T += area;
            S += area * cy;
        }
        // No wetted station: no buoyancy to place.
        return T != 0 ? S / T : 0.0;
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winStable CentroidY_Flat"));
        return 0.0;
    }
}
