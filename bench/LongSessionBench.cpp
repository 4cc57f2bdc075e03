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
#include "support/ProcessMeasures.h"
#include "windows/StartDesign.h"
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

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
    const double before = ProcessMeasures::residentMB();
    const double cpuBefore = ProcessMeasures::processSeconds();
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
    state.counters["grew_MB"] = ProcessMeasures::residentMB() - before;
    state.counters["cpu_s"] = ProcessMeasures::processSeconds() - cpuBefore;
    // What the allocator keeps free for the session's next designs goes back
    // to the system: the rest is what the session still holds.
    malloc_trim(0);
    state.counters["trimmed_MB"] = ProcessMeasures::residentMB() - before;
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
    const double before = ProcessMeasures::residentMB();
    const double cpuBefore = ProcessMeasures::processSeconds();
    int n = 0;
    for (auto _ : state) {
        if (!edit(state, kayak, n++ % 2 == 0 ? 10 : -10))
            break;
    }
    state.counters["grew_MB"] = ProcessMeasures::residentMB() - before;
    state.counters["cpu_s"] = ProcessMeasures::processSeconds() - cpuBefore;
    StationPool::setThreads(0);
}
BENCHMARK(BM_EditSession)->Arg(1)->Arg(3)->Arg(10)->Iterations(1234)->Unit(benchmark::kMillisecond)->UseRealTime();
