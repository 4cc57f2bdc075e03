// The deck line's height at a station, the cross sections' most frequent
// question of the profile, alone and over the whole hull every 10 mm; and
// the highest-deck search built on it.

#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"

#include <benchmark/benchmark.h>

namespace {

// The tutor design with its deck line built, made once.
Kayak& tutor()
{
    static Kayak* kayak = [] {
        auto* k = new Kayak();
        k->defaultKayak(fixtureWrite());
        k->SV->BezDeckUpdate(fixtureWrite());
        return k;
    }();
    return *kayak;
}

}  // namespace

static void BM_rBezDeckHeightAtPoint(benchmark::State& state)
{
    Kayak& kayak = tutor();
    int station = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kayak.SV->rBezDeckHeightAtPoint(station));
        station = station % 4990 + 7;
    }
}
BENCHMARK(BM_rBezDeckHeightAtPoint);

static void BM_DeckHeightEvery10mm(benchmark::State& state)
{
    Kayak& kayak = tutor();
    const int length = kayak.kayakCore->coreNow_Int.get2(1);
    for (auto _ : state) {
        double sum = 0.0;
        for (int x = 0; x <= length; x += 10)
            sum += kayak.SV->rBezDeckHeightAtPoint(x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (length / 10 + 1));
}
BENCHMARK(BM_DeckHeightEvery10mm)->Unit(benchmark::kMillisecond);

static void BM_HighestDeckDetermine(benchmark::State& state)
{
    Kayak& kayak = tutor();
    for (auto _ : state) {
        kayak.SV->HighestDeckDetermine();
        benchmark::DoNotOptimize(kayak.SV->iHighestDeck);
    }
}
BENCHMARK(BM_HighestDeckDetermine)->Unit(benchmark::kMillisecond);
