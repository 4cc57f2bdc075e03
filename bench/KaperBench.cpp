// The cost of the resistance model: the effective waterline of the tutor
// design, and one stored design's whole chain (inputs, five table fills and
// both resistances at the eleven speeds), as the resistance window runs it
// for every row of its list.

#include "analysis/KaperBoat.h"
#include "core/Kayak.h"
#include "core/WriteReadCore.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

Kayak& tutor()
{
    static std::unique_ptr<Kayak> kayak = [] {
        auto k = std::make_unique<Kayak>();
        k->kayakCore->defaultCore();
        return k;
    }();
    return *kayak;
}

void effectiveWaterlineOfTheTutor(benchmark::State& state)
{
    KaperBoat model;
    for (auto _ : state)
        benchmark::DoNotOptimize(model.rdEWL(&tutor()));
}
BENCHMARK(effectiveWaterlineOfTheTutor);

void oneStoredDesignsResistance(benchmark::State& state)
{
    KaperBoat model;
    for (auto _ : state) {
        model.ManuallyFillNecessaryForKaper(15.584, 15.413, 30.0, 225.753, 1.739, 0.55, 0.52, 12.0);
        model.FillTable1A();
        model.FillTable1B();
        model.FillTable1C();
        model.FillTable2();
        model.FillTable3();
        double total = 0.0;
        for (int i = 0; i < KaperBoat::kResistRows; ++i) {
            const double knots = KaperBoat::kFirstSpeed + KaperBoat::kSpeedStep * i;
            total += model.rdFrictionalResistance(knots) + model.rdResidualResistance(knots);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(oneStoredDesignsResistance);

}  // namespace
