#include "core/DesignStoreIndex.h"
#include "core/NowCopy.h"
#include "design/DesignDoor.h"
#include "design/DesignEditJudge.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"
#include "support/DesignWriteFixture.h"
#include "support/DoorSteps.h"
#include "support/ProcessMeasures.h"
#include "windows/StartDesign.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

// An edit of a design window's field that the design takes: the seam's
// greatest width `by` mm wider, the sections solved again as the window has
// them solved.
void widenTheSeam(Kayak& kayak, const DesignWrite& write, int by)
{
    auto store = kayak.kayakCore->nowInts(write);
    store.set2(DesignStore::iSeamMaxWth, store.get2(DesignStore::iSeamMaxWth) + by);
    kayak.UM->ItemChanged(QStringLiteral("iMaxSeamWth"));
    kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
}

// The judgement alone of that edit, with the design as it was before the
// edit kept for putting back: the edit stands, so nothing is put back and
// every run judges the same design, its station polygons those the run
// before kept.
void judgeTheEdit(benchmark::State& state, Kayak& kayak)
{
    const WriteReadCore::CopyParts before = kayak.kayakCore->keepNow();
    widenTheSeam(kayak, fixtureWrite(), 10);
    const QString refusal = DesignEditJudge::judge(kayak, before, fixtureWrite());
    if (!refusal.isEmpty()) {
        state.SkipWithError(qPrintable(refusal));
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignEditJudge::judge(kayak, before, fixtureWrite()));
}

// The judgement alone of edits that each meet a hull other than the one
// judged before: the seam widens and narrows in turn, outside the timing,
// as a window's arrow steps it, so nothing of the last judgement's hull
// still holds.
void judgeEditsInTurn(benchmark::State& state, Kayak& kayak)
{
    int by = 10;
    for (auto _ : state) {
        state.PauseTiming();
        const WriteReadCore::CopyParts before = kayak.kayakCore->keepNow();
        widenTheSeam(kayak, fixtureWrite(), by);
        by = -by;
        state.ResumeTiming();
        const QString refusal = DesignEditJudge::judge(kayak, before, fixtureWrite());
        if (!refusal.isEmpty()) {
            state.SkipWithError(qPrintable(refusal));
            return;
        }
    }
}

// The whole edit as a window makes it: one command through the door, the
// hull derived again and judged. The seam widens and narrows in turn, so
// every run makes a change that stands.
void editThroughTheDoor(benchmark::State& state, Kayak& kayak)
{
    stepThroughTheDoor(state, kayak, 10, [&](const DesignWrite& write, int by) { widenTheSeam(kayak, write, by); });
}

}  // namespace

// The judgement of one edit of the open design, which runs at every change
// of it. Goal: under 10 ms, on the tutor and on Create's longest hull. Each
// is timed by the clock on the wall: the stations' work is spread over the
// pool's threads, whose time the calling thread's CPU time leaves out.
static void BM_JudgeOneEditOfTheTutor(benchmark::State& state)
{
    Kayak kayak;
    StartDesign::loadTutor(kayak);
    judgeTheEdit(state, kayak);
}
BENCHMARK(BM_JudgeOneEditOfTheTutor)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_JudgeOneEditOfCreate8000(benchmark::State& state)
{
    Kayak kayak;
    if (createLongest(state, kayak))
        judgeTheEdit(state, kayak);
}
BENCHMARK(BM_JudgeOneEditOfCreate8000)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_JudgeEditsInTurnOfTheTutor(benchmark::State& state)
{
    Kayak kayak;
    StartDesign::loadTutor(kayak);
    judgeEditsInTurn(state, kayak);
}
BENCHMARK(BM_JudgeEditsInTurnOfTheTutor)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_JudgeEditsInTurnOfCreate8000(benchmark::State& state)
{
    Kayak kayak;
    if (createLongest(state, kayak))
        judgeEditsInTurn(state, kayak);
}
BENCHMARK(BM_JudgeEditsInTurnOfCreate8000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One edit as a command, derivation and judgement together: what a window's
// edit costs before it redraws. Goal: within a frame (16 ms).
static void BM_CommandOfOneEditOfTheTutor(benchmark::State& state)
{
    Kayak kayak;
    StartDesign::loadTutor(kayak);
    editThroughTheDoor(state, kayak);
}
BENCHMARK(BM_CommandOfOneEditOfTheTutor)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_CommandOfOneEditOfCreate8000(benchmark::State& state)
{
    Kayak kayak;
    if (createLongest(state, kayak))
        editThroughTheDoor(state, kayak);
}
BENCHMARK(BM_CommandOfOneEditOfCreate8000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same on the tutor drawn with each side family (0 hollow, 1 straight,
// 2 Bezier, 3 sponson) and deck family (0 ellipse, 1 arch, 2 Bezier):
// families whose outline is read otherwise at every height.
static void BM_JudgeEditsInTurnOfTheTutorByFamily(benchmark::State& state)
{
    Kayak kayak;
    StartDesign::loadTutor(kayak);
    {
        auto store = kayak.kayakCore->nowInts(fixtureWrite());
        store.set2(DesignStore::iSideType, static_cast<int>(state.range(0)));
        store.set2(DesignStore::iDeckType, static_cast<int>(state.range(1)));
    }
    kayak.UM->UpdateEverything();
    judgeEditsInTurn(state, kayak);
}
BENCHMARK(BM_JudgeEditsInTurnOfTheTutorByFamily)
    ->ArgNames({"side", "deck"})
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();


// A session of fresh designs: each run makes a design of a length of its
// own with Create (fresh curves, whose readings no design before held),
// edits it once through the door and lets it go. What the session keeps
// once its designs are gone is the resident memory it grew by, MB.
static void BM_FreshDesignsEditedAndLetGo(benchmark::State& state)
{
    const double before = ProcessMeasures::residentMB();
    int n = 0;
    for (auto _ : state) {
        Kayak kayak(Kayak::Memory::None);
        const QString refusal = StartDesign::createNew(kayak, QStringLiteral("Fresh"), QString(),
                                                       4500 + 7 * (n++ % 400), StartDesign::Average, 150000);
        if (!refusal.isEmpty()) {
            state.SkipWithError(qPrintable(refusal));
            return;
        }
        const DesignDoor::Outcome outcome =
            DesignDoor::run(kayak, [&](const DesignWrite& write) { widenTheSeam(kayak, write, 10); });
        if (outcome.refused()) {
            state.SkipWithError(qPrintable(outcome.refusal));
            return;
        }
    }
    state.counters["grew_MB"] = ProcessMeasures::residentMB() - before;
}
BENCHMARK(BM_FreshDesignsEditedAndLetGo)->Iterations(400)->Unit(benchmark::kMillisecond)->UseRealTime();
