// The 3-D view and the slice view of the tutor design: one full redraw of
// the 3-D canvas at heel 10 and view 30/20 with every edge and fill switch
// on, 797 x 717 pixels (goal under 8 ms at the opening range 5 .. 499 every
// 10 cm, under 25 ms at every centimetre), and the three slice stacks at
// their opening thicknesses (goal under 50 ms together).

#include "controls/cnIsotropic.h"
#include "support/DesignWriteFixture.h"
#include "core/Palette.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "visual/DesignSliceSections.h"
#include "visual/PlaneSettings.h"
#include "visual/PolarKayak.h"
#include "visual/SliceStack.h"
#include "visual/StationOutline.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Both benchmarks share this one design. The first call builds it, so callers fetch it before
// their timing loop.
Kayak& tutor()
{
    // Declared before the design so that the folder exists when the lambda reads its path and, as
    // statics are destroyed in reverse order, outlives the design.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/halvoren-bench-XXXXXX"));
    static std::unique_ptr<Kayak> kayak = [] {
        // The redirection comes before the Kayak is constructed, so its core's look for a memory
        // file stays out of the user's own folders.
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

// The model is filled and posed once outside the loop, so only the drawing is timed.
void redraw3D(benchmark::State& state)
{
    Kayak& kayak = tutor();
    const int lengthCM = static_cast<int>(kayak.kayakCore->coreNow_Int.get2(WriteReadCore::iLength) * 0.1);
    PolarKayak model = PolarKayak::forDesign(lengthCM, kayak);
    StationOutline::fillModel(model, *kayak.XG, lengthCM);
    const int interval = static_cast<int>(state.range(0));
    // Integer division puts the last station on a whole step from 5: interval 10 gives 5 + 10 * 49
    // = 495, interval 1 gives 499.
    const int last = 5 + interval * ((499 - 5) / interval);
    // The range is mirrored along the length, which also swaps its ends: on a 500 cm hull, 5 ..
    // 495 at interval 10 stays 5 .. 495, while 5 .. 499 at interval 1 becomes 1 .. 495.
    model.SetStartEndInterval(lengthCM - last, lengthCM - 5, interval);
    model.SetTilt(10);
    model.SetLongitude(30);
    model.SetLatitude(20);
    model.SetPolarDrawWhat(true, true, true, true, true, true, true, true, true);
    cnIsotropic canvas;
    canvas.setImageSize(QSize(797, 717));
    for (auto _ : state)
        model.DrawPolarKayak(canvas, 1);
}
BENCHMARK(redraw3D)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

class Opening : public PlaneSettings {
public:
    int colourMode() const override { return 0; }
    QColor monoColour() const override { return QColor(0, 0, 0); }
    QColor gradientStart() const override { return QColor(225, 0, 0); }
    QColor gradientStop() const override { return QColor(0, 225, 0); }
    QColor contourColour(int) const override { return QColor(0, 0, 0); }
};

void sliceStacks(benchmark::State& state)
{
    Kayak& kayak = tutor();
    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    Opening opening;
    cnIsotropic deck, hull, side;
    const int length = kayak.kayakCore->coreNow_Int.get2(WriteReadCore::iLength);
    // Half the seam width plus a 5 mm margin: a width of 600 gives 305.
    const int half = (kayak.kayakCore->coreNow_Int.get2(WriteReadCore::iSeamMaxWth) + 10) / 2;
    for (cnIsotropic* c : {&deck, &hull, &side}) {
        c->setImageSize(QSize(1010, 180));
        c->xMin = -10;
        c->xMax = length + 10;
        c->yMin = -half;
        c->yMax = half;
    }
    // The side view is not symmetric, so it replaces the loop's vertical range with the draft
    // below and the deck above, before InitialDimension runs.
    side.yMin = -(kayak.kayakCore->coreNow_Int.get2(WriteReadCore::iRockMaxDrft) + 10);
    side.yMax = kayak.SV->iHighestDeck + 10;
    for (cnIsotropic* c : {&deck, &hull, &side})
        c->InitialDimension();
    // One iteration draws all three stacks, so the reported time is their sum.
    for (auto _ : state) {
        stack.DrawDeckSlabs(deck, opening, 10);
        stack.DrawHullSlabs(hull, opening, 20, false, kayak.PAL->colorPaleWater);
        stack.DrawSagittalSlabs(side, opening, 20, false, kayak.PAL->colorPaleWater);
    }
}
BENCHMARK(sliceStacks)->Unit(benchmark::kMillisecond);

}  // namespace
