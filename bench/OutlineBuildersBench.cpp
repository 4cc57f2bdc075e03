// The section group's outline builders: the hull, deck and side outlines of
// every tutor station built into one buffer must stay well under 2 ms.

#include "controls/cnIsotropic.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace {

// The tutor design with every section solved, built once.
Kayak& solvedTutor()
{
    static Kayak* kayak = [] {
        auto* k = new Kayak();
        k->defaultKayak(fixtureWrite());
        k->SV->BezDeckUpdate(fixtureWrite());
        k->UM->UpdateEverything();
        return k;
    }();
    return *kayak;
}

// The builders note some stations in the debug log; a benchmark must not
// time the terminal.
void quietLog(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

static void BM_HullDeckSideEveryStation(benchmark::State& state)
{
    Kayak& kayak = solvedTutor();
    XsecGroup& group = *kayak.XG;
    const QtMessageHandler previous = qInstallMessageHandler(&quietLog);
    const int deckType = kayak.storedNow(WriteReadCore::iDeckType);
    cnIsotropic canvas;
    for (auto _ : state) {
        for (int i = 0; i <= group.iLenCM; ++i) {
            benchmark::DoNotOptimize(group.ProvideHullArray_X(i, canvas));
            if (deckType == 1)
                group.ProvideDeckArrayArch_X(i, canvas);
            else if (deckType == 2)
                group.ProvideDeckArrayBezier_X(i, canvas);
            else
                group.ProvideDeckArrayEllipse_X(i, canvas);
            group.ProvideSideArrayBezier_X(i, canvas);
        }
        benchmark::DoNotOptimize(canvas.D2A.numElement());
    }
    qInstallMessageHandler(previous);
    state.counters["stations"] = group.iLenCM + 1;
}
BENCHMARK(BM_HullDeckSideEveryStation)->Unit(benchmark::kMillisecond);
