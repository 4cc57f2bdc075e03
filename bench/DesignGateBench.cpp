#include "design/DesignFileReader.h"
#include "support/DesignWriteFixture.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/DesignEditJudge.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The tutor design saved by the program itself, read back by each run. Each
// benchmark makes its own, inside the run's temporary per-user folders, so
// that none depends on another having run before it.
struct SavedTutor {
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("Tutor"));
    Kayak kayak;

    SavedTutor()
    {
        kayak.defaultKayak(fixtureWrite());
        kayak.kayakCore->saveCurrentKayakData(file);
    }
};

}  // namespace

// Opening the tutor's saved file as File > Open does: read, gate, apply and
// ready the design. Goal for what the gate adds: under 50 ms.
static void BM_OpenTutorFile(benchmark::State& state)
{
    SavedTutor tutor;
    for (auto _ : state) {
        const DesignFileReader::Outcome outcome = DesignFileReader::read(tutor.file);
        DesignFileReader::open(fixtureWrite(), *tutor.kayak.kayakCore, outcome, tutor.file);
        tutor.kayak.kayakCore->GetNewKayakReady(fixtureWrite());
    }
}
BENCHMARK(BM_OpenTutorFile)->Unit(benchmark::kMillisecond);

// The gate alone on the tutor's file: what it adds to the opening above.
static void BM_GateOnTutorFile(benchmark::State& state)
{
    SavedTutor tutor;
    const DesignFileReader::Outcome outcome = DesignFileReader::read(tutor.file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesignGate::judge(*outcome.content));
    }
}
BENCHMARK(BM_GateOnTutorFile)->Unit(benchmark::kMillisecond);

// The judgement of a design window's edit on the tutor, which the design
// door runs at the end of every command: the gate on what a save would
// write. It stands, so nothing is put back.
static void BM_JudgeAnEditOfTheTutor(benchmark::State& state)
{
    SavedTutor tutor;
    // The open design a window edits is readied as the program opens it.
    Kayak& kayak = tutor.kayak;
    kayak.kayakCore->GetNewKayakReady(fixtureWrite());
    const WriteReadCore::CopyParts before = kayak.kayakCore->keepNow();
    for (auto _ : state)
        benchmark::DoNotOptimize(DesignEditJudge::judge(kayak, before, fixtureWrite()));
}
BENCHMARK(BM_JudgeAnEditOfTheTutor)->Unit(benchmark::kMillisecond);
