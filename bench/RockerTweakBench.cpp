#include "core/Kayak.h"
#include "core/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"

#include <benchmark/benchmark.h>

namespace {

// The tutor design with its proposed rocker tweak in force, built once.
Kayak& tweakedTutor()
{
    static Kayak* kayak = [] {
        auto* k = new Kayak();
        k->defaultKayak();
        k->kayakCore->coreNow_Int.set2(56, 0);
        k->SV->rockerTwk->initialValuesProposed();
        k->kayakCore->coreNow_Int.set2(56, 1);
        return k;
    }();
    return *kayak;
}

}  // namespace

// One tweaked draft in the middle of the hull.
static void BM_TweakedDraft(benchmark::State& state)
{
    Kayak& kayak = tweakedTutor();
    for (auto _ : state)
        benchmark::DoNotOptimize(kayak.SV->rDraftAtPoint(1234));
}
BENCHMARK(BM_TweakedDraft);

// The tweaked draft at every 10 mm station, as the sections ask for it.
static void BM_TweakedDraftWholeHull(benchmark::State& state)
{
    Kayak& kayak = tweakedTutor();
    const int length = kayak.kayakCore->coreNow_Int.get2(1);
    for (auto _ : state) {
        double sum = 0.0;
        for (int x = 0; x <= length; x += 10)
            sum += kayak.SV->rDraftAtPoint(x);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TweakedDraftWholeHull);
