#include "output/DxfSectionLoader.h"

#include "design/Kayak.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"
#include "output/DXF.h"
#include "output/KeelOutOfWater.h"

#include <array>
#include <cmath>
#include <functional>

namespace {

constexpr int N = DXF::TOTAL_VERTEX_NUMBER;
using Samples = std::array<double, N>;

// The outline's height at a half-width at a bulkhead: the section there, or
// between the two sections around an off-grid bulkhead, the one that has a
// value standing in for the one that has none.
template <typename Outline>
double sectionValue(const std::vector<CrossSection>& sections, int z, Outline f, double x)
{
    if (z % 10 == 0)
        return std::invoke(f, sections.at(z / 10), x);
    const int lower = z / 10;
    const double fraction = (z - 10.0 * lower) / 10.0;
    double vL = std::invoke(f, sections.at(lower), x);
    double vU = std::invoke(f, sections.at(lower + 1), x);
    if (vL == DXF::missing)
        vL = vU;
    if (vU == DXF::missing)
        vU = vL;
    if (vL == DXF::missing)
        return DXF::missing;
    return vL + (vU - vL) * fraction;
}

// Every missing sample takes the nearest sample that has a value (the one
// nearer the part's start of two equally near). A part without any value (a
// section narrower than the keel, where the side would have to run outwards)
// runs straight from its first end to its last.
void fillGaps(Samples& samples, double firstY, double lastY)
{
    Samples repaired = samples;
    for (int j = 0; j < N; ++j) {
        if (samples[j] != DXF::missing)
            continue;
        bool found = false;
        for (int d = 1; d < N && !found; ++d) {
            for (const int k : {j - d, j + d}) {
                if (k >= 0 && k < N && samples[k] != DXF::missing) {
                    repaired[j] = samples[k];
                    found = true;
                    break;
                }
            }
        }
        if (!found) {
            for (int k = 0; k < N; ++k)
                samples[k] = firstY + (lastY - firstY) * (k + 1) / 201.0;
            return;
        }
    }
    samples = repaired;
}

// The samples missing next to the keel corner (the side part's last end, at
// the height keelY) run straight from the side's nearest sample to the
// corner. A part without any value is left to fillGaps.
void bridgeToKeelCorner(Samples& samples, double keelY)
{
    int first = N;
    while (first > 0 && samples[first - 1] == DXF::missing)
        --first;
    if (first == 0)
        return;
    const double from = samples[first - 1];
    for (int k = first; k < N; ++k)
        samples[k] = from + (keelY - from) * (k - first + 1) / (N - first + 1);
}

}  // namespace

void DxfSectionLoader::FillXS_Arrays(DXF& mesh, Kayak& design)
{
    mesh.DimensionXS_Arrays();
    const int total = mesh.GetTotBulk();
    const int underwater = mesh.GetTotUW();
    const int offset = mesh.OffsetUW;
    const int lowest = mesh.GetNumSD() - 1;
    const std::vector<CrossSection>& sections = design.XG->axXS;
    Samples s{};

    for (int i = 0; i < total; ++i) {
        const int z = mesh.GetBZ(i);
        const double d = mesh.GetSD_ValueX(i, 0) / 201.0;
        for (int k = 0; k < N; ++k)
            s[k] = sectionValue(sections, z, &CrossSection::rChosenDeckY_X, d + d * k);
        fillGaps(s, mesh.GetDK_ValueY(i, 0), mesh.GetSD_ValueY(i, 0));
        for (int k = 0; k < N; ++k)
            mesh.SetActDK_Y(i, k, s[k]);
    }
    for (int i = 0; i < total; ++i) {
        const int z = mesh.GetBZ(i);
        const double a = mesh.GetSD_ValueX(i, 0);
        const double lowX = mesh.GetSD_ValueX(i, lowest);
        const double lowY = mesh.GetSD_ValueY(i, lowest);
        const double d = (a - lowX) / 201.0;
        // Where the keel stands above the water the lower side point is the
        // keel corner, at the width out of the water. A design with a keel end
        // width ends its keel flat there: its side meets that corner, not the
        // sections' own wider keel flat.
        const bool flatOutOfWater = mesh.xEnterLeave > 0 && lowY > 0.0;
        const auto side = [flatOutOfWater, lowX](const CrossSection& c, double x) {
            const double y = c.rChosenSideY_X(x);
            return flatOutOfWater && KeelOutOfWater::isSectionFlatBeyond(x, y, lowX, -c.rDraft) ? DXF::missing : y;
        };
        for (int k = 0; k < N; ++k)
            s[k] = sectionValue(sections, z, side, a - (d + d * k));
        if (flatOutOfWater)
            bridgeToKeelCorner(s, lowY);
        fillGaps(s, mesh.GetSD_ValueY(i, 0), lowY);
        for (int k = 0; k < N; ++k)
            mesh.SetActSD_Y(i, k, s[k]);
    }
    for (int i = offset; i < offset + underwater; ++i) {
        const int z = mesh.GetBZ(i);
        const bool substitute = z % 10 == 0 ? sections.at(z / 10).iTypeBottom >= 12
                                            : sections.at(z / 10).iTypeBottom >= 12 ||
                                                  sections.at(z / 10 + 1).iTypeBottom >= 12;
        const double w = mesh.GetSD_ValueX(i, lowest);
        const double m = mesh.xEnterLeave;
        const double d = (w - m) / 201.0;
        for (int k = 0; k < N; ++k) {
            const double x = w - (d + d * k);
            if (substitute) {
                const double t = -design.SV->rDraftAtPoint(z);
                const double c = 0.9 * w;
                const double e = 0.9 * t;
                s[k] = x > c ? e * (w - x) / (w - c) : e + (c - x) * (t - e) / c;
            } else {
                s[k] = sectionValue(sections, z, &CrossSection::rHullY_X, x);
            }
        }
        const Dou2Array& keel = mesh.GetUW(i - offset);
        fillGaps(s, 0.0, keel.get2(keel.uBound()));
        // A flat bottom would leave the refinement nothing to measure by.
        if (std::abs(s[0] - s[N - 1]) < 0.001) {
            const double y0 = s[0];
            for (int k = 0; k < N; ++k)
                s[k] = y0 + (0.01 / 199.0) * (199 - k);
        }
        for (int k = 0; k < N; ++k)
            mesh.SetActUW_Y(i, k, s[k]);
    }
}
