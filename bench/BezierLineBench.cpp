// The cost of the deck line's control points at its largest: 30 points, the
// smooth scheme (recomputed after every deck edit and removal) and the
// one-pass schemes.

#include "geometry/BezierStartEndY0.h"

#include <cmath>

#include <benchmark/benchmark.h>

namespace {

// 30 points along a 5000 mm deck, rising and falling.
void fillDeck(BezierStartEndY0& line)
{
    line.SetPowerTangent(33);
    line.SetBowSharp(20);
    line.SetSternSharp(20);
    line.BezXY.myRedim(29);
    for (int i = 0; i < 30; ++i)
        line.BezXY.set(i, i * 5000 / 29, 300 + static_cast<int>(std::lround(80 * std::sin(i * 0.7))));
    line.SetNumBez(30);
}

}  // namespace

static void BM_CalcAllControlPointsSmooth(benchmark::State& state)
{
    BezierStartEndY0 line;
    fillDeck(line);
    for (auto _ : state) {
        line.needToRecalcCP = true;
        line.CalcAllControlPointsSmooth();
        benchmark::DoNotOptimize(line.CP_LXY_RXY);
    }
}
BENCHMARK(BM_CalcAllControlPointsSmooth);

// The call every redraw makes while the points are unchanged.
static void BM_CalcAllControlPointsSmoothCurrent(benchmark::State& state)
{
    BezierStartEndY0 line;
    fillDeck(line);
    line.CalcAllControlPointsSmooth();
    for (auto _ : state) {
        line.CalcAllControlPointsSmooth();
        benchmark::DoNotOptimize(line.needToRecalcCP);
    }
}
BENCHMARK(BM_CalcAllControlPointsSmoothCurrent);

static void BM_CalcAllControlPointsBisector(benchmark::State& state)
{
    BezierStartEndY0 line;
    fillDeck(line);
    for (auto _ : state) {
        line.CalcAllControlPointsBisector();
        benchmark::DoNotOptimize(line.CP_LXY_RXY);
    }
}
BENCHMARK(BM_CalcAllControlPointsBisector);
