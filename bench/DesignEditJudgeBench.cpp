#include "core/DesignStoreIndex.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"
#include "windows/DesignEditJudge.h"
#include "windows/StartDesign.h"

#include <benchmark/benchmark.h>

namespace {

// An edit of a design window's field that the design takes: the seam's
// greatest width 10 mm wider, the sections solved again as the window has
// them solved.
void widenTheSeam(Kayak& kayak)
{
    Str1Int1Array& store = kayak.kayakCore->coreNow_Int;
    store.set2(DesignStore::iSeamMaxWth, store.get2(DesignStore::iSeamMaxWth) + 10);
    kayak.UM->ItemChanged(QStringLiteral("iMaxSeamWth"));
    kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
}

// The judgement of that edit, with the design as it was before the edit
// kept for putting back: the edit stands, so nothing is put back and every
// run judges the same design.
void judgeTheEdit(benchmark::State& state, Kayak& kayak)
{
    const WriteReadCore::CopyParts before = kayak.kayakCore->keepNow();
    widenTheSeam(kayak);
    const QString refusal = DesignEditJudge::judge(kayak, before);
    if (!refusal.isEmpty()) {
        state.SkipWithError(qPrintable(refusal));
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignEditJudge::judge(kayak, before));
}

}  // namespace

// The judgement of one edit of the open design, which runs at every change
// of it. Goal: under 10 ms, on the tutor and on Create's longest hull.
static void BM_JudgeOneEditOfTheTutor(benchmark::State& state)
{
    Kayak kayak;
    StartDesign::loadTutor(kayak);
    judgeTheEdit(state, kayak);
}
BENCHMARK(BM_JudgeOneEditOfTheTutor)->Unit(benchmark::kMillisecond);

static void BM_JudgeOneEditOfCreate8000(benchmark::State& state)
{
    Kayak kayak;
    const QString refusal =
        StartDesign::createNew(kayak, QStringLiteral("Fulmar"), QString(), 8000, StartDesign::Average, 150000);
    if (!refusal.isEmpty()) {
        state.SkipWithError(qPrintable(refusal));
        return;
    }
    judgeTheEdit(state, kayak);
}
BENCHMARK(BM_JudgeOneEditOfCreate8000)->Unit(benchmark::kMillisecond);
