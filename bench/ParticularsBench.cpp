// The particulars window computes every particular when it opens and builds
// the hull polygons half a second later; the wetted-surface window redraws
// its two graphs 3 s after every station change. Both must stay well inside
// what a user waits for.
//
// BM_ParticularsOpenAndVolume_Tutor: the opening's computation and texts,
// then the volume step (polygons, totals, 5 mm table) and its texts on the
// tutor design; goal under 100 ms. BM_WettedSurfaceGraphs_Tutor: one pass of
// the girth and difference curves drawn on graph surfaces of the window's
// size; goal under 10 ms.

#include "analysis/Particulars.h"
#include "support/DesignWriteFixture.h"
#include "analysis/ParticularsText.h"
#include "analysis/WettedSurfaceCurves.h"
#include "controls/cnGraph.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include <benchmark/benchmark.h>

namespace {

void solveTutor(Kayak& kayak)
{
    kayak.defaultKayak(fixtureWrite());
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
    kayak.CA->DisplacementFromMaxArea();
}

}  // namespace

static void BM_ParticularsOpenAndVolume_Tutor(benchmark::State& state)
{
    Kayak kayak;
    solveTutor(kayak);
    for (auto _ : state) {
        ParticularsText texts;
        texts.fillOpening(Particulars::compute(kayak), 1);
        PolyKayak& hull = *kayak.PolyVorn;
        hull.DestroyThePolys();
        hull.BuildFor(kayak);
        texts.fillVolume(hull.totalDisplacementKG, hull.totalSurfaceCM2, hull.totalCenterGravity,
                         kayak.storedNow(WriteReadCore::iRockMaxDrft), 1);
        texts.fillWaterlines(hull.VolWaterlineMM3);
        benchmark::DoNotOptimize(texts.waterlines.size());
    }
}
BENCHMARK(BM_ParticularsOpenAndVolume_Tutor)->Unit(benchmark::kMillisecond);

static void BM_WettedSurfaceGraphs_Tutor(benchmark::State& state)
{
    Kayak kayak;
    solveTutor(kayak);
    cnGraph girth;
    girth.setImageSize(QSize(1016, 200));
    cnGraph difference;
    difference.setImageSize(QSize(1016, 110));
    for (auto _ : state) {
        const WettedSurfaceCurves c = WettedSurfaceCurves::compute(kayak);
        girth.InitialDimension(0, c.lastStation, 0, c.girthGraphTop());
        difference.InitialDimension(0, c.lastStation, 0, c.differenceGraphTop());
        CanvasSurface::Batch girthBatch(girth);
        CanvasSurface::Batch differenceBatch(difference);
        girth.WhiteBackground();
        difference.colorBackground(QColor(255, 255, 240));
        for (int j = std::max(c.firstWetted, 1); j <= c.lastWetted; ++j) {
            girth.DrawRealLineColor(j - 1, c.halfCircle[j - 1], j, c.halfCircle[j], QColor(255, 0, 0));
            girth.DrawRealLineColor(j - 1, c.girth[j - 1], j, c.girth[j], QColor(0, 0, 0));
            difference.DrawRealLineColor(j - 1, c.difference[j - 1], j, c.difference[j], QColor(255, 0, 255));
        }
    }
}
BENCHMARK(BM_WettedSurfaceGraphs_Tutor)->Unit(benchmark::kMillisecond);
