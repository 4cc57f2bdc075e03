#include "core/DesignStoreIndex.h"
#include "design/DesignFileReader.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/UpToDateManager.h"
#include "windows/DesignEditJudge.h"
#include "windows/StartDesign.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The tutor design saved by the program itself, for the runs that read it
// back. Each benchmark makes its own, inside the run's temporary per-user
// folders.
struct SavedTutor {
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("Tutor"));
    Kayak kayak;

    SavedTutor()
    {
        StartDesign::loadTutor(kayak);
        kayak.kayakCore->saveCurrentKayakData(file);
    }
};

// An edit of a design window's field that the design takes: the seam's
// greatest width 10 mm wider, every result computed again as the window
// computes it.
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

// Opening the tutor's saved file as File > Open does: read, gate, apply and
// ready the design. Goal for what the gate adds: under 50 ms.
static void BM_OpenTutorFile(benchmark::State& state)
{
    SavedTutor tutor;
    for (auto _ : state) {
        const DesignFileReader::Outcome outcome = DesignFileReader::read(tutor.file);
        DesignFileReader::open(*tutor.kayak.kayakCore, outcome, tutor.file);
        tutor.kayak.kayakCore->GetNewKayakReady();
    }
}
BENCHMARK(BM_OpenTutorFile)->Unit(benchmark::kMillisecond);

// The gate alone on the tutor's file: what it adds to the opening above.
static void BM_GateOnTutorFile(benchmark::State& state)
{
    SavedTutor tutor;
    const DesignFileReader::Outcome outcome = DesignFileReader::read(tutor.file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesignGate::judge([&](Kayak& scratch) {
            DesignFileReader::apply(*scratch.kayakCore, *outcome.content, QString());
        }));
    }
}
BENCHMARK(BM_GateOnTutorFile)->Unit(benchmark::kMillisecond);

// The judgement of a design window's edit, which runs at every change of
// the open design: the gate on what a save would write. Goal: under 10 ms,
// on the tutor and on Create's longest hull.
static void BM_JudgeAnEditOfTheTutor(benchmark::State& state)
{
    Kayak kayak;
    StartDesign::loadTutor(kayak);
    judgeTheEdit(state, kayak);
}
BENCHMARK(BM_JudgeAnEditOfTheTutor)->Unit(benchmark::kMillisecond);

static void BM_JudgeAnEditOfCreate8000(benchmark::State& state)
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
BENCHMARK(BM_JudgeAnEditOfCreate8000)->Unit(benchmark::kMillisecond);
