// A shape-factor edit in the curve-of-areas window redraws and integrates the
// curve, lets the largest area follow the displacement, re-solves the section
// on show and, with "Show Max Limit" on, bounds and shades the limit area. It
// must feel immediate: the goal is under 5 ms.

#include "controls/CanvasSurface.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "windows/LimitArea.h"

#include <QColor>

#include <benchmark/benchmark.h>

namespace {

constexpr int iCA_mB = 7;

}  // namespace

static void BM_ShapeFactorEdit_Tutor(benchmark::State& state)
{
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    kayak.CA->DisplacementFromMaxArea();
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
    // The graph at the window's design size.
    CanvasSurface graph;
    graph.setImageSize(QSize(1016, 275));
    const QColor shade(255, 220, 220);
    CrossSection& shown = kayak.XG->axXS[static_cast<size_t>(kayak.iLocation / 10)];
    int factor = 91;
    for (auto _ : state) {
        factor = factor == 91 ? 92 : 91;
        kayak.kayakCore->nowInts(fixtureWrite()).set2(iCA_mB, factor);
        kayak.CA->DrawCurveOfAreas_CalcAlso(graph);
        kayak.CA->MaxAreaFollowsDisplacement(fixtureWrite());
        shown.rActualWatAng = -1;
        shown.rWetSurOneSec = -1;
        shown.UpdateProperties();
        LimitArea::draw(kayak, graph, shade);
        benchmark::DoNotOptimize(shown.rWetSurOneSec);
    }
    state.counters["limit stations"] = static_cast<double>(LimitArea::stations(200, 4950, 5000).size());
}
BENCHMARK(BM_ShapeFactorEdit_Tutor)->Unit(benchmark::kMillisecond);
