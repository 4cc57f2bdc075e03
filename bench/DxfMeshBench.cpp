// "Create DXF" runs straight through while the output window waits, so the
// mesh must be ready well within what a user waits for.
//
// BM_DxfMesh_Tutor/<slider>: the tutor design's DXF mesh at the accuracy
// slider's value (50 the opening value, 100 the finest): loading the
// profile, adding bulkheads, sampling the sections and adding vertices, then
// emptying the mesh; no file is written. Goal at the finest slider: under
// 200 ms.

#include "core/DialogService.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "output/DXF.h"
#include "output/DxfProfileLoader.h"
#include "output/DxfSectionLoader.h"
#include "output/DxfText.h"
#include "persistence/DesignFileChooser.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The tutor design, solved as the program opens it.
static void solveTutor(Kayak& kayak)
{
    kayak.defaultKayak(fixtureWrite());
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
}

// One Create DXF build up to the writing.
static void buildMesh(DXF& mesh, Kayak& kayak)
{
    DxfProfileLoader::FillProfileArrays(mesh, kayak);
    mesh.AddEnoughBulkheads();
    DxfSectionLoader::FillXS_Arrays(mesh, kayak);
    mesh.AddEnoughVertices();
}

static void BM_DxfMesh_Tutor(benchmark::State& state)
{
    Kayak kayak;
    solveTutor(kayak);
    DXF mesh;
    mesh.CheckPointToLine = true;
    mesh.SetAccuracyFromSlider(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        buildMesh(mesh, kayak);
        state.counters["bulkheads"] = mesh.GetTotBulk();
        state.counters["vertices"] = mesh.GetNumDK() + mesh.GetNumSD() + mesh.GetNumUW();
        mesh.FreeProfileMemory();
        mesh.FreeXSMemory();
    }
}
BENCHMARK(BM_DxfMesh_Tutor)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The save dialog answers with a file in a temporary folder; the saved
// message goes nowhere.
class BenchSaveChooser final : public DesignFileChooser {
public:
    BenchSaveChooser() { DesignFileChooser::install(this); }
    ~BenchSaveChooser() override { DesignFileChooser::install(nullptr); }
    QString chooseDesignFile(const QString&, const QString&) override { return QString(); }
    QString chooseAnyFile() override { return QString(); }
    void closeFrontWindow() override {}
    QString chooseSaveFile(const QString&, const QString&, const QString&, const QString&) override { return path; }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("hull.dxf"));
};

class QuietDialogs final : public DialogService {
public:
    QuietDialogs() { DialogService::install(this); }
    ~QuietDialogs() override { DialogService::install(nullptr); }
    void showMessage(const QString&, MessageKind) override {}
    void runQuestion(Question) override {}
    void beep() override {}
};

// BM_DxfFile_Tutor/<slider>/<sides>: the whole-hull file of the tutor's mesh,
// built once, at the accuracy slider's value, one side or both (twice the
// faces): the text and the file through the save dialog. The time must grow
// with the faces, not faster. Goal for both sides at the finest slider:
// under 150 ms.
static void BM_DxfFile_Tutor(benchmark::State& state)
{
    Kayak kayak;
    solveTutor(kayak);
    DXF mesh;
    mesh.CheckPointToLine = true;
    mesh.SetAccuracyFromSlider(static_cast<int>(state.range(0)));
    mesh.SetBothSides(state.range(1) == 2);
    buildMesh(mesh, kayak);
    BenchSaveChooser chooser;
    QuietDialogs dialogs;
    for (auto _ : state) {
        if (mesh.MakeDXF_File(QStringLiteral("Tutor")) != DXF::FileResult::Written)
            state.SkipWithError("the file was not written");
    }
    DxfText text;
    mesh.WriteHullFaces(text, DXF::AxisOrder::HalfWidthPositionHeight);
    state.counters["faces"] = text.lineCount() / 30;
    state.counters["MB"] = QFileInfo(chooser.path).size() / 1e6;
    mesh.FreeProfileMemory();
    mesh.FreeXSMemory();
}
BENCHMARK(BM_DxfFile_Tutor)->Args({100, 1})->Args({100, 2})->Unit(benchmark::kMillisecond);
