#include "core/general/ExponentTrig.h"
#include "core/math/BezierMath.h"

#include <benchmark/benchmark.h>

// A deck-like segment from the bow (0, 0) to (5000, 300), height asked midway.
static void BM_rBezierY_FromKnownX(benchmark::State& state)
{
    double x = 2500;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(MathMethods::rBezierY_FromKnownX(0, 0, 5000, 300, 1200, 100, 4400, 200, x));
    }
}
BENCHMARK(BM_rBezierY_FromKnownX);

// One step of a quarter arc with a fuller-than-elliptic shape factor.
static void BM_rCosRadianExp(benchmark::State& state)
{
    double t = 0.7;
    int n = 150;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(GeneralMethods::rCosRadianExp(t, n));
    }
}
BENCHMARK(BM_rCosRadianExp);
