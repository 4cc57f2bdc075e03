#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"

#include <benchmark/benchmark.h>

namespace {

// The tutor design with its proposed rocker tweak switched on and committed,
// as the rocker tweak window leaves it, built once.
Kayak& tweakedTutor()
{
    static Kayak* kayak = [] {
        auto* k = new Kayak();
        k->defaultKayak(fixtureWrite());
        k->SV->rockerTwk->initialValuesProposed(fixtureWrite());
        k->SV->setTweakActive(fixtureWrite(), true);
        k->SV->rockerProfileTransferToNowCore(fixtureWrite());
        return k;
    }();
    return *kayak;
}

// A committed curve that broke a rule would leave the untweaked rocker in
// force, and the benchmark would time the wrong path.
bool tweakInForce(benchmark::State& state, Kayak& kayak)
{
    if (kayak.SV->isTweakActive())
        return true;
    state.SkipWithError("The tutor's proposed rocker tweak did not stay in force");
    return false;
}

}  // namespace

// One tweaked draft in the middle of the hull.
static void BM_TweakedDraft(benchmark::State& state)
{
    Kayak& kayak = tweakedTutor();
    if (!tweakInForce(state, kayak))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(kayak.SV->rDraftAtPoint(1234));
}
BENCHMARK(BM_TweakedDraft);

// The tweaked draft at every 10 mm station, as the sections ask for it.
static void BM_TweakedDraftWholeHull(benchmark::State& state)
{
    Kayak& kayak = tweakedTutor();
    if (!tweakInForce(state, kayak))
        return;
    const int length = kayak.kayakCore->coreNow_Int.get2(1);
    for (auto _ : state) {
        double sum = 0.0;
        for (int x = 0; x <= length; x += 10)
            sum += kayak.SV->rDraftAtPoint(x);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TweakedDraftWholeHull);
