#include "core/StationPool.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

// What a pass spread over the station pool costs beyond its stations' own
// work: 800 stations of a few hundred nanoseconds each, as light as the
// lightest passes of a judgement, at 1, 2 and 4 threads, by the clock on
// the wall.
static void BM_PassOf800LightStations(benchmark::State& state)
{
    StationPool::setThreads(static_cast<int>(state.range(0)));
    std::vector<double> out(800);
    for (auto _ : state) {
        StationPool::forEach(800, [&](int i) {
            double v = i;
            for (int k = 0; k < 40; ++k)
                v = std::sqrt(v + k);
            out[static_cast<std::size_t>(i)] = v;
        });
        benchmark::DoNotOptimize(out.data());
    }
    StationPool::setThreads(0);
}
BENCHMARK(BM_PassOf800LightStations)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();
