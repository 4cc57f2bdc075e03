// A machine out of memory in the commands of a design whose tweaks are in
// use, and as a tweak window proposes its points: every command the windows
// run through the design door on such a design is judged against the
// tweaks' fixed points, so every one of them reaches the tweaks' code. Each
// allocation of the command (the C library's among them, as Qt's containers
// ask for theirs) failing in turn, and every one from it on as a machine
// whose memory stays used up fails them, the put-back among them: nothing of
// the command stays (a command the door refuses is refused in its own words
// or fails), no box names the program's code, the next command and a save
// come out as in a process where nothing failed, and where the program's own
// code meets the failure the command and its put-back leave no more memory
// taken than there was before them.

#include "DesignState.h"

#include "core/StationPool.h"
#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/RockerTweakRules.h"
#include "design/SeamWidthTweakRules.h"
#include "design/TweakRules.h"
#include "design/WriteReadCore.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "support/DesignSet.h"
#include "support/FailingAllocations.h"
#include "support/SavedDesignBytes.h"
#include "support/ScriptedDialogService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <set>
#include <string>

namespace {

using W = WriteReadCore;

// What of the design differs, named, for the failure's message.
std::string differences(const DesignState& held, const DesignState& wanted)
{
    std::string out;
    const auto part = [&](const char* name, bool same) {
        if (!same)
            out += std::string(out.empty() ? "" : ", ") + name;
    };
    for (int i = 0; i < std::min(held.values.size(), wanted.values.size()); ++i)
        part(held.names.value(i).toUtf8().constData(), held.values[i] == wanted.values[i]);
    part("the deck", held.deck == wanted.deck);
    part("the rocker points", held.rocker == wanted.rocker);
    part("the seam-width points", held.seamWidth == wanted.seamWidth);
    part("the point counts", held.rockerCount == wanted.rockerCount && held.seamWidthCount == wanted.seamWidthCount);
    part("the copies", held.start == wanted.start && held.snap == wanted.snap);
    return out.empty() ? "the rest" : out;
}

void storeRow(Kayak& kayak, const DesignWrite& write, int row, int value)
{
    kayak.kayakCore->nowInts(write).set2(row, value);
    kayak.UM->StoreRowChanged(row);
    kayak.UM->UpdateEverything();
}

// The deck point a profile arrow moves, at its height.
void deckPointAt(Kayak& kayak, const DesignWrite& write, int index, int height)
{
    kayak.UM->ItemChanged(QStringLiteral("deck"));
    BezierStartEndY0& line = *kayak.SV->deckBL;
    line.SetChosenBezIndex(index);
    line.SetChosenBezY(height);
    kayak.kayakCore->UpdateCoreDeckDataFromSV_DeckBL(write);
    kayak.UM->UpdateEverything();
}

// A command as a window runs it, and the one that puts the design back;
// none for a command the door refuses, whose refusal is worked out in full
// (its words built, the design put back) all the same.
struct Command {
    const char* name;
    std::function<void(Kayak&, const DesignWrite&)> run;
    std::function<void(Kayak&, const DesignWrite&)> back;
};

// A free point near the middle of the curve, neither fixed nor next to an
// end.
template <typename Curve>
int freePoint(Curve& curve, int count)
{
    for (int i = count / 2; i > 1; --i) {
        if (!curve.isIndexFixed(i) && !curve.isIndexFixed(i - 1) && !curve.isIndexFixed(i + 1))
            return i;
    }
    return -1;
}

// The tweaks' curves, their free point chosen as a click on the window's
// strip chooses it (a command put back leaves no point chosen).
TwkRckBez& rocker(Kayak& kayak)
{
    TwkRckBez& curve = *kayak.kayakCore->rockerCurve();
    curve.setChosenRockIndex(freePoint(curve, curve.rockPointCount()));
    return curve;
}

TwkSmWthBez& seamWidth(Kayak& kayak)
{
    TwkSmWthBez& curve = *kayak.kayakCore->seamWidthCurve();
    curve.setChosenSmWthIndex(freePoint(curve, curve.seamWidthPointCount()));
    return curve;
}

const int wide = std::numeric_limits<int>::max() / 4;

// The tutor with both tweaks in use, their points as the windows
// propose them, the middle ones chosen.
void bothTweaksInUse(Kayak& kayak)
{
    DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
    const auto through = [&](const std::function<void(const DesignWrite&)>& change) {
        const DesignDoor::Outcome outcome = DesignDoor::run(kayak, change);
        ASSERT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
    };
    through([&](const DesignWrite& w) { RockerTweakRules::windowOpens(kayak, w); });
    through([&](const DesignWrite& w) { kayak.SV->setTweakActive(w, true); });
    through([&](const DesignWrite& w) { RockerTweakRules::windowLeaves(kayak, w); });
    through([&](const DesignWrite& w) { SeamWidthTweakRules::windowOpens(kayak, w); });
    through([&](const DesignWrite& w) { kayak.BV->setTweakSmWthActive(w, true); });
    through([&](const DesignWrite& w) { SeamWidthTweakRules::windowLeaves(kayak, w); });
    ASSERT_TRUE(RockerTweakRules::inUse(kayak));
    ASSERT_TRUE(SeamWidthTweakRules::inUse(kayak));
    ASSERT_GT(rocker(kayak).getChosenRockIndex(), 1);
    ASSERT_GT(seamWidth(kayak).getChosenSmWthIndex(), 1);
}

// The seam-width points of that design, made once, before any command: the
// removal of a point added takes out the one not among them.
const QList<QPoint>& seamWidthPointsInUse()
{
    static const QList<QPoint> points = [] {
        Kayak kayak;
        bothTweaksInUse(kayak);
        return DesignState::points(kayak.kayakCore->seamWidthCurve()->seamWidthPoints());
    }();
    return points;
}

std::vector<Command> commands()
{
    return {
        {"rocker tweak switched off", [](Kayak& k, const DesignWrite& w) { k.SV->setTweakActive(w, false); },
         [](Kayak& k, const DesignWrite& w) { k.SV->setTweakActive(w, true); }},
        {"seam-width tweak switched off", [](Kayak& k, const DesignWrite& w) { k.BV->setTweakSmWthActive(w, false); },
         [](Kayak& k, const DesignWrite& w) { k.BV->setTweakSmWthActive(w, true); }},
        {"seam-width point widened",
         [](Kayak& k, const DesignWrite& w) { seamWidth(k).chosenSmWth_WidthChange(w, 5, -wide, wide); },
         [](Kayak& k, const DesignWrite& w) { seamWidth(k).chosenSmWth_WidthChange(w, -5, -wide, wide); }},
        {"seam-width point moved towards the stern",
         [](Kayak& k, const DesignWrite& w) { seamWidth(k).chosenSmWth_LocationChange(w, 10, -wide, wide); },
         [](Kayak& k, const DesignWrite& w) { seamWidth(k).chosenSmWth_LocationChange(w, -10, -wide, wide); }},
        // A point added halfway to the next, at the height the curve has
        // there, as a click on the curve adds it; taken out again, the
        // removal's own command (Delete Point).
        {"seam-width point added",
         [](Kayak& k, const DesignWrite& w) {
             TwkSmWthBez& c = seamWidth(k);
             const int i = c.getChosenSmWthIndex();
             const int x = (c.getSmWthX(i) + c.getSmWthX(i + 1)) / 20 * 10;
             c.addSmWthPoint(w, x, static_cast<int>(c.rY_AtPointX(x)));
         },
         [](Kayak& k, const DesignWrite& w) {
             TwkSmWthBez& c = *k.kayakCore->seamWidthCurve();
             const QList<QPoint> now = DesignState::points(c.seamWidthPoints());
             for (int i = 0; i < now.size(); ++i) {
                 if (!seamWidthPointsInUse().contains(now[i]))
                     c.setChosenSmWthIndex(i);
             }
             c.removeChosenSmWthPoint(w);
         }},
        {"rocker point lowered",
         [](Kayak& k, const DesignWrite& w) { rocker(k).chosenRockHeightChange(w, -5, -wide, wide); },
         [](Kayak& k, const DesignWrite& w) { rocker(k).chosenRockHeightChange(w, 5, -wide, wide); }},
        // Refused: the seam-width tweak's widest point stands on the seam's.
        {"plan view seam width",
         [](Kayak& k, const DesignWrite& w) { storeRow(k, w, W::iSeamMaxWth, k.storedNow(W::iSeamMaxWth) + 10); },
         nullptr},
        {"plan view waterline width",
         [](Kayak& k, const DesignWrite& w) { storeRow(k, w, W::iWtrLnMaxWth, k.storedNow(W::iWtrLnMaxWth) - 10); },
         [](Kayak& k, const DesignWrite& w) { storeRow(k, w, W::iWtrLnMaxWth, k.storedNow(W::iWtrLnMaxWth) + 10); }},
        {"profile lowest seam height",
         [](Kayak& k, const DesignWrite& w) { storeRow(k, w, W::iSeamHtLow, k.storedNow(W::iSeamHtLow) + 10); },
         [](Kayak& k, const DesignWrite& w) { storeRow(k, w, W::iSeamHtLow, k.storedNow(W::iSeamHtLow) - 10); }},
        // Refused: the rocker tweak's bow end stands on the bow seam.
        {"profile bow seam height",
         [](Kayak& k, const DesignWrite& w) { storeRow(k, w, W::iSeamHtBow, k.storedNow(W::iSeamHtBow) - 10); },
         nullptr},
        {"profile deck point raised",
         [](Kayak& k, const DesignWrite& w) { deckPointAt(k, w, 1, k.SV->deckBL->GetBezY(1) + 10); },
         [](Kayak& k, const DesignWrite& w) { deckPointAt(k, w, 1, k.SV->deckBL->GetBezY(1) - 10); }},
    };
}

// The allocations of one command tried: the first and last runs of them
// whole, the rest at a stride that keeps a program's run short.
std::vector<long> tried(long allocations, long stride)
{
    std::set<long> steps;
    for (long n = 1; n <= std::min(allocations, 30L); ++n)
        steps.insert(n);
    for (long n = std::max(1L, allocations - 30); n <= allocations; ++n)
        steps.insert(n);
    for (long n = 31; n < allocations - 30; n += stride)
        steps.insert(n);
    return {steps.begin(), steps.end()};
}

class TweakCommandsOutOfMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        threads = StationPool::threads();
        StationPool::setThreads(1);
    }
    void TearDown() override { StationPool::setThreads(threads); }

    ScriptedDialogService dialogs;
    int threads = 1;
};

}  // namespace

TEST_F(TweakCommandsOutOfMemory, EveryFailedAllocationOfACommandOrItsPutBackKeepsNothingAndLeavesNothingTaken)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Saved"));
    ASSERT_FALSE(seamWidthPointsInUse().isEmpty());
    for (const Command& command : commands()) {
        SCOPED_TRACE(command.name);
        // As in a process where nothing failed: the command kept, saved.
        const bool refused = !command.back;
        DesignState keptState;
        QByteArray keptBytes;
        QString refusal;
        {
            Kayak fresh;
            bothTweaksInUse(fresh);
            ASSERT_FALSE(HasFatalFailure());
            const DesignDoor::Outcome kept =
                DesignDoor::run(fresh, [&](const DesignWrite& w) { command.run(fresh, w); });
            ASSERT_EQ(kept.refused(), refused) << kept.refusal.toStdString();
            ASSERT_TRUE(refused || kept.changed);
            refusal = kept.refusal;
            keptState = DesignState::of(*fresh.kayakCore);
            keptBytes = SavedDesignBytes::of(fresh, file);
        }
        Kayak kayak;
        bothTweaksInUse(kayak);
        ASSERT_FALSE(HasFatalFailure());
        W& core = *kayak.kayakCore;
        const DesignState before = DesignState::of(core);
        const auto run = [&] { return DesignDoor::run(kayak, [&](const DesignWrite& w) { command.run(kayak, w); }); };
        const auto putBack = [&] {
            if (refused)
                return DesignDoor::Outcome();
            return DesignDoor::run(kayak, [&](const DesignWrite& w) { command.back(kayak, w); });
        };
        // The command and its put-back with memory to spare, twice: the
        // allocations each asks for, the C library's among them and of the
        // program's own code alone.
        long asked[2][2] = {};
        for (int round = 0; round < 2; ++round) {
            for (const bool own : {false, true}) {
                for (const bool back : {false, true}) {
                    FailingAllocations::onlyTheProgramsOwn(own);
                    FailingAllocations::count(0, !own);
                    back ? putBack() : run();
                    asked[back][own] = FailingAllocations::stop();
                    FailingAllocations::onlyTheProgramsOwn(false);
                    ASSERT_EQ(DesignState::of(core), back ? before : keptState)
                        << (back ? "put back" : "kept") << " otherwise: "
                        << differences(DesignState::of(core), back ? before : keptState);
                }
            }
        }
        ASSERT_GT(asked[false][false], 100);
        ASSERT_TRUE(refused || asked[true][false] > 100);
        // The C library's allocations fail too, among them those of Qt's
        // containers; what stays taken is counted where the program's own
        // code alone fails, as a failure within Qt's own code is one the
        // program cannot go on from (it closes), whatever Qt then holds.
        const struct {
            const char* name;
            bool putBack;
            bool own;
            long inARow;
        } modes[] = {{"allocation ", false, false, 1},
                     {"every allocation from ", false, false, std::numeric_limits<long>::max()},
                     {"the program's own allocation ", false, true, 1},
                     {"put-back allocation ", true, false, 1},
                     {"every put-back allocation from ", true, false, std::numeric_limits<long>::max()},
                     {"the put-back's own allocation ", true, true, 1}};
        for (const auto& mode : modes) {
            if (refused && mode.putBack)
                continue;
            const long of = asked[mode.putBack][mode.own];
            for (const long n : tried(of, std::max(1L, of / 40))) {
                const std::string where = std::string(mode.name) + std::to_string(n) + " of " + std::to_string(of);
                if (mode.putBack) {
                    ASSERT_FALSE(run().refused()) << where;
                }
                const QString refusedWith = mode.putBack ? QString() : refusal;
                const DesignState from = mode.putBack ? keptState : before;
                const DesignState to = mode.putBack ? before : keptState;
                const bool saves = !mode.putBack && n % 10 == 0;
                dialogs.messages = QStringList();
                dialogs.boxes = {};
                // What the command, the one again, its save and its put-back
                // take, the test's own texts apart.
                const long mark = FailingAllocations::taken();
                {
                    bool failed = false;
                    DesignDoor::Outcome outcome;
                    FailingAllocations::onlyTheProgramsOwn(mode.own);
                    FailingAllocations::count(n, !mode.own, mode.inARow);
                    try {
                        outcome = mode.putBack ? putBack() : run();
                    } catch (const std::bad_alloc&) {
                        failed = true;
                    }
                    FailingAllocations::stop();
                    FailingAllocations::onlyTheProgramsOwn(false);
                    // The want of memory goes on to the handler, which tells
                    // it in the machine's words: no refusal naming the
                    // command but its own, no box of the program's code.
                    EXPECT_TRUE(failed || outcome.refusal == refusedWith)
                        << where << ": refused: " << outcome.refusal.toStdString();
                    EXPECT_TRUE(dialogs.failures().isEmpty())
                        << where << ": " << dialogs.failures().join('\n').toStdString();
                    if (failed) {
                        ASSERT_EQ(DesignState::of(core), from)
                            << where << ": the design is not the one before: " << differences(DesignState::of(core), from);
                        // The command again, with memory to spare, as
                        // without the failure.
                        const DesignDoor::Outcome again = mode.putBack ? putBack() : run();
                        ASSERT_EQ(again.refusal, refusedWith) << where << ": refused again otherwise";
                    }
                    ASSERT_EQ(DesignState::of(core), to)
                        << where << ": kept other than without the failure: " << differences(DesignState::of(core), to);
                    if (saves) {
                        EXPECT_EQ(SavedDesignBytes::of(kayak, file), keptBytes) << where << ": saved otherwise";
                    }
                    if (!mode.putBack)
                        putBack();
                    ASSERT_EQ(DesignState::of(core), before) << where;
                    // Once more with memory to spare, so that what the
                    // failure dropped and the next command takes again (a
                    // reading's record) is taken as before it.
                    if (mode.own) {
                        run();
                        putBack();
                    }
                }
                dialogs.messages = QStringList();
                dialogs.boxes = {};
                if (mode.own) {
                    EXPECT_LE(FailingAllocations::taken(), mark) << where << ": blocks left taken";
                }
            }
        }
    }
}

// A tweak window proposing its points as it opens, each allocation of the
// proposal failing in turn: the curve is left without points as before, no
// box names the program's code, and the window opened again proposes what
// it proposes where nothing failed.
TEST_F(TweakCommandsOutOfMemory, EveryFailedAllocationOfAWindowsProposalKeepsNothing)
{
    const struct {
        const char* name;
        std::function<void(Kayak&, const DesignWrite&)> opens;
    } windows[] = {
        {"rocker", RockerTweakRules::windowOpens},
        {"seam width", SeamWidthTweakRules::windowOpens},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.name);
        DesignState proposed;
        {
            Kayak fresh;
            DesignSet::apply(fresh, {QStringLiteral("tutor"), {}, {}});
            DesignDoor::run(fresh, [&](const DesignWrite& w) { window.opens(fresh, w); });
            proposed = DesignState::of(*fresh.kayakCore);
        }
        Kayak kayak;
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        W& core = *kayak.kayakCore;
        const DesignState before = DesignState::of(core);
        ASSERT_NE(before, proposed);
        FailingAllocations::count(0, true);
        DesignDoor::run(kayak, [&](const DesignWrite& w) { window.opens(kayak, w); });
        const long allocations = FailingAllocations::stop();
        ASSERT_EQ(DesignState::of(core), proposed);
        ASSERT_GT(allocations, 100);
        for (const long inARow : {1L, std::numeric_limits<long>::max()}) {
            for (const long n : tried(allocations, std::max(1L, allocations / 80))) {
                const std::string where = std::string(inARow == 1 ? "allocation " : "every allocation from ")
                                          + std::to_string(n) + " of " + std::to_string(allocations);
                Kayak fresh;
                DesignSet::apply(fresh, {QStringLiteral("tutor"), {}, {}});
                dialogs.messages.clear();
                dialogs.boxes.clear();
                bool failed = false;
                DesignDoor::Outcome outcome;
                FailingAllocations::count(n, true, inARow);
                try {
                    outcome = DesignDoor::run(fresh, [&](const DesignWrite& w) { window.opens(fresh, w); });
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
                FailingAllocations::stop();
                EXPECT_FALSE(outcome.refused()) << where << ": refused: " << outcome.refusal.toStdString();
                EXPECT_TRUE(dialogs.failures().isEmpty())
                    << where << ": " << dialogs.failures().join('\n').toStdString();
                if (failed) {
                    DesignState held = DesignState::of(*fresh.kayakCore);
                    // The copies of the design as it was loaded may hold
                    // the count of the points proposed, whole, as the next
                    // opening keeps them: the door tells a command kept
                    // after it ran what waited for the keeping.
                    if (held.start == proposed.start && held.snap == proposed.snap) {
                        held.start = before.start;
                        held.snap = before.snap;
                    }
                    ASSERT_EQ(held, before) << where << ": half proposed: " << differences(held, before);
                    DesignDoor::run(fresh, [&](const DesignWrite& w) { window.opens(fresh, w); });
                }
                const DesignState opened = DesignState::of(*fresh.kayakCore);
                ASSERT_EQ(opened, proposed) << where << ": proposed otherwise: " << differences(opened, proposed);
            }
        }
    }
}

// The points a tweak window opened with, kept as it stays open (a design
// read from it handed over), on a machine out of memory: each allocation
// failing in turn, the table of them holds the points whole or none, and
// lets them go as any other.
TEST_F(TweakCommandsOutOfMemory, ThePointsAWindowOpenedWithAreKeptWholeOrNotAtAll)
{
    Kayak kayak;
    bothTweaksInUse(kayak);
    ASSERT_FALSE(HasFatalFailure());
    W& core = *kayak.kayakCore;
    for (const TweakRules* tweak : TweakRules::all()) {
        const int key = tweak->switchRow();
        const Int2Array& points =
            key == W::iTwkRockInUse ? rocker(kayak).rockPoints() : seamWidth(kayak).seamWidthPoints();
        for (const bool held : {false, true}) {
            SCOPED_TRACE(std::to_string(key) + (held ? ", held before" : ", none held"));
            const auto start = [&] {
                core.tweakPointsAsTheirWindowsOpened.clear();
                if (held)
                    core.tweakPointsAsTheirWindowsOpened.insert(key, Int2Array());
            };
            start();
            FailingAllocations::count(0, true);
            tweak->windowStaysOpen(kayak);
            const long allocations = FailingAllocations::stop();
            ASSERT_GT(allocations, 0);
            for (long n = 1; n <= allocations; ++n) {
                start();
                bool failed = false;
                FailingAllocations::count(n, true);
                try {
                    tweak->windowStaysOpen(kayak);
                } catch (const std::bad_alloc&) {
                    failed = true;
                }
                FailingAllocations::stop();
                ASSERT_TRUE(failed) << "allocation " << n;
                EXPECT_EQ(core.tweakPointsAsTheirWindowsOpened.size(), held ? 1 : 0) << "allocation " << n;
                if (held) {
                    EXPECT_EQ(core.tweakPointsAsTheirWindowsOpened.value(key).uBound(), -1) << "allocation " << n;
                }
                // Let go, as a design read in its place lets it go.
                core.tweakPointsAsTheirWindowsOpened.clear();
            }
            start();
            tweak->windowStaysOpen(kayak);
            EXPECT_TRUE(core.tweakPointsAsTheirWindowsOpened.value(key).rfSameAsAnother(points));
        }
    }
    core.tweakPointsAsTheirWindowsOpened.clear();
}
