// What a long session costs beyond its wall time: the memory the process
// keeps and the processor time all its threads spend, at one thread of the
// station pool and at many. Each benchmark is one session, run once; its
// counters are the figures to compare between builds (bench/side-by-side.sh
// prints the wall times, the counters are in each run's output).
#include "core/DesignStoreIndex.h"
#include "core/StationPool.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"
#include "windows/StartDesign.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <malloc.h>

namespace {

double residentMB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// User and system time of every thread of the process, seconds.
double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void widenTheSeam(Kayak& kayak, const DesignWrite& write, int by)
{
    auto store = kayak.kayakCore->nowInts(write);
    store.set2(DesignStore::iSeamMaxWth, store.get2(DesignStore::iSeamMaxWth) + by);
    kayak.UM->ItemChanged(QStringLiteral("iMaxSeamWth"));
    kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
}

bool edit(benchmark::State& state, Kayak& kayak, int by)
{
    const DesignDoor::Outcome outcome =
        DesignDoor::run(kayak, [&](const DesignWrite& write) { widenTheSeam(kayak, write, by); });
    if (outcome.refused()) {
        state.SkipWithError(qPrintable(outcome.refusal));
        return false;
    }
    return true;
}

}  // namespace

// Fresh designs one after another, each of a length of its own (curves whose
// readings no design before held), edited once and let go: what the session
// keeps once they are gone, and the processor time it took.
static void BM_FreshDesignsSession(benchmark::State& state)
{
    StationPool::setThreads(static_cast<int>(state.range(0)));
    const double before = residentMB();
    const double cpuBefore = processSeconds();
    int n = 0;
    for (auto _ : state) {
        Kayak kayak(Kayak::Memory::None);
        const QString refusal = StartDesign::createNew(kayak, QStringLiteral("Fresh"), QString(),
                                                       4500 + 7 * (n++ % 400), StartDesign::Average, 150000);
        if (!refusal.isEmpty()) {
            state.SkipWithError(qPrintable(refusal));
            break;
        }
        if (!edit(state, kayak, 10))
            break;
    }
    state.counters["grew_MB"] = residentMB() - before;
    state.counters["cpu_s"] = processSeconds() - cpuBefore;
    // What the allocator keeps free for the session's next designs goes back
    // to the system: the rest is what the session still holds.
    malloc_trim(0);
    state.counters["trimmed_MB"] = residentMB() - before;
    StationPool::setThreads(0);
}
BENCHMARK(BM_FreshDesignsSession)->Arg(1)->Arg(4)->Arg(14)->Iterations(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One design edited again and again, the seam widened and narrowed in turn:
// the memory the session ends with and its processor time.
static void BM_EditSession(benchmark::State& state)
{
    StationPool::setThreads(static_cast<int>(state.range(0)));
    Kayak kayak(Kayak::Memory::None);
    const QString refusal =
        StartDesign::createNew(kayak, QStringLiteral("Session"), QString(), 8000, StartDesign::Average, 150000);
    if (!refusal.isEmpty()) {
        state.SkipWithError(qPrintable(refusal));
        return;
    }
    const double before = residentMB();
    const double cpuBefore = processSeconds();
    int n = 0;
    for (auto _ : state) {
        if (!edit(state, kayak, n++ % 2 == 0 ? 10 : -10))
            break;
    }
    state.counters["grew_MB"] = residentMB() - before;
    state.counters["cpu_s"] = processSeconds() - cpuBefore;
    StationPool::setThreads(0);
}
BENCHMARK(BM_EditSession)->Arg(1)->Arg(3)->Arg(10)->Iterations(1234)->Unit(benchmark::kMillisecond)->UseRealTime();
