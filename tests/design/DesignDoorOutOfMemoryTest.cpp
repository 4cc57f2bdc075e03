// A machine out of memory in a command through the design door: whichever
// allocation fails (the change's own, the judgement's, the put-back's, the
// telling's), the design is the one before the command, the failure reaches
// the handler in the machine's words, and the next command and a save come
// out as they do in a process where nothing failed.

#include "design/DesignDoor.h"
#include "support/SavedDesignBytes.h"
#include "support/DesignWriteFixture.h"
#include "support/FailingAllocations.h"

#include "DesignState.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using W = WriteReadCore;

// An edit a design window makes, as one command: a row of the store moved
// by a step, the window's figures made again within it as its handler makes
// them, and the step back.
struct Edit {
    const char* name;
    int row;
    int step;
};

// The plan view's seam width, the profile's seam height at the bow and its
// deck, the curve of areas' largest area and its station.
const Edit edits[] = {
    {"plan view seam width", W::iSeamMaxWth, 10},
    {"plan view waterline width", W::iWtrLnMaxWth, -10},
    {"profile bow seam height", W::iSeamHtBow, -10},
    {"profile greatest draft", W::iRockMaxDrft, 5},
    {"curve of areas largest area", W::iCA_MaxArea, 500},
    {"curve of areas station of the largest area", W::iCA_LocMaxArea, 50},
};

DesignDoor::Change changeOf(Kayak& kayak, int row, int value)
{
    return [&kayak, row, value](const DesignWrite& write) {
        kayak.kayakCore->nowInts(write).set2(row, value);
        kayak.UM->StoreRowChanged(row);
        kayak.UM->UpdateEverything();
    };
}

// The deck line the profile draws, point by point.
std::vector<std::pair<double, double>> profileDeck(Kayak& kayak)
{
    std::vector<std::pair<double, double>> points;
    const BezierStartEndY0& line = *kayak.SV->deckBL;
    for (int i = 0; i < line.GetNumBez(); ++i)
        points.emplace_back(line.GetBezX(i), line.GetBezY(i));
    return points;
}

std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// The allocations of one command tried: the first and last runs of them
// whole, the rest at a seeded stride, so that a program's run stays short.
std::vector<long> sampled(long allocations, unsigned seed)
{
    std::set<long> steps;
    for (long n = 1; n <= std::min(allocations, 40L); ++n)
        steps.insert(n);
    for (long n = std::max(1L, allocations - 30); n <= allocations; ++n)
        steps.insert(n);
    std::mt19937 random(seed);
    const long stride = std::max(1L, allocations / 40);
    for (long n = 41 + static_cast<long>(random() % stride); n < allocations - 30; n += stride)
        steps.insert(n);
    return {steps.begin(), steps.end()};
}

}  // namespace

TEST(DesignDoorOutOfMemory, EveryFailedAllocationOfAnEditLeavesTheDesignAsBeforeAndTheNextEditAsWithout)
{
    ScriptedDialogService dialogs;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Saved"));
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        // As in a process where nothing failed: a design of its own, the
        // edit kept, saved.
        QByteArray keptBytes;
        double keptDisplacement = 0.0;
        std::vector<std::pair<double, double>> keptProfileDeck;
        DesignState keptState;
        {
            Kayak fresh;
            DesignSet::apply(fresh, {QStringLiteral("tutor"), {}, {}});
            const int from = fresh.storedNow(edit.row);
            const DesignDoor::Outcome kept = DesignDoor::run(fresh, changeOf(fresh, edit.row, from + edit.step));
            ASSERT_FALSE(kept.refused()) << kept.refusal.toStdString();
            ASSERT_TRUE(kept.changed);
            fresh.UM->UpdateEverything();
            keptDisplacement = fresh.CA->rDisplacement;
            keptProfileDeck = profileDeck(fresh);
            keptState = DesignState::of(*fresh.kayakCore);
            keptBytes = SavedDesignBytes::of(fresh, file);
        }
        Kayak kayak;
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        W& core = *kayak.kayakCore;
        const int from = kayak.storedNow(edit.row);
        const DesignState before = DesignState::of(core);
        FailingAllocations::count();
        DesignDoor::run(kayak, changeOf(kayak, edit.row, from + edit.step));
        const long allocations = FailingAllocations::stop();
        ASSERT_GT(allocations, 100);
        DesignDoor::run(kayak, changeOf(kayak, edit.row, from));
        ASSERT_EQ(DesignState::of(core), before);
        // One allocation failing, of the program's own and of the C
        // library's; and every one from it on, as a machine whose memory
        // stays used up fails them, the put-back among them.
        const struct {
            const char* name;
            bool withC;
            long inARow;
        } modes[] = {{"allocation ", false, 1},
                     {"allocation (the C library's counted) ", true, 1},
                     {"every allocation from ", true, std::numeric_limits<long>::max()}};
        for (const auto& mode : modes) {
            const bool withC = mode.withC;
            for (const long n : sampled(allocations, static_cast<unsigned>(edit.row) * 3 + mode.inARow % 3 + withC)) {
                const std::string where =
                    std::string(mode.name) + std::to_string(n) + " of " + std::to_string(allocations);
                dialogs.messages.clear();
                dialogs.boxes.clear();
                bool failed = false;
                DesignDoor::Outcome outcome;
                FailingAllocations::count(n, withC, mode.inARow);
                try {
                    outcome = DesignDoor::run(kayak, changeOf(kayak, edit.row, from + edit.step));
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
                FailingAllocations::stop();
                // Failed or refused for want of memory, nothing of the edit
                // stays; kept, it is kept whole, as without the failure.
                // The want of memory is no refusal of the edit, which would
                // name the edit after the machine's words: it goes on to the
                // handler, which tells it in the machine's words alone.
                EXPECT_FALSE(outcome.refused()) << where << ": refused: " << outcome.refusal.toStdString();
                if (failed || outcome.refused()) {
                    ASSERT_EQ(DesignState::of(core), before) << where << ": the design is not the one before";
                } else {
                    ASSERT_EQ(DesignState::of(core), keptState) << where << ": kept other than without the failure";
                    DesignDoor::run(kayak, changeOf(kayak, edit.row, from));
                    ASSERT_EQ(DesignState::of(core), before) << where;
                }
                // No box of a program's fault: the failure is the handler's
                // to tell.
                EXPECT_TRUE(dialogs.failures().isEmpty()) << where << ": " << dialogs.failures().join('\n').toStdString();
                // The next edit, with memory to spare, keeps what it keeps
                // without the failure; its figures and its save the same.
                const DesignDoor::Outcome next = DesignDoor::run(kayak, changeOf(kayak, edit.row, from + edit.step));
                ASSERT_FALSE(next.refused()) << where << ": the next edit is refused: " << next.refusal.toStdString();
                ASSERT_EQ(DesignState::of(core), keptState) << where << ": the next edit kept another design";
                kayak.UM->UpdateEverything();
                EXPECT_EQ(bits(kayak.CA->rDisplacement), bits(keptDisplacement)) << where;
                EXPECT_EQ(profileDeck(kayak), keptProfileDeck) << where << ": the profile shows another deck";
                if (n % 7 == 0) {
                    const QByteArray saved = SavedDesignBytes::of(kayak, file);
                    EXPECT_EQ(saved, keptBytes) << where << ": saved other than without the failure";
                }
                DesignDoor::run(kayak, changeOf(kayak, edit.row, from));
                ASSERT_EQ(DesignState::of(core), before) << where;
            }
        }
    }
}

// The one box of a kept edit is made whole or not at all: an allocation that
// fails as its text is built (a list of the three that the C library could
// not make among them) reaches the command's handler as a failure, never a
// box read from memory that is not there.
TEST(DesignDoorOutOfMemory, TheBoxOfAKeptEditIsMadeWholeOrFailsInWords)
{
    DesignDoor::Outcome outcome;
    outcome.solverReport = QStringLiteral("The solver's report.");
    outcome.stepsTold = QStringLiteral("What the steps told.");
    const QString told = QStringLiteral("The notice.");
    const QString whole = outcome.boxWith(told);
    ASSERT_EQ(whole, QStringLiteral("The solver's report.\n\nWhat the steps told.\n\nThe notice."));
    FailingAllocations::count(0, true);
    (void)outcome.boxWith(told);
    const long allocations = FailingAllocations::stop();
    ASSERT_GT(allocations, 0);
    for (long n = 1; n <= allocations + 1; ++n) {
        QString box;
        FailingAllocations::count(n, true);
        try {
            box = outcome.boxWith(told);
        } catch (const std::bad_alloc&) {
            FailingAllocations::stop();
            continue;
        }
        FailingAllocations::stop();
        EXPECT_EQ(box, whole) << "allocation " << n;
    }
}
