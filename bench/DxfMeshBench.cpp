// "Create DXF" runs straight through while the output window waits, so the
// mesh must be ready well within what a user waits for.
//
// BM_DxfMesh_Tutor/<slider>: the tutor design's DXF mesh at the accuracy
// slider's value (50 the opening value, 100 the finest): loading the
// profile, adding bulkheads, sampling the sections and adding vertices, then
// emptying the mesh; no file is written. Goal at the finest slider: under
// 200 ms.

#include "core/Kayak.h"
#include "core/UpToDateManager.h"
#include "geometry/Sideview.h"
#include "output/DXF.h"
#include "output/DxfProfileLoader.h"
#include "output/DxfSectionLoader.h"

#include <benchmark/benchmark.h>

static void BM_DxfMesh_Tutor(benchmark::State& state)
{
    Kayak kayak;
    kayak.defaultKayak();
    kayak.SV->BezDeckUpdate();
    kayak.UM->UpdateEverything();
    DXF mesh;
    mesh.CheckPointToLine = true;
    mesh.SetAccuracyFromSlider(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DxfProfileLoader::FillProfileArrays(mesh, kayak);
        mesh.AddEnoughBulkheads();
        DxfSectionLoader::FillXS_Arrays(mesh, kayak);
        mesh.AddEnoughVertices();
        state.counters["bulkheads"] = mesh.GetTotBulk();
        state.counters["vertices"] = mesh.GetNumDK() + mesh.GetNumSD() + mesh.GetNumUW();
        mesh.FreeProfileMemory();
        mesh.FreeXSMemory();
    }
}
BENCHMARK(BM_DxfMesh_Tutor)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
