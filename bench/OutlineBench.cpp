// The section window draws the whole outline of every station in its range
// on each redraw; one station must cost microseconds, the whole hull well
// under a frame.

#include "controls/cnIsotropic.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <benchmark/benchmark.h>

namespace {

// The tutor design with every section solved, built once.
Kayak& solvedTutor()
{
    static Kayak* kayak = [] {
        auto* k = new Kayak();
        k->defaultKayak(fixtureWrite());
        k->SV->BezDeckUpdate(fixtureWrite());
        k->UM->UpdateEverything();
        return k;
    }();
    return *kayak;
}

void wholeOutline(const CrossSection& xs, const Kayak& kayak, cnIsotropic& canvas)
{
    const auto& store = kayak.kayakCore->coreNow_Int;
    xs.ProvideTotalArray(store.get2(WriteReadCore::iSideType), store.get2(WriteReadCore::iDeckType), canvas);
}

}  // namespace

static void BM_WholeOutlineOneSection(benchmark::State& state)
{
    Kayak& kayak = solvedTutor();
    const CrossSection& xs = kayak.XG->axXS[kayak.XG->axXS.size() / 2];
    cnIsotropic canvas;
    for (auto _ : state) {
        wholeOutline(xs, kayak, canvas);
        benchmark::DoNotOptimize(canvas.D2A.numElement());
    }
    state.counters["points"] = canvas.D2A.numElement();
}
BENCHMARK(BM_WholeOutlineOneSection)->Unit(benchmark::kMicrosecond);

static void BM_WholeOutlineEverySection(benchmark::State& state)
{
    Kayak& kayak = solvedTutor();
    cnIsotropic canvas;
    for (auto _ : state) {
        for (const CrossSection& xs : kayak.XG->axXS)
            wholeOutline(xs, kayak, canvas);
        benchmark::DoNotOptimize(canvas.D2A.numElement());
    }
    state.counters["sections"] = static_cast<double>(kayak.XG->axXS.size());
}
BENCHMARK(BM_WholeOutlineEverySection)->Unit(benchmark::kMillisecond);
