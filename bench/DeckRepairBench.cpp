// The deck line's repair as the profile window runs it on every refresh:
// on the tutor deck, which needs nothing, and with the deck point at
// 1800 mm lowered to 150 mm, below the seam, which the seam clearance must
// raise millimetre by millimetre. Aims: under 10 ms and under 100 ms. The
// last runs on the tutor deck after each edit of the seam's station factors,
// so that no seam reading is kept from the repair before.

#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Sideview.h"

#include <benchmark/benchmark.h>

namespace {

// The tutor design, its deck point at 1800 mm at the height given (0: as
// the tutor has it), with its deck line built.
void prepare(Kayak& kayak, int heightAt1800)
{
    kayak.defaultKayak(fixtureWrite());
    if (heightAt1800 > 0)
        kayak.kayakCore->nowDeck(fixtureWrite()).set2(1, heightAt1800);
    kayak.SV->BezDeckUpdate(fixtureWrite());
}

void repairFrom(benchmark::State& state, int heightAt1800, int seamFactorChange = 0)
{
    Kayak kayak;
    int change = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare(kayak, heightAt1800);
        change = seamFactorChange - change;
        auto store = kayak.kayakCore->nowInts(fixtureWrite());
        store.set2(WriteReadCore::iSeamHt_mB, store.get2(WriteReadCore::iSeamHt_mB) + change);
        store.set2(WriteReadCore::iSeamHt_mS, store.get2(WriteReadCore::iSeamHt_mS) + change);
        state.ResumeTiming();
        kayak.SV->EnforceReasonableDeckLine();
    }
}

}  // namespace

static void BM_EnforceReasonableDeckLine_Tutor(benchmark::State& state)
{
    repairFrom(state, 0);
}
BENCHMARK(BM_EnforceReasonableDeckLine_Tutor)->Unit(benchmark::kMillisecond);

static void BM_EnforceReasonableDeckLine_LowPointAt1800(benchmark::State& state)
{
    repairFrom(state, 150);
}
BENCHMARK(BM_EnforceReasonableDeckLine_LowPointAt1800)->Unit(benchmark::kMillisecond);

static void BM_EnforceReasonableDeckLine_Tutor_SeamReshaped(benchmark::State& state)
{
    repairFrom(state, 0, 1);
}
BENCHMARK(BM_EnforceReasonableDeckLine_Tutor_SeamReshaped)->Unit(benchmark::kMillisecond);
