#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "support/DesignWriteFixture.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Two design files the program saved itself: the tutor, and the tutor with
// its waterline leaving 50 mm sooner.
struct TwoFiles {
    QTemporaryDir folder;
    QString tutor = folder.filePath(QStringLiteral("Tutor"));
    QString other = folder.filePath(QStringLiteral("Other"));
    Kayak kayak;

    TwoFiles()
    {
        kayak.defaultKayak(fixtureWrite());
        kayak.kayakCore->saveCurrentKayakData(tutor);
        kayak.kayakCore->nowInts(fixtureWrite()).set2(WriteReadCore::iLeave, 4900);
        kayak.kayakCore->saveCurrentKayakData(other);
        kayak.kayakCore->GetNewKayakReady(fixtureWrite());
    }
};

}  // namespace

// Opening another design file as File > Open does, one entry through the
// design door: the file read, the design readied and judged as it enters.
// The two files are opened in turn, so each opening replaces another design.
static void BM_OpenAnotherFileThroughTheDoor(benchmark::State& state)
{
    TwoFiles files;
    WriteReadCore& core = *files.kayak.kayakCore;
    bool tutor = false;
    for (auto _ : state) {
        const QString& file = tutor ? files.tutor : files.other;
        tutor = !tutor;
        DesignDoor::enter(files.kayak, [&](const DesignWrite& write) {
            benchmark::DoNotOptimize(core.openSP(write, file) && core.GetNewKayakReady(write));
        });
    }
}
BENCHMARK(BM_OpenAnotherFileThroughTheDoor)->Unit(benchmark::kMillisecond);
