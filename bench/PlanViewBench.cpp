// The plan view's work after an edit of the tutor design: one full redraw of
// the plan canvas with the results a waterline edit makes stale computed
// again (goal under 5 ms), and the rule that keeps the waterline inside the
// seam line with every section stale (goal under 20 ms).

#include "controls/cnIsotropic.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/ProgramHeaps.h"
#include "windows/PlanViewRules.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The tutor design with its deck line built and every result current, with
// the per-user folders pointed at a temporary folder.
Kayak& tutor()
{
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/halvoren-bench-XXXXXX"));
    static std::unique_ptr<Kayak> kayak = [] {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
        auto k = std::make_unique<Kayak>();
        k->defaultKayak(fixtureWrite());
        k->SV->BezDeckUpdate(fixtureWrite());
        k->UM->UpdateEverything();
        return k;
    }();
    return *kayak;
}

// The plan canvas at its layout size, its world box from the design.
cnIsotropic& planCanvas(Kayak& kayak)
{
    static cnIsotropic canvas;
    const Str1Int1Array& store = kayak.kayakCore->coreNow_Int;
    const PlanViewRules::Box box = PlanViewRules::mainBox(store.get2(WriteReadCore::iLength), store.get2(11));
    canvas.setImageSize(QSize(1016, 229));
    canvas.xMin = box.xMin;
    canvas.xMax = box.xMax;
    canvas.yMin = box.yMin;
    canvas.yMax = box.yMax;
    canvas.InitialDimension();
    return canvas;
}

void redrawAfterWaterlineEdit(benchmark::State& state)
{
    Kayak& kayak = tutor();
    cnIsotropic& canvas = planCanvas(kayak);
    UpToDateManager& um = *kayak.UM;
    for (auto _ : state) {
        um.ItemChanged(QStringLiteral("iWb"));
        canvas.WhiteBackground();
        kayak.BV->DrawBirdSeamIso(canvas, QColor(0, 0, 0), QColor(255, 0, 255));
        kayak.BV->DrawBirdWaterIso(canvas, QColor(0, 0, 255), QColor(255, 150, 0));
        um.UpdateIfNecessary(QStringLiteral("CF"));
        um.UpdateIfNecessary(QStringLiteral("CB"));
        um.UpdateIfNecessary(QStringLiteral("halfAngleEntry"));
        um.UpdateIfNecessary(QStringLiteral("halfAngleExit"));
        kayak.LocationValues();
    }
}
BENCHMARK(redrawAfterWaterlineEdit)->Unit(benchmark::kMillisecond);

void seamWaterOverlapWithStaleSections(benchmark::State& state)
{
    Kayak& kayak = tutor();
    UpToDateManager& um = *kayak.UM;
    for (auto _ : state) {
        um.ItemChanged(QStringLiteral("iMaxWL_Wth"));
        kayak.BV->PreventSeamWaterOverlap(fixtureWrite());
    }
}
BENCHMARK(seamWaterOverlapWithStaleSections)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    useTheProgramsHeaps();
    // Drawing on a canvas image needs the GUI application's fonts and images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
