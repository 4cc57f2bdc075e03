// The cost of the plan curves of the tutor design: one seam and one waterline
// half-width, and a whole-hull pass of both at every 10 mm station (what
// solving all sections asks of them).

#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The tutor design, built once.
Kayak& tutor()
{
    static std::unique_ptr<Kayak> kayak = [] {
        auto k = std::make_unique<Kayak>();
        k->kayakCore->defaultCore(fixtureWrite());
        return k;
    }();
    return *kayak;
}

void seamHalfWidth(benchmark::State& state)
{
    Birdview& bv = *tutor().BV;
    for (auto _ : state)
        benchmark::DoNotOptimize(bv.rSeamWidthHalfAtPoint(1000));
}
BENCHMARK(seamHalfWidth);

void waterlineHalfWidth(benchmark::State& state)
{
    Birdview& bv = *tutor().BV;
    for (auto _ : state)
        benchmark::DoNotOptimize(bv.rWatWthHalfAtPoint(1000));
}
BENCHMARK(waterlineHalfWidth);

// Seam and waterline at stations 0, 10, ..., 5000.
void wholeHullPass(benchmark::State& state)
{
    Kayak& kayak = tutor();
    Birdview& bv = *kayak.BV;
    const int length = kayak.kayakCore->coreNow_Int.get2(WriteReadCore::iLength);
    for (auto _ : state) {
        double sum = 0.0;
        for (int station = 0; station <= length; station += 10)
            sum += bv.rSeamWidthHalfAtPoint(station) - bv.rWatWthHalfAtPoint(station);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (length / 10 + 1));
}
BENCHMARK(wholeHullPass)->Unit(benchmark::kMicrosecond);

}  // namespace
