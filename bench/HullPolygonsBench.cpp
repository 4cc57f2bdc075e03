// The stability and particulars windows build the hull polygons when they
// open, and a heel sweep turns and measures every station polygon at 91
// angles, then casts the friction rays once: each must stay well inside what
// a user waits for.
//
// BM_BuildPolygons_Tutor: the seven steps of a window's build on the tutor
// design (polygons, totals, 5 mm volume table, polygon waterline); goal under
// 100 ms. BM_HeelOneAngle_Tutor: one heel angle over every station, polygon
// plus area and centroid; goal under 1 ms. BM_MakeRays_Tutor: the friction
// rays over the tutor's station outlines; goal under 20 ms.

#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"
#include "geometry/HeelSection.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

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

static void BM_BuildPolygons_Tutor(benchmark::State& state)
{
    Kayak kayak;
    solveTutor(kayak);
    for (auto _ : state) {
        kayak.PolyVorn->VolWaterlineMM3.myRedim(-1);
        benchmark::DoNotOptimize(kayak.PolyVorn->BuildFor(kayak));
    }
    state.counters["stations"] = kayak.PolyVorn->polyNum;
    state.counters["tableRows"] = kayak.PolyVorn->VolWaterlineMM3.UBound();
}
BENCHMARK(BM_BuildPolygons_Tutor)->Unit(benchmark::kMillisecond);

static void BM_HeelOneAngle_Tutor(benchmark::State& state)
{
    Kayak kayak;
    solveTutor(kayak);
    kayak.PolyVorn->BuildFor(kayak);
    HeelSection heel(HeelSection::Inputs::fromDesign(kayak));
    heel.tiltWaterline = *heel.allWaterline;
    const int stations = kayak.PolyVorn->polyNum;
    for (auto _ : state) {
        double total = 0;
        for (int s = 1; s <= stations; ++s) {
            heel.tiltPolyPosCM = s;
            heel.CreateTiltPolygonCalcExtremeVertex(30, s);
            double area = 0, x = 0, y = 0;
            heel.AreaCentroidTiltPoly(area, x, y);
            total += area;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["stations"] = stations;
}
BENCHMARK(BM_HeelOneAngle_Tutor)->Unit(benchmark::kMicrosecond);

static void BM_MakeRays_Tutor(benchmark::State& state)
{
    Kayak kayak;
    solveTutor(kayak);
    kayak.PolyVorn->BuildFor(kayak);
    HeelSection heel(HeelSection::Inputs::fromDesign(kayak));
    heel.fillAllVertices(*kayak.XG, kayak.storedNow(WriteReadCore::iEnter), kayak.storedNow(WriteReadCore::iLeave),
                         kayak.storedNow(WriteReadCore::iSideType), kayak.storedNow(WriteReadCore::iDeckType));
    QList<int> values;
    for (auto _ : state) {
        heel.makeRays(values);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["outlines"] = static_cast<double>(heel.allVerticesEveryCm.size());
}
BENCHMARK(BM_MakeRays_Tutor)->Unit(benchmark::kMillisecond);
