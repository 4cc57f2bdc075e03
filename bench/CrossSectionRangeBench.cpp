// "Draw" in the cross-section window draws a whole range of sections at once,
// straight through on the event loop, so each presentation of the tutor's
// entire range (stations 5 to 500 by 5) must stay well under 50 ms.
//
// BM_DrawRange draws the range on a section canvas of the window's design
// size (788 by 422 pixels), both halves of every section, in each of the six
// presentations; the argument is the presentation's row in the window's
// pop-up.

#include "controls/cnIsotropic.h"
#include "support/DesignWriteFixture.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "windows/CrossXPainter.h"
#include "windows/CrossXRules.h"

#include <benchmark/benchmark.h>

static void BM_DrawRange(benchmark::State& state)
{
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.UM->UpdateEverything();
    const Str1Int1Array& s = kayak.kayakCore->coreNow_Int;
    const Palette& pal = *kayak.PAL;

    cnIsotropic canvas;
    canvas.setImageSize(QSize(788, 422));
    const CrossXRules::Box box = *CrossXRules::canvasBox(0, 0, s.get2(WriteReadCore::iSeamMaxWth),
                                                          s.get2(WriteReadCore::iRockMaxDrft),
                                                          s.get2(WriteReadCore::iSeamHtLow), kayak.SV->iHighestDeck);
    canvas.xMin = box.xMin;
    canvas.xMax = box.xMax;
    canvas.yMin = box.yMin;
    canvas.yMax = box.yMax;
    canvas.InitialDimension();

    CrossXPainter::Setup setup;
    setup.split = s.get2(WriteReadCore::iSeamLocMaxWth) / 10;
    setup.sideType = s.get2(WriteReadCore::iSideType);
    setup.deckType = s.get2(WriteReadCore::iDeckType);
    setup.lastIndex = s.get2(WriteReadCore::iLength) / 10;
    setup.colours = {pal.colorLocation, pal.colorHullXS,   pal.colorBowDeckXS,   pal.colorSternDeckXS,
                     pal.colorBowSideXS, pal.colorSternSideXS, pal.colorBowHullXS, pal.colorSternHullXS,
                     pal.colorAreaTooBig, false};
    const QColor bands[] = {pal.cs01, pal.cs02, pal.cs03, pal.cs04, pal.cs05, pal.cs06,
                            pal.cs07, pal.cs08, pal.cs09, pal.cs10, pal.cs11, pal.cs12};
    setup.contourColour = [&bands](int band) { return bands[band - 1]; };
    CrossXPainter painter(canvas, kayak.XG->axXS, setup);

    const auto presentation = static_cast<CrossXPainter::Presentation>(state.range(0));
    for (auto _ : state) {
        canvas.WhiteBackground();
        painter.drawRange(presentation, 5, 500, 5, true, true, true);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    state.counters["stations"] = 100;
}
BENCHMARK(BM_DrawRange)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
