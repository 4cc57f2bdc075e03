// The stability window's heel sweep over the tutor design: every station
// polygon turned and measured at each degree from 0 to 90 with one waterline
// correction per degree, then the friction rays cast once. It runs on one
// core beside the window; goal under 100 ms for the whole computed sweep.

#include "analysis/HeelSweep.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <benchmark/benchmark.h>

static void BM_HeelSweep_Tutor(benchmark::State& state)
{
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
    kayak.CA->DisplacementFromMaxArea();
    kayak.PolyVorn->BuildFor(kayak);
    HeelSection prepared(HeelSection::Inputs::fromDesign(kayak));
    prepared.fillAllVertices(*kayak.XG, kayak.storedNow(WriteReadCore::iEnter),
                             kayak.storedNow(WriteReadCore::iLeave), kayak.storedNow(WriteReadCore::iSideType),
                             kayak.storedNow(WriteReadCore::iDeckType));
    HeelSweep::Inputs inputs;
    inputs.section = prepared.inputs();
    inputs.allWaterline = *prepared.allWaterline;
    inputs.testWeightKg = static_cast<int>(kayak.CA->rDisplacement * 0.001);
    inputs.cgDistance = 250 - kayak.storedNow(WriteReadCore::iRockMaxDrft);
    inputs.start = 30;
    inputs.stop = kayak.storedNow(WriteReadCore::iLength) / 10;
    inputs.interval = 30;
    inputs.markerSize = 7;
    inputs.outlines = prepared.allVerticesEveryCm;
    const HeelSweep::Listener quiet;
    for (auto _ : state) {
        state.PauseTiming();
        HeelSweep sweep(inputs);
        state.ResumeTiming();
        benchmark::DoNotOptimize(sweep.run(quiet));
    }
    state.counters["stations"] = kayak.PolyVorn->polyNum;
}
BENCHMARK(BM_HeelSweep_Tutor)->Unit(benchmark::kMillisecond);
