#include "design/Kayak.h"
#include "windows/StartDesign.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The per-user folders point into a temporary folder for the whole run, so
// the design core's look for its memory file touches nothing of the user's.
Kayak& design()
{
    static QTemporaryDir home;
    static Kayak* kayak = [] {
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        return new Kayak();
    }();
    return *kayak;
}

}  // namespace

// Create's computation for the start window's opening values: the new
// design's store, its displacement, sections, deck line and every derived
// result up to the deck's highest point. Goal: under 50 ms.
static void BM_CreateNewDesign5000mm(benchmark::State& state)
{
    Kayak& kayak = design();
    for (auto _ : state)
        StartDesign::createNew(kayak, QStringLiteral("Sea Wolf"), QString(), 5000, StartDesign::Average, 110000);
}
BENCHMARK(BM_CreateNewDesign5000mm)->Unit(benchmark::kMillisecond);
