#include "core/math/CircleGeometry.h"

#include <benchmark/benchmark.h>

// The cross-section solver's inverse problem: the half-angle of the segment on
// a 400 mm chord that has a wanted area, here one whose answer lies mid-range.
static void BM_ChordAngleFromChordArea(benchmark::State& state)
{
    const double chord = 400;
    const double area = MathMethods::rChordArea_1Chord2ChordAngle(chord, 0.4);
    for (auto _ : state) {
        double c = chord;
        double f = area;
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(f);
        benchmark::DoNotOptimize(MathMethods::rChordAngle_1Chord2ChordArea(c, f));
    }
}
BENCHMARK(BM_ChordAngleFromChordArea);
