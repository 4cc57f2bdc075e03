#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"

#include <benchmark/benchmark.h>

namespace {

// The tutor design with its proposed seam-width tweak in force, built once.
Kayak& tweakedTutor()
{
    static Kayak* kayak = [] {
        auto* k = new Kayak();
        k->defaultKayak(fixtureWrite());
        k->kayakCore->nowInts(fixtureWrite()).set2(58, 0);
        k->BV->smWthTwk->initialValuesProposed(fixtureWrite());
        k->kayakCore->nowInts(fixtureWrite()).set2(58, 1);
        return k;
    }();
    return *kayak;
}

}  // namespace

// One tweaked seam half-width between two tweak points.
static void BM_TweakedSeamHalfWidth(benchmark::State& state)
{
    Kayak& kayak = tweakedTutor();
    for (auto _ : state)
        benchmark::DoNotOptimize(kayak.BV->rSeamWidthHalfAtPoint(1234));
}
BENCHMARK(BM_TweakedSeamHalfWidth);

// The tweaked seam half-width at every 10 mm station, as the sections ask for it.
static void BM_TweakedSeamHalfWidthWholeHull(benchmark::State& state)
{
    Kayak& kayak = tweakedTutor();
    const int length = kayak.kayakCore->coreNow_Int.get2(1);
    for (auto _ : state) {
        double sum = 0.0;
        for (int x = 0; x <= length; x += 10)
            sum += kayak.BV->rSeamWidthHalfAtPoint(x);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_TweakedSeamHalfWidthWholeHull);
