// The cost of sorting and searching the record containers at the sizes the
// program uses: the 61-row design store and a 500-point list.

#include "core/Dou2Array.h"
#include "core/Str1Int1Array.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

// The design store with its names in scrambled order.
Str1Int1Array scrambledStore()
{
    Str1Int1Array store(60);
    for (int k = 0; k <= 60; ++k) {
        const int p = (k * 37) % 61;
        store.set(k, QStringLiteral("Parameter%1").arg(p, 2, 10, QLatin1Char('0')), 1000 + 13 * p);
    }
    return store;
}

// 500 points with scrambled x.
Dou2Array scrambledPoints()
{
    Dou2Array points(499);
    for (int r = 0; r < 500; ++r)
        points.set(r, ((r * 211) % 500) * 10.0 + 0.25, r * 0.5);
    return points;
}

// Copying the unsorted container is part of every sort measurement; this is
// its cost alone.
void storeCopy(benchmark::State& state)
{
    const Str1Int1Array store = scrambledStore();
    for (auto _ : state) {
        Str1Int1Array copy = store;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(storeCopy);

void storeSortOnNames(benchmark::State& state)
{
    const Str1Int1Array store = scrambledStore();
    for (auto _ : state) {
        Str1Int1Array copy = store;
        copy.sort1();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(storeSortOnNames);

void storeSortOnValues(benchmark::State& state)
{
    const Str1Int1Array store = scrambledStore();
    for (auto _ : state) {
        Str1Int1Array copy = store;
        copy.sort2();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(storeSortOnValues);

void storeNearestName(benchmark::State& state)
{
    const Str1Int1Array store = scrambledStore();
    const QString target = QStringLiteral("Parameter30x");
    for (auto _ : state) {
        int below = -1;
        int above = -1;
        benchmark::DoNotOptimize(store.findUnsorted_asOne(false, target, below, above));
    }
}
BENCHMARK(storeNearestName);

void storeIndexOfValue(benchmark::State& state)
{
    const Str1Int1Array store = scrambledStore();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.indexOfInt1(1000 + 13 * 60));
}
BENCHMARK(storeIndexOfValue);

void pointsCopy(benchmark::State& state)
{
    const Dou2Array points = scrambledPoints();
    for (auto _ : state) {
        Dou2Array copy = points;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(pointsCopy);

void pointsSort(benchmark::State& state)
{
    const Dou2Array points = scrambledPoints();
    for (auto _ : state) {
        Dou2Array copy = points;
        copy.sort();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(pointsSort);

void pointsFindX(benchmark::State& state)
{
    const Dou2Array points = scrambledPoints();
    for (auto _ : state)
        benchmark::DoNotOptimize(points.hasThisValue_ar1(4990.25));
}
BENCHMARK(pointsFindX);

// One changed point put back in order: from the front of a sorted list to its end.
void pointsPutMeInOrder(benchmark::State& state)
{
    Dou2Array sorted = scrambledPoints();
    sorted.sort();
    for (auto _ : state) {
        Dou2Array copy = sorted;
        copy.set1(0, 1.0e6);
        benchmark::DoNotOptimize(copy.putMeInOrder(0));
    }
}
BENCHMARK(pointsPutMeInOrder);

}  // namespace
