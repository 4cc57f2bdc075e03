// The profile's edits that move the deck or the seam under it, each as the
// window makes it: one command through the door, with the deck repair the
// edit needs and the judgement of the result. A deck point's height stepped
// up and down again (the near-bow point, which stands clear of every fold
// and of the seam), and the seam's middle bow factor stepped up and down,
// which reshapes the seam under the whole deck. On the tutor and on
// Create's longest hull. Goal: within a frame (16 ms).

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/DoorSteps.h"
#include "windows/StartDesign.h"

#include <benchmark/benchmark.h>

namespace {

using W = WriteReadCore;

void stepTheNearBowPoint(benchmark::State& state, Kayak& kayak)
{
    BezierStartEndY0& line = *kayak.SV->deckBL;
    stepThroughTheDoor(state, kayak, 1, [&](const DesignWrite& write, int by) {
        line.SetBezY(1, line.GetBezY(1) + by);
        kayak.kayakCore->UpdateCoreDeckDataFromSV_DeckBL(write);
    });
}

void stepTheSeamFactor(benchmark::State& state, Kayak& kayak)
{
    stepThroughTheDoor(state, kayak, 1, [&](const DesignWrite& write, int by) {
        auto store = kayak.kayakCore->nowInts(write);
        store.set2(W::iSeamHt_mB, store.get2(W::iSeamHt_mB) + by);
        kayak.UM->ItemChanged(QStringLiteral("iSmb"));
    });
}

}  // namespace

static void BM_DeckPointStepCommand_Tutor(benchmark::State& state)
{
    Kayak kayak;
    StartDesign::loadTutor(kayak);
    stepTheNearBowPoint(state, kayak);
}
BENCHMARK(BM_DeckPointStepCommand_Tutor)->Unit(benchmark::kMillisecond);

static void BM_DeckPointStepCommand_Create8000(benchmark::State& state)
{
    Kayak kayak;
    if (createLongest(state, kayak))
        stepTheNearBowPoint(state, kayak);
}
BENCHMARK(BM_DeckPointStepCommand_Create8000)->Unit(benchmark::kMillisecond);

static void BM_SeamFactorStepCommand_Tutor(benchmark::State& state)
{
    Kayak kayak;
    StartDesign::loadTutor(kayak);
    stepTheSeamFactor(state, kayak);
}
BENCHMARK(BM_SeamFactorStepCommand_Tutor)->Unit(benchmark::kMillisecond);

static void BM_SeamFactorStepCommand_Create8000(benchmark::State& state)
{
    Kayak kayak;
    if (createLongest(state, kayak))
        stepTheSeamFactor(state, kayak);
}
BENCHMARK(BM_SeamFactorStepCommand_Create8000)->Unit(benchmark::kMillisecond);
