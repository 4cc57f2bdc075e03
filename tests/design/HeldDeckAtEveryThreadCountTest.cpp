// The design an edit leaves, its deck above all, is the same at every count
// of the station pool's threads and however the pool's threads are timed:
// nothing a station's work keeps (a kept solve, a kept reading, a record of
// a curve) may depend on which thread reached a station first, or carry
// what one station left to the next station the same thread takes.
#include "core/DesignStoreIndex.h"
#include "core/HeldFailures.h"
#include "core/NowCopy.h"
#include "core/StationPool.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>
#include "support/BitIdentity.h"

BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

using W = WriteReadCore;

struct Figures {
    std::vector<std::uint64_t> bits;
    std::vector<int> store;
    std::vector<int> deck;
    QList<DialogService::Message> told;
    QStringList refusals;
    bool operator==(const Figures&) const = default;
};

void add(Figures& figures, double v)
{
    figures.bits.push_back(std::bit_cast<std::uint64_t>(v));
}

void record(Figures& figures, Kayak& kayak)
{
    kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
    for (const CrossSection& s : kayak.XG->axXS) {
        add(figures, s.rArea);
        add(figures, s.rDeckHt);
        add(figures, s.rSeamHt);
        add(figures, s.rSeamHalfWth);
        add(figures, s.rActualWatAng);
    }
    add(figures, kayak.CA->rDisplacement);
    PolyKayak& hull = *kayak.PolyVorn;
    hull.BuildFor(kayak, &kayak.judgedPolygons);
    for (std::size_t j = 1; j < hull.axPoly.size(); ++j)
        add(figures, hull.axPoly[j].area);
    add(figures, hull.totalSurfaceCM2);
    add(figures, hull.polyWaterline);
    kayak.judgedPolygons.keep(hull.axPoly);
    const auto& ints = kayak.kayakCore->coreNow_Int;
    for (int row = 1; row <= ints.uBound(); ++row)
        figures.store.push_back(ints.get2(row));
    const TwoIntArray& deck = kayak.kayakCore->coreNowDeck;
    for (int i = 0; i <= deck.UBound(); ++i) {
        figures.deck.push_back(deck.get1(i));
        figures.deck.push_back(deck.get2(i));
    }
}

// Edits through the door that move what the deck repair reads: the seam's
// heights at the bow and at its lowest, the length, stepped out and back,
// each derived and judged, and the figures and deck after each.
Figures editsOf(const char* design)
{
    Figures figures;
    const HeldFailures held;
    Kayak kayak(Kayak::Memory::None);
    DesignSet::apply(kayak, DesignSet::named(design));
    const int steps[][2] = {{DesignStore::iSeamHtBow, 40}, {DesignStore::iSeamHtLow, 60}, {W::iLength, 30},
                            {DesignStore::iSeamHtBow, -40}, {DesignStore::iSeamHtLow, -60}, {W::iLength, -30}};
    for (const auto& [row, by] : steps) {
        const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
            auto store = kayak.kayakCore->nowInts(write);
            store.set2(row, store.get2(row) + by);
            kayak.UM->StoreRowChanged(row);
            kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
        });
        figures.refusals.append(outcome.refusal);
        record(figures, kayak);
    }
    figures.told = held.messages();
    return figures;
}

// Each pool thread, where it holds no station, waits a while drawn from
// its seat and a count: the threads reach the stations in another order
// pass after pass, as on a busy machine.
std::atomic<unsigned> draws{0};
void aWhileDrawn(int seat)
{
    const unsigned n = draws.fetch_add(1, std::memory_order_relaxed) * 2654435761u + static_cast<unsigned>(seat);
    if (n % 3 == 0)
        std::this_thread::sleep_for(std::chrono::microseconds(n % 400));
}

const char* const designs[] = {"short 4000, Bezier side, Bezier deck",
                               "long 6000, old Bezier side code 4, arch deck, keel and seam widths",
                               "straight side, arch deck, ends off the grid"};

}  // namespace

TEST(HeldDeckAtEveryThreadCount, EditsGiveTheDesignOfOneThreadHoweverTheThreadsAreTimed)
{
    ScriptedDialogService dialogs;
    for (const char* design : designs) {
        StationPool::setThreads(1);
        const Figures alone = editsOf(design);
        ASSERT_FALSE(alone.deck.empty()) << design;
        for (const int threads : {2, 4, 7}) {
            StationPool::setThreads(threads);
            for (int round = 0; round < 4; ++round) {
                StationPool::setWorkerPause(round % 2 == 0 ? &aWhileDrawn : nullptr);
                const Figures spread = editsOf(design);
                StationPool::setWorkerPause(nullptr);
                EXPECT_EQ(spread.deck, alone.deck) << design << ", " << threads << " threads, round " << round;
                EXPECT_EQ(spread.store, alone.store) << design << ", " << threads << " threads, round " << round;
                EXPECT_TRUE(spread.bits == alone.bits) << design << ", " << threads << " threads, round " << round;
                EXPECT_EQ(spread.told, alone.told) << design << ", " << threads << " threads, round " << round;
                EXPECT_EQ(spread.refusals, alone.refusals) << design << ", " << threads << " threads, round "
                                                           << round;
            }
        }
    }
    StationPool::setThreads(0);
}
