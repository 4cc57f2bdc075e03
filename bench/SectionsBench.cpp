// Every edit re-solves one cross section per centimetre of hull, so a full
// pass must stay well inside one 60 Hz frame.
//
// BM_UpdateAllXS_Tutor runs the whole pass (hex points from the curves, then
// the solvers) over the tutor design; BM_UpdateAllXS_Tutor_EveryCurveReshaped
// runs it after an edit of every curve's station factor, so that no curve
// reading is kept from the pass before. BM_SolveSections_Representative solves
// 521 sections of a 5.2 m hull whose dimensions are set directly, with the
// fullness swept along the hull so that every bottom type, the searching ones
// included, takes its share.

#include "core/math/Angles.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::vector<CrossSection> representativeHull()
{
    const double length = 5200;
    const double kDegToRad = Angles::kDegreeToRadian;
    std::vector<CrossSection> sections;
    for (int i = 0; i <= 520; ++i) {
        CrossSection xs(nullptr, i * 10);
        const double u = (i * 10) / length;
        // The waterline from 5 to 95 percent of the length.
        const double across = 1 - std::pow((u - 0.5) / 0.45, 2);
        const double shape = across > 0 ? across : 0;
        xs.rWatHalfWth = 270 * std::pow(shape, 0.7);
        xs.rDraft = 20 + 140 * std::pow(shape, 0.5);
        xs.rMinHalfKeel = i % 3 == 0 ? 0 : 15 * shape;
        // From a fifth of the box up to a little beyond it, back and forth.
        const double fill = 0.2 + 0.85 * (0.5 + 0.5 * std::sin(20 * Angles::kPi * u));
        xs.rArea = 2 * xs.rWatHalfWth * xs.rDraft * fill;
        const bool limited = i % 2 == 0;
        xs.rMaxKeelAng = (limited ? 80 : 90) * kDegToRad;
        xs.rMaxWatAng = (limited ? 75 : 90) * kDegToRad;
        sections.push_back(xs);
    }
    return sections;
}

}  // namespace

static void BM_UpdateAllXS_Tutor(benchmark::State& state)
{
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
    for (auto _ : state) {
        kayak.UM->allXS_Up2D = false;
        kayak.XG->UpdateAllXS();
        benchmark::DoNotOptimize(kayak.XG->axXS.back().rWetSurOneSec);
    }
    state.counters["sections"] = static_cast<double>(kayak.XG->axXS.size());
}
BENCHMARK(BM_UpdateAllXS_Tutor)->Unit(benchmark::kMicrosecond);

static void BM_UpdateAllXS_Tutor_EveryCurveReshaped(benchmark::State& state)
{
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
    auto store = kayak.kayakCore->nowInts(fixtureWrite());
    const int factors[] = {WriteReadCore::iCA_mB,       WriteReadCore::iCA_mS,       WriteReadCore::iSeamWth_mB,
                           WriteReadCore::iSeamWth_mS,  WriteReadCore::iWtrLnWth_mB, WriteReadCore::iWtrLnWth_mS,
                           WriteReadCore::iSeamHt_mB,   WriteReadCore::iSeamHt_mS,   WriteReadCore::iRock_mB,
                           WriteReadCore::iRock_mS};
    int change = 1;
    for (auto _ : state) {
        for (int row : factors)
            store.set2(row, store.get2(row) + change);
        change = -change;
        kayak.UM->allXS_Up2D = false;
        kayak.XG->UpdateAllXS();
        benchmark::DoNotOptimize(kayak.XG->axXS.back().rWetSurOneSec);
    }
}
BENCHMARK(BM_UpdateAllXS_Tutor_EveryCurveReshaped)->Unit(benchmark::kMicrosecond);

static void BM_SolveSections_Representative(benchmark::State& state)
{
    const std::vector<CrossSection> hull = representativeHull();
    std::vector<CrossSection> work = hull;
    for (auto _ : state) {
        for (size_t i = 0; i < hull.size(); ++i) {
            CrossSection& xs = work[i];
            xs.rMaxKeelAng = hull[i].rMaxKeelAng;
            xs.rMaxWatAng = hull[i].rMaxWatAng;
            xs.rActualWatAng = -1;
            xs.rWetSurOneSec = -1;
            xs.SolveFromHexPoints();
        }
        benchmark::DoNotOptimize(work.back().rWetSurOneSec);
    }
    int types[14] = {};
    for (const CrossSection& xs : work) {
        if (xs.iTypeBottom >= 0 && xs.iTypeBottom <= 13)
            ++types[xs.iTypeBottom];
    }
    state.counters["sections"] = static_cast<double>(work.size());
    state.counters["searching types 3, 5, 7, 9"] = types[3] + types[5] + types[7] + types[9];
}
BENCHMARK(BM_SolveSections_Representative)->Unit(benchmark::kMicrosecond);
