#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"

#include <benchmark/benchmark.h>

namespace {

// The tutor design, built once (its core reports the missing memory file to
// the debug log only).
Kayak& tutor()
{
    static Kayak* kayak = [] {
        auto* k = new Kayak();
        k->defaultKayak(fixtureWrite());
        return k;
    }();
    return *kayak;
}

}  // namespace

// Draft and sectional area at every 10 mm station of the hull, as the
// cross sections ask for them.
static void BM_DraftAndAreaEvery10mm(benchmark::State& state)
{
    Kayak& kayak = tutor();
    const int length = kayak.kayakCore->coreNow_Int.get2(1);
    for (auto _ : state) {
        double sum = 0.0;
        for (int x = 0; x <= length; x += 10)
            sum += kayak.SV->rDraftAtPoint(x) + kayak.CA->rAreaAtPoint(x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (length / 10 + 1));
}
BENCHMARK(BM_DraftAndAreaEvery10mm)->Unit(benchmark::kMillisecond);

// Draft and seam height at every 10 mm station: a whole-hull profile pass.
static void BM_DraftAndSeamEvery10mm(benchmark::State& state)
{
    Kayak& kayak = tutor();
    const int length = kayak.kayakCore->coreNow_Int.get2(1);
    for (auto _ : state) {
        double sum = 0.0;
        for (int x = 0; x <= length; x += 10)
            sum += kayak.SV->rDraftAtPoint(x) + kayak.SV->rSeamHeightAtPoint(x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (length / 10 + 1));
}
BENCHMARK(BM_DraftAndSeamEvery10mm)->Unit(benchmark::kMillisecond);

// Displacement: one area evaluation per millimetre of waterline.
static void BM_DisplacementFromMaxArea(benchmark::State& state)
{
    Kayak& kayak = tutor();
    for (auto _ : state) {
        kayak.CA->DisplacementFromMaxArea();
        benchmark::DoNotOptimize(kayak.CA->rDisplacement);
    }
}
BENCHMARK(BM_DisplacementFromMaxArea)->Unit(benchmark::kMillisecond);

// The same after each edit of the curve's two station factors, so that none
// of its readings is kept from the pass before.
static void BM_DisplacementFromMaxArea_Reshaped(benchmark::State& state)
{
    Kayak& kayak = tutor();
    auto store = kayak.kayakCore->nowInts(fixtureWrite());
    const int bow = store.get2(WriteReadCore::iCA_mB);
    const int stern = store.get2(WriteReadCore::iCA_mS);
    int change = 0;
    for (auto _ : state) {
        change = 1 - change;
        store.set2(WriteReadCore::iCA_mB, bow + change);
        store.set2(WriteReadCore::iCA_mS, stern + change);
        kayak.CA->DisplacementFromMaxArea();
        benchmark::DoNotOptimize(kayak.CA->rDisplacement);
    }
    store.set2(WriteReadCore::iCA_mB, bow);
    store.set2(WriteReadCore::iCA_mS, stern);
}
BENCHMARK(BM_DisplacementFromMaxArea_Reshaped)->Unit(benchmark::kMillisecond);

// The lateral plane: one draft per 10 mm of waterline.
static void BM_CalcLateralPlane(benchmark::State& state)
{
    Kayak& kayak = tutor();
    for (auto _ : state) {
        kayak.SV->CalcLateralPlane();
        benchmark::DoNotOptimize(kayak.SV->rLateralPlaneArea);
    }
}
BENCHMARK(BM_CalcLateralPlane)->Unit(benchmark::kMillisecond);
