// The design door: every change of a design is one command through it,
// judged at once, kept whole or undone whole; and nothing else can change a
// design, which the compiler holds (the checks below fail to compile, rather
// than fail, should a write open up beside the door).

#include "design/DesignDoor.h"
#include "support/DesignWriteFixture.h"

#include "core/CheckedFailure.h"
#include "core/NowCopy.h"
#include "core/StationPool.h"
#include "design/DesignFileWriter.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "persistence/DesignFileContent.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/DesignSet.h"
#include "support/DoorEntry.h"
#include "support/HeldFigures.h"
#include "support/RefusalWording.h"
#include "support/ScriptedDialogService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using W = WriteReadCore;

// ---- no write beside the door ------------------------------------------------------

// The right to change a design is made only by the door (and the gate and
// the fixtures, friends of it): no one else can make one or copy one.
static_assert(!std::is_default_constructible_v<DesignWrite>);
static_assert(!std::is_copy_constructible_v<DesignWrite>);

// The store and the tweak points read through views that cannot change
// them; their writers all ask for the write.
template <class Now>
constexpr bool storeWritableWithoutWrite = requires(Now& now) { now.coreNow_Int.set2(0, 0); };
template <class Now>
constexpr bool deckWritableWithoutWrite = requires(Now& now) { now.coreNowDeck.set2(0, 0); };
template <class Now>
constexpr bool textsWritableWithoutWrite = requires(Now& now) { now.coreNow_Str.set2(0, QString()); };
static_assert(!storeWritableWithoutWrite<NowCopy>);
static_assert(!deckWritableWithoutWrite<NowCopy>);
static_assert(!textsWritableWithoutWrite<NowCopy>);

template <class Curve>
constexpr bool rockerWritableWithoutWrite = requires(Curve& c) { c.rockPoints().set2(0, 0); };
template <class Curve>
constexpr bool seamWidthWritableWithoutWrite = requires(Curve& c) { c.seamWidthPoints().set2(0, 0); };
static_assert(!rockerWritableWithoutWrite<TwkRckBez>);
static_assert(!seamWidthWritableWithoutWrite<TwkSmWthBez>);

// A writer hands out nothing that outlives its command: it is no reference
// to the table it changes and turns into none, and it can be neither copied,
// moved (into a member, say) nor made on the heap.
template <class Writer, class Table>
constexpr bool keepsNoWayToChange = !std::is_convertible_v<Writer, Table&> &&
    !requires(Writer& writer) {
        { writer.rows() } -> std::convertible_to<Table&>;
    } && !std::is_copy_constructible_v<Writer> && !std::is_move_constructible_v<Writer> &&
    !std::is_copy_assignable_v<Writer> && !std::is_move_assignable_v<Writer> &&
    !requires(Table& table, const DesignWrite& write) { new Writer(table, write, nullptr); };
using Write = const DesignWrite&;
static_assert(keepsNoWayToChange<decltype(std::declval<NowCopy&>().nowInts(std::declval<Write>())), Str1Int1Array>);
static_assert(keepsNoWayToChange<decltype(std::declval<NowCopy&>().nowDeck(std::declval<Write>())), TwoIntArray>);
static_assert(keepsNoWayToChange<decltype(std::declval<NowCopy&>().nowTexts(std::declval<Write>())), Str2Array>);
static_assert(keepsNoWayToChange<decltype(std::declval<NowCopy&>().proDeckAsRead(std::declval<Write>())), TwoIntArray>);
static_assert(keepsNoWayToChange<decltype(std::declval<TwkRckBez&>().rockPoints(std::declval<Write>())), Int2Array>);
static_assert(
    keepsNoWayToChange<decltype(std::declval<TwkSmWthBez&>().seamWidthPoints(std::declval<Write>())), Int2Array>);

// The design core's own writers of "now" ask for it too.
template <class Core>
constexpr bool tutorLoadableWithoutWrite = requires(Core& c) { c.defaultCore(); };
template <class Core>
constexpr bool nowCopiedWithoutWrite = requires(Core& c) { c.copyIntoNow(QString()); };
static_assert(!tutorLoadableWithoutWrite<W>);
static_assert(!nowCopiedWithoutWrite<W>);

// The design gate lays out its scratch designs with a write of its own and
// hands it to no one: a placing that asks for a write is no placing.
template <class Gate>
constexpr bool gateHandsOutItsWrite =
    requires { Gate::judge([](Kayak&, const DesignWrite&) {}); };
static_assert(!gateHandsOutItsWrite<DesignGate>);

// ---- the door at work ----------------------------------------------------------------

struct DesignDoorTest : ::testing::Test {
    ScriptedDialogService dialogs;
    Kayak kayak;
    W& core = *kayak.kayakCore;
    std::vector<DesignDoor::Outcome> told;

    DesignDoorTest()
    {
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        DesignDoor::installTold([this](const DesignDoor::Outcome& o) { told.push_back(o); });
        dialogs.messages.clear();
    }
    ~DesignDoorTest() override { DesignDoor::installTold(nullptr); }

    // A step of a command: a store row moved by `by`, told to the tracker
    // under `key`, or untold where `key` is null.
    using Step = std::function<void(const DesignWrite&)>;
    Step row(int at, int by, const char* key)
    {
        return [this, at, by, key](const DesignWrite& write) {
            core.nowInts(write).set2(at, core.coreNow_Int.get2(at) + by);
            if (key)
                kayak.UM->ItemChanged(QLatin1String(key));
        };
    }
    // A deck point raised by `by`, told to the tracker or not.
    Step deckHeight(int point, int by, bool tell)
    {
        return [this, point, by, tell](const DesignWrite& write) {
            core.nowDeck(write).set2(point, core.coreNowDeck.get2(point) + by);
            if (tell)
                kayak.UM->ItemChanged(QStringLiteral("deck"));
        };
    }

    DesignDoor::Outcome set(int row, int value)
    {
        return DesignDoor::run(kayak, [&](const DesignWrite& write) { core.nowInts(write).set2(row, value); });
    }

    // The profile's deck line is the design's deck, between its ends.
    void expectProfileShowsTheDeck()
    {
        const BezierStartEndY0& line = *kayak.SV->deckBL;
        ASSERT_EQ(line.GetNumBez(), core.coreNowDeck.UBound() + 3);
        for (int i = 0; i <= core.coreNowDeck.UBound(); ++i) {
            EXPECT_EQ(line.GetBezX(i + 1), core.coreNowDeck.get1(i)) << "deck point " << i + 1;
            EXPECT_EQ(line.GetBezY(i + 1), core.coreNowDeck.get2(i)) << "deck point " << i + 1;
        }
    }
};

TEST_F(DesignDoorTest, ARefusedCommandLeavesNothingOfItselfAndIsTold)
{
    const W::CopyParts before = core.keepNow();
    // The stern seam factor 1 puts the waterline outside the seam near the
    // stern, which no narrowing mends; the note typed with it goes too.
    const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
        core.nowTexts(write).set2(1, QStringLiteral("a note"));
        core.nowInts(write).set2(W::iSeamWth_S, 1);
    });
    ASSERT_TRUE(outcome.refused());
    EXPECT_TRUE(outcome.refusal.contains(QStringLiteral("at station"))) << outcome.refusal.toStdString();
    EXPECT_TRUE(core.nowEquals(before));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().refusal, outcome.refusal);
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
}

// A value a reader refuses outright is refused by the door as soon, by the
// reader's own rule, before the curves would run over it (a waterline
// entering a hundred kilometres ahead of the bow is summed slice by slice
// for minutes): named as the windows show it, with the way back, and the
// design stays as it was.
TEST_F(DesignDoorTest, AValueNoHullHoldsIsRefusedAtOnceByTheReadersRule)
{
    const struct {
        int row;
        int value;
        const char* cause;
    } cases[] = {
        {W::iLength, 2000000000,
         "The design gives the length 200,000,000 cm; a design is 20 to 999.9 cm long."},
        {W::iSideType, 9, "The design gives the side family code 9; the outlines know codes 0 to 4."},
        {W::iEnter, -1386400000,
         "The design puts the waterline's entry at -138,640,000 cm, a station outside the hull (0 to 500 cm)."},
        {W::iLeave, 2000000000,
         "The design puts the waterline's leave at 200,000,000 cm, a station outside the hull (0 to 500 cm)."},
        {W::iCA_LocMaxArea, 100,
         "The design puts the waterline's entry at 20 cm, the station of the largest underwater area at 10 cm and "
         "the waterline's leave at 495 cm; the waterline must enter before the largest area and leave after it."},
        {W::iSeamHtBow, 2000000000,
         "The design gives the bow seam height of 200,000,000 cm; the program works with 1 to 60 cm."},
        {W::iRock_mS, 0,
         "The design gives shape factor 3 of the rocker as 0; the program works with shape factors of 1 and more."},
        {W::iCA_MaxArea, 0,
         "The design gives the largest underwater area of 0 cm²; the program works with largest areas above 0 cm²."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        const W::CopyParts before = core.keepNow();
        told.clear();
        const DesignDoor::Outcome outcome = set(c.row, c.value);
        ASSERT_TRUE(outcome.refused());
        EXPECT_TRUE(outcome.refusal.startsWith(QString::fromUtf8(c.cause))) << outcome.refusal.toStdString();
        EXPECT_EQ(RefusalWording::faults(outcome.refusal, RefusalWording::Of::Edit), QStringList())
            << outcome.refusal.toStdString();
        EXPECT_TRUE(core.nowEquals(before));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front().refusal, outcome.refusal);
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
    }
}

// Every value the door takes, at either end of what an int holds, alone and
// beside a changed greatest section area (whose displacement the refusal
// names), is refused or kept in a time the hull's stations bound: none runs
// over the stations such a value would name. The time is the processor's,
// of the one thread that runs every pass, so a busy machine does not
// stretch it; a walk over two thousand million stations takes minutes.
TEST_F(DesignDoorTest, EveryValueAtEitherEndIsJudgedInATimeTheHullBounds)
{
    StationPool::setThreads(1);
    const struct DefaultThreadsAgain {
        ~DefaultThreadsAgain() { StationPool::setThreads(0); }
    } again;
    const auto threadTime = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    };
    const int ends[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    // Each value of the store by its row, then the first and the last deck
    // point's station and height.
    struct Edit {
        int row = -1;
        int deckPoint = -1;
        bool station = false;
    };
    std::vector<Edit> edits;
    for (int row = 0; row < static_cast<int>(DesignFileContent().values.size()); ++row)
        edits.push_back({row});
    for (const int point : {0, core.coreNowDeck.UBound()}) {
        edits.push_back({-1, point, true});
        edits.push_back({-1, point, false});
    }
    for (const Edit& edit : edits) {
        for (const int end : ends) {
            for (const bool withArea : {false, true}) {
                if (withArea && edit.row == W::iCA_MaxArea)
                    continue;
                SCOPED_TRACE(testing::Message() << "row " << edit.row << ", deck point " << edit.deckPoint
                                                << (edit.station ? " station" : " height") << " at " << end
                                                << (withArea ? ", the greatest area changed" : ""));
                DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
                const W::CopyParts before = core.keepNow();
                const int area = kayak.storedNow(W::iCA_MaxArea) + 100;
                const auto started = threadTime();
                const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
                    if (edit.row >= 0)
                        core.nowInts(write).set2(edit.row, end);
                    else if (edit.station)
                        core.nowDeck(write).set1(edit.deckPoint, end);
                    else
                        core.nowDeck(write).set2(edit.deckPoint, end);
                    if (withArea)
                        core.nowInts(write).set2(W::iCA_MaxArea, area);
                });
                const auto took = threadTime() - started;
                EXPECT_LT(took, std::chrono::seconds(1));
                // A refusal leaves the design as it was.
                if (outcome.refused())
                    EXPECT_TRUE(core.nowEquals(before));
                EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST_F(DesignDoorTest, AKeptCommandStaysAndWhatDependsOnItGoesStale)
{
    kayak.UM->UpdateEverything();
    ASSERT_TRUE(kayak.UM->CLA_Up2D);
    const DesignDoor::Outcome outcome = set(W::iLeave, 4900);
    EXPECT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
    // The change was made without a word to the tracker: the door tells it.
    EXPECT_FALSE(kayak.UM->CLA_Up2D);
    EXPECT_FALSE(kayak.UM->allXS_Up2D);
    EXPECT_TRUE(told.empty());
}

// A rule that moves a value after the command told its change and a result
// was made from it, and tells the tracker nothing of its move, leaves no
// figure current: the door finds the move by comparing the design with
// what it was as the result was made. The figures held after the command
// are those of its save entered fresh. Moved back to where the result saw
// it, nothing goes stale and nothing is made again.
TEST_F(DesignDoorTest, AMoveNobodyToldAfterAResultWasMadeLeavesNoFigureCurrent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* what;
        Step told;
        Step untold;
        bool staysCurrent;
    } cases[] = {
        {"the draft, 5 mm deeper, then 10 mm more untold", row(W::iRockMaxDrft, 5, "iDft"),
         row(W::iRockMaxDrft, 10, nullptr), false},
        {"the lowest seam, 10 mm higher, then 20 mm more untold", row(W::iSeamHtLow, 10, "iSeamHtLow"),
         row(W::iSeamHtLow, 20, nullptr), false},
        {"the lowest seam told, the draft untold", row(W::iSeamHtLow, 10, "iSeamHtLow"),
         row(W::iRockMaxDrft, 10, nullptr), false},
        {"a deck point 10 mm higher, then 15 mm more untold", deckHeight(2, 10, true), deckHeight(2, 15, false),
         false},
        {"the draft 5 mm deeper, then moved and moved back untold", row(W::iRockMaxDrft, 5, "iDft"),
         Step([&](const DesignWrite& write) {
             row(W::iRockMaxDrft, 10, nullptr)(write);
             row(W::iRockMaxDrft, -10, nullptr)(write);
         }),
         true},
        {"the draft 5 mm deeper, then back to where it was untold", row(W::iRockMaxDrft, 5, "iDft"),
         row(W::iRockMaxDrft, -5, nullptr), false},
    };
    int saves = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tutor set in place, outside the door: the volume table the
        // last case left is made again from it too.
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        kayak.PolyVorn->NilDisplacementValues();
        kayak.UM->UpdateEverything();
        const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
            c.told(write);
            kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
            c.untold(write);
        });
        ASSERT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
        EXPECT_EQ(kayak.UM->allXS_Up2D, c.staysCurrent);
        const QString saved = folder.filePath(QStringLiteral("saved-%1.xml").arg(++saves));
        EXPECT_EQ(HeldFigures::againstItsSave(kayak, saved).toStdString(), "");
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
}

// The same guard at an entry and at a refused command: a rule of the entry
// that moves a value untold after the entry made its figures (as the raise,
// the deck's build and the repairs move values), and a refused command that
// made figures from the design it was refused with yet needs no put-back
// (its values back where they were), leave no figure current that was made
// from a design the command did not leave. The figures held are those of
// the design's save entered fresh.
TEST_F(DesignDoorTest, AnEntryOrARefusedCommandLeavesNoFigureCurrentMadeFromAnotherDesign)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
    const QString tutorFile = folder.filePath(QStringLiteral("tutor.xml"));
    ASSERT_EQ(DesignFileWriter::write(DesignFileWriter::contentToSave(core), tutorFile).toStdString(), "");
    const Step refused = [](const DesignWrite&) {
        DesignDoor::whenKept([] { return QStringLiteral("Refused as the test asks."); });
    };
    const Step nothing = [](const DesignWrite&) {};
    const auto andRefused = [refused](Step step) {
        return Step([step, refused](const DesignWrite& write) {
            step(write);
            refused(write);
        });
    };
    const struct {
        const char* what;
        bool entry;
        // Told, before the figures are made (a refused command's).
        Step told;
        // After the figures were made.
        Step moved;
    } cases[] = {
        {"an entry whose rule deepens the draft 10 mm untold", true, nothing, row(W::iRockMaxDrft, 10, nullptr)},
        {"an entry whose rule raises the lowest seam 20 mm untold", true, nothing,
         row(W::iSeamHtLow, 20, nullptr)},
        {"an entry whose rule raises deck point 3 15 mm untold", true, nothing, deckHeight(2, 15, false)},
        {"a refused command that deepened the draft 10 mm, then took it back untold", false,
         row(W::iRockMaxDrft, 10, "iDft"), andRefused(row(W::iRockMaxDrft, -10, nullptr))},
        {"a refused command that raised the lowest seam 20 mm, then took it back untold", false,
         row(W::iSeamHtLow, 20, "iSeamHtLow"), andRefused(row(W::iSeamHtLow, -20, nullptr))},
    };
    int saves = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        kayak.UM->UpdateEverything();
        const W::CopyParts began = core.keepNow();
        if (c.entry) {
            const DesignDoor::Outcome outcome = DesignDoor::enter(kayak, [&](const DesignWrite& write) {
                ASSERT_TRUE(core.openSP(write, tutorFile));
                ASSERT_TRUE(core.GetNewKayakReady(write));
                // The entry made every figure: its sections stand solved.
                ASSERT_TRUE(kayak.UM->allXS_Up2D);
                c.moved(write);
            });
            ASSERT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
        } else {
            const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
                c.told(write);
                kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
                c.moved(write);
            });
            ASSERT_TRUE(outcome.refused());
            // Refused, the design is the one the command began from.
            EXPECT_TRUE(core.nowEquals(began));
        }
        const QString saved = folder.filePath(QStringLiteral("saved-%1.xml").arg(++saves));
        EXPECT_EQ(HeldFigures::againstItsSave(kayak, saved).toStdString(), "");
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
}

TEST_F(DesignDoorTest, ACommandThatChangesNothingIsNothing)
{
    const DesignDoor::Outcome outcome = set(W::iLeave, core.coreNow_Int.get2(W::iLeave));
    EXPECT_FALSE(outcome.changed);
    EXPECT_FALSE(outcome.refused());
    EXPECT_TRUE(told.empty());
}

TEST_F(DesignDoorTest, TheStoreCountsThePointsThereAreAfterEveryCommand)
{
    const int deckPoints = core.coreNowDeck.UBound() + 1;
    set(W::iTotDeckPoint, deckPoints + 3);
    EXPECT_EQ(core.coreNow_Int.get2(W::iTotDeckPoint), deckPoints);
}

// A command set off by another before that one has changed anything (a
// field committing as a handler takes the focus) stands alone: refused, it
// takes nothing of the other with it. One set off in the middle of a change
// is part of it.
TEST_F(DesignDoorTest, ACommandSetOffByAnotherStandsAloneUntilTheOtherHasChangedSomething)
{
    DesignDoor::Outcome inner;
    const DesignDoor::Outcome outer = DesignDoor::run(kayak, [&](const DesignWrite& write) {
        inner = DesignDoor::run(kayak,
                                [&](const DesignWrite& w) { core.nowInts(w).set2(W::iSeamWth_S, 1); });
        core.nowInts(write).set2(W::iLeave, 4900);
    });
    EXPECT_TRUE(inner.refused());
    EXPECT_FALSE(outer.refused()) << outer.refusal.toStdString();
    EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
    EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), 55);

    const W::CopyParts before = core.keepNow();
    const DesignDoor::Outcome merged = DesignDoor::run(kayak, [&](const DesignWrite& write) {
        core.nowInts(write).set2(W::iLeave, 4800);
        DesignDoor::run(kayak, [&](const DesignWrite& w) { core.nowInts(w).set2(W::iSeamWth_S, 1); });
    });
    EXPECT_TRUE(merged.refused());
    EXPECT_TRUE(core.nowEquals(before)) << "the part before the inner command goes with it";
}

// A write inside a command (a save that makes the name unique, say) meets a
// design whose change so far has been judged.
TEST_F(DesignDoorTest, ASettleInsideACommandJudgesWhatItHasChangedSoFar)
{
    const W::CopyParts before = core.keepNow();
    int stern = 0;
    DesignDoor::run(kayak, [&](const DesignWrite& write) {
        core.nowInts(write).set2(W::iSeamWth_S, 1);
        DesignDoor::settle();
        stern = core.coreNow_Int.get2(W::iSeamWth_S);
        core.nowInts(write).set2(W::iLeave, 4900);
    });
    EXPECT_EQ(stern, 55) << "judged and undone before the write";
    EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900) << "the rest is a command of its own, kept";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told.front().refused());
    EXPECT_NE(before.values.value(W::iLeave), 4900);
}

// While a settle inside a command judges and tells the part changed so far,
// no command runs: one set off as it is told (a box's own events running a
// handler) stands alone and is judged as a command of its own, on the open
// design or on another, and the rest of the command around it goes on.
TEST_F(DesignDoorTest, ACommandSetOffAsASettleTellsItsPartStandsAlone)
{
    for (const bool onAnother : {false, true}) {
        SCOPED_TRACE(onAnother ? "on another design" : "on the open design");
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        const qsizetype from = dialogs.boxes.size();
        Kayak scratch(Kayak::Memory::None);
        DesignSet::apply(scratch, {QStringLiteral("tutor"), {}, {}});
        Kayak& target = onAnother ? scratch : kayak;
        std::optional<DesignDoor::Outcome> setOff;
        DesignDoor::installTold([&](const DesignDoor::Outcome& o) {
            told.push_back(o);
            if (setOff)
                return;
            setOff = DesignDoor::run(
                target, [&](const DesignWrite& w) { target.kayakCore->nowInts(w).set2(W::iEnter, 210); });
        });
        const DesignDoor::Outcome rest = DesignDoor::run(kayak, [&](const DesignWrite& write) {
            core.nowInts(write).set2(W::iSeamWth_S, 1);
            DesignDoor::settle();
            core.nowInts(write).set2(W::iLeave, 4900);
        });
        DesignDoor::installTold([this](const DesignDoor::Outcome& o) { told.push_back(o); });
        ASSERT_TRUE(setOff.has_value());
        EXPECT_FALSE(setOff->refused()) << setOff->refusal.toStdString();
        EXPECT_EQ(target.storedNow(W::iEnter), 210);
        EXPECT_FALSE(rest.refused()) << rest.refusal.toStdString();
        EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), 55);
        EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
        EXPECT_FALSE(DesignDoor::running());
        EXPECT_TRUE(dialogs.failures(from).isEmpty()) << dialogs.failures(from).join('\n').toStdString();
    }
}

// A design entering whole that the judgement refuses brings back the design
// held before, with its saved and snapshot copies.
TEST_F(DesignDoorTest, ARefusedEntryBringsBackTheWholeDesign)
{
    const W::CopyParts before = core.keepNow();
    const W::CopyParts start = core.startCopy();
    const DesignDoor::Outcome outcome = DesignDoor::enter(kayak, [&](const DesignWrite& write) {
        core.nowInts(write).set2(W::iSeamWth_S, 1);
        core.UpdateSnapAndStartAfterSave();
    });
    ASSERT_TRUE(outcome.refused());
    EXPECT_TRUE(core.nowEquals(before));
    EXPECT_EQ(core.startCopy().values, start.values);
    EXPECT_TRUE(told.empty()) << "the reader tells a refused entry in its own words";
}

// A design entering while an edit runs (a file opened from a handler) stands
// alone: what the edit changed so far stands or falls first, the entry is
// judged as an entry and, refused, brings back the whole design, its saved
// copy too; the rest of the edit is a command of its own.
TEST_F(DesignDoorTest, AnEntryInsideAnEditStandsAloneAndIsUndoneWhole)
{
    const W::CopyParts start = core.startCopy();
    DesignDoor::Outcome entry;
    const DesignDoor::Outcome edit = DesignDoor::run(kayak, [&](const DesignWrite& write) {
        core.nowInts(write).set2(W::iLeave, 4900);
        entry = DesignDoor::enter(kayak, [&](const DesignWrite& w) {
            core.nowInts(w).set2(W::iSeamWth_S, 1);
            core.UpdateSnapAndStartAfterSave();
        });
        core.nowInts(write).set2(W::iEnter, 210);
    });
    ASSERT_TRUE(entry.refused());
    EXPECT_FALSE(edit.refused()) << edit.refusal.toStdString();
    EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), 55);
    EXPECT_EQ(core.startCopy().values, start.values) << "the refused entry's saved copy stays";
    EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900) << "the edit before the entry was judged and kept";
    EXPECT_EQ(core.coreNow_Int.get2(W::iEnter), 210) << "the edit after it is a command of its own";
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
}

// What a command writes beside the design waits until it is kept: a refused
// command runs none of it, a kept one runs it once, and a failing action
// refuses the command it belongs to.
TEST_F(DesignDoorTest, WhatWaitsForACommandRunsOnlyOnceItIsKept)
{
    int ran = 0;
    const auto count = [&ran] {
        ++ran;
        return QString();
    };
    const DesignDoor::Outcome refused = DesignDoor::enter(kayak, [&](const DesignWrite& write) {
        DesignDoor::whenKept(count);
        core.nowInts(write).set2(W::iSeamWth_S, 1);
    });
    ASSERT_TRUE(refused.refused());
    EXPECT_EQ(ran, 0);

    const DesignDoor::Outcome kept = DesignDoor::enter(kayak, [&](const DesignWrite& write) {
        DesignDoor::whenKept(count);
        core.nowInts(write).set2(W::iLeave, 4900);
    });
    EXPECT_FALSE(kept.refused()) << kept.refusal.toStdString();
    EXPECT_EQ(ran, 1);

    const W::CopyParts before = core.keepNow();
    const DesignDoor::Outcome failed = DesignDoor::enter(kayak, [&](const DesignWrite& write) {
        DesignDoor::whenKept([] { return QStringLiteral("The disk is full."); });
        core.nowInts(write).set2(W::iLeave, 4800);
    });
    EXPECT_EQ(failed.refusal, QStringLiteral("The disk is full."));
    EXPECT_TRUE(core.nowEquals(before));
}

// What follows a kept command and cannot refuse it runs only once every
// action that can refuse it has run: an action that fails leaves it undone,
// wherever it was held.
TEST_F(DesignDoorTest, WhatFollowsAKeptCommandRunsOnlyOnceNoActionRefusedIt)
{
    int followed = 0;
    const DesignDoor::Outcome failed = DesignDoor::enter(kayak, [&](const DesignWrite& write) {
        DesignDoor::afterKept([&followed] { ++followed; });
        DesignDoor::whenKept([] { return QStringLiteral("The disk is full."); });
        core.nowInts(write).set2(W::iLeave, 4800);
    });
    EXPECT_EQ(failed.refusal, QStringLiteral("The disk is full."));
    EXPECT_EQ(followed, 0);

    const DesignDoor::Outcome kept = DesignDoor::enter(kayak, [&](const DesignWrite& write) {
        DesignDoor::afterKept([&followed] { ++followed; });
        DesignDoor::whenKept([] { return QString(); });
        core.nowInts(write).set2(W::iLeave, 4800);
    });
    EXPECT_FALSE(kept.refused()) << kept.refusal.toStdString();
    EXPECT_EQ(followed, 1);
}

// An action held by a command before it sets off another that stands alone
// stays with its own command: it runs when that is kept, and not when it is
// refused.
TEST_F(DesignDoorTest, AnActionHeldBeforeACommandThatStandsAloneStaysWithItsCommand)
{
    const struct {
        const char* name;
        int stern;  // the stern seam factor the outer command sets
        int runs;
    } cases[] = {{"kept", 55, 1}, {"refused", 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        int ran = 0;
        DesignDoor::Outcome inner;
        const DesignDoor::Outcome outer = DesignDoor::run(kayak, [&](const DesignWrite& write) {
            DesignDoor::whenKept([&ran] {
                ++ran;
                return QString();
            });
            inner = DesignDoor::run(kayak, [&](const DesignWrite& w) { core.nowInts(w).set2(W::iEnter, 210); });
            core.nowInts(write).set2(W::iLeave, 4900);
            core.nowInts(write).set2(W::iSeamWth_S, c.stern);
        });
        EXPECT_FALSE(inner.refused()) << inner.refusal.toStdString();
        EXPECT_EQ(outer.refused(), c.runs == 0) << outer.refusal.toStdString();
        EXPECT_EQ(ran, c.runs);
    }
}

// ---- no write outlives its command --------------------------------------------------

// A writer an object made in the command keeps past it: in the command it
// writes, after it it fails at once, in a later command too (whose write is
// made just as the first one was), and the design stays as its command left
// it.
struct KeptStoreWriter {
    KeptStoreWriter(W& core, const DesignWrite& write) : store(core.nowInts(write)) {}
    TableWrite<Str1Int1Array> store;
};

TEST_F(DesignDoorTest, AWriterKeptPastItsCommandChangesNothingAfterIt)
{
    std::optional<KeptStoreWriter> kept;
    const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
        kept.emplace(core, write);
        kept->store.set2(W::iLeave, 4900);
    });
    ASSERT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
    EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
    const W::CopyParts after = core.keepNow();

    EXPECT_THROW(kept->store.set2(W::iLeave, 4800), CheckedFailure);
    EXPECT_THROW(DesignDoor::run(kayak, [&](const DesignWrite&) { kept->store.set2(W::iLeave, 4800); }),
                 CheckedFailure);
    EXPECT_TRUE(core.nowEquals(after));
    EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
}

// Every writer of the store, of the tweak points and of the core as a whole,
// each with the write it is handed, on the design of the fixture; and what
// each may change, to see that a writer refused changed nothing.
struct DesignWriters : DesignDoorTest {
    TwkRckBez& rocker = *core.rockerCurve();
    TwkSmWthBez& seamWidth = *core.seamWidthCurve();
    struct Writer {
        const char* name;
        std::function<void(const DesignWrite&)> use;
    };
    const std::vector<Writer> writers = {
        {"store", [&](const DesignWrite& w) { core.nowInts(w).set2(W::iLeave, 4800); }},
        {"name and note", [&](const DesignWrite& w) { core.nowTexts(w).set2(1, QStringLiteral("a note")); }},
        {"deck points", [&](const DesignWrite& w) { core.nowDeck(w).set2(1, 300); }},
        {"deck as read", [&](const DesignWrite& w) { core.proDeckAsRead(w).Append(100, 300); }},
        {"deck softness", [&](const DesignWrite& w) { core.setProDeckSoftness(w, 3); }},
        {"rocker points", [&](const DesignWrite& w) { rocker.rockPoints(w).append(300, -10); }},
        {"rocker count", [&](const DesignWrite& w) { rocker.setRockPointCount(w, 7); }},
        {"rocker point added", [&](const DesignWrite& w) { rocker.addRockerPoint(w, 300, 20); }},
        {"rocker points taken", [&](const DesignWrite& w) { rocker.takePoints(w, Int2Array(4)); }},
        {"seam width points", [&](const DesignWrite& w) { seamWidth.seamWidthPoints(w).append(300, 100); }},
        {"seam width count", [&](const DesignWrite& w) { seamWidth.setSeamWidthPointCount(w, 7); }},
        {"seam width point added", [&](const DesignWrite& w) { seamWidth.addSmWthPoint(w, 300, 100); }},
        {"seam width points cleared", [&](const DesignWrite& w) { seamWidth.clearPoints(w); }},
        {"tutor loaded", [&](const DesignWrite& w) { core.defaultCore(w); }},
        {"copy put back", [&](const DesignWrite& w) { core.putBackNow(w, core.startCopy()); }},
        {"core replaced",
         [&](const DesignWrite& w) { kayak.kayakCore.replace(w, std::make_unique<W>(nullptr, false)); }},
        {"parts made anew", [&](const DesignWrite& w) { kayak.Constructor(w); }},
    };

    DesignWriters()
    {
        // Tweak points to clear.
        DesignDoor::run(kayak, [&](const DesignWrite& write) {
            seamWidth.initialValuesProposed(write);
            core.nowInts(write).set2(W::iTotSmWthPoint, seamWidth.seamWidthPointCount());
        });
    }

    // Every writer, handed the write, fails at once and leaves the design of
    // the fixture as it was.
    void expectEveryWriterRefused(const DesignWrite& write)
    {
        ASSERT_GT(seamWidth.seamWidthPointCount(), 0);
        for (const Writer& writer : writers) {
            const W::CopyParts before = core.keepNow();
            const TwoIntArray asRead = core.proDeckOriginal;
            const int softness = core.proDeckSoft;
            const int rockerCount = rocker.rockPointCount();
            const int seamWidthCount = seamWidth.seamWidthPointCount();
            const W* const held = kayak.kayakCore.get();
            EXPECT_THROW(writer.use(write), CheckedFailure) << writer.name;
            ASSERT_EQ(kayak.kayakCore.get(), held) << writer.name;
            EXPECT_TRUE(core.nowEquals(before)) << writer.name;
            EXPECT_EQ(core.proDeckOriginal.UBound(), asRead.UBound()) << writer.name;
            EXPECT_EQ(core.proDeckSoft, softness) << writer.name;
            EXPECT_EQ(rocker.rockPointCount(), rockerCount) << writer.name;
            EXPECT_EQ(seamWidth.seamWidthPointCount(), seamWidthCount) << writer.name;
        }
    }
};

// A write kept past its command, its address taken in the change, lets no
// writer of the store or of the tweak points change the design after it:
// each fails at once and leaves everything as it was, outside a command and
// inside a later one, whose write the door makes just as it made the first.
TEST_F(DesignWriters, AWriteKeptPastItsCommandLetsNoWriterChangeTheDesign)
{
    const DesignWrite* kept = nullptr;
    DesignDoor::run(kayak, [&](const DesignWrite& write) { kept = &write; });
    expectEveryWriterRefused(*kept);

    const DesignDoor::Outcome later = DesignDoor::run(kayak, [&](const DesignWrite&) {
        expectEveryWriterRefused(*kept);
    });
    EXPECT_FALSE(later.changed);
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
}

// A command on another design (a scratch one, the door judging only it) is
// handed a write that changes that design alone: every writer of the open
// design fails at once with it, and the open design stays as it was.
TEST_F(DesignWriters, ACommandOnAnotherDesignChangesNoneOfThisOne)
{
    Kayak scratch(Kayak::Memory::None);
    DesignSet::apply(scratch, {QStringLiteral("tutor"), {}, {}});
    const W::CopyParts before = core.keepNow();
    const DesignDoor::Outcome outcome = DesignDoor::run(scratch, [&](const DesignWrite& write) {
        expectEveryWriterRefused(write);
        // The write changes the design it was made for.
        scratch.kayakCore->nowInts(write).set2(W::iLeave, 4900);
    });
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(scratch.storedNow(W::iLeave), 4900);
    EXPECT_TRUE(core.nowEquals(before));
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
}

// A command on another design set off inside a command (a scratch design's
// command inside the open design's, or the open design's inside a scratch
// design's; an edit or an entry, either way round) is a fault of the
// program: it is refused at once, before it makes a write or runs its
// change, so nothing it would set off in turn (a command on the open design
// again) is judged on the half-made change around it. The command around it
// goes on and is judged whole, as its own change leaves it.
TEST_F(DesignDoorTest, ACommandOnAnotherDesignInsideACommandIsRefusedAtOnce)
{
    using Command = std::function<DesignDoor::Outcome(Kayak&, const DesignDoor::Change&)>;
    const Command edit = [](Kayak& k, const DesignDoor::Change& c) { return DesignDoor::run(k, c); };
    const Command entry = [](Kayak& k, const DesignDoor::Change& c) { return DesignDoor::enter(k, c); };
    const struct {
        const char* name;
        Command outer;
        Command inner;
        bool outerOnTheOpenDesign;
    } cases[] = {
        {"a scratch edit inside an edit", edit, edit, true},
        {"a scratch entry inside an edit", edit, entry, true},
        {"a scratch edit inside an entry", entry, edit, true},
        {"a scratch entry inside an entry", entry, entry, true},
        {"an edit inside a scratch edit", edit, edit, false},
        {"an edit inside a scratch entry", entry, edit, false},
        {"an entry inside a scratch edit", edit, entry, false},
        {"an entry inside a scratch entry", entry, entry, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        told.clear();
        const qsizetype from = dialogs.boxes.size();
        Kayak scratch(Kayak::Memory::None);
        DesignSet::apply(scratch, {QStringLiteral("tutor"), {}, {}});
        const W::CopyParts openBefore = core.keepNow();
        const W::CopyParts scratchBefore = scratch.kayakCore->keepNow();
        const int enter = core.coreNow_Int.get2(W::iEnter);
        bool innerRan = false;
        bool innermostRan = false;
        int innermostKept = 0;
        DesignDoor::Outcome outer;
        if (c.outerOnTheOpenDesign) {
            // The open design's edit is half made (a stern seam factor no
            // hull takes) when the scratch command is set off, and whole (a
            // factor a hull takes) when it ends.
            outer = c.outer(kayak, [&](const DesignWrite& write) {
                core.nowInts(write).set2(W::iSeamWth_S, 1);
                EXPECT_THROW(c.inner(scratch,
                                     [&](const DesignWrite& w) {
                                         innerRan = true;
                                         DesignDoor::run(kayak, [&](const DesignWrite& innermost) {
                                             innermostRan = true;
                                             DesignDoor::whenKept([&innermostKept] {
                                                 ++innermostKept;
                                                 return QString();
                                             });
                                             core.nowInts(innermost).set2(W::iEnter, 210);
                                         });
                                         scratch.kayakCore->nowInts(w).set2(W::iLeave, 4900);
                                     }),
                             CheckedFailure);
                core.nowInts(write).set2(W::iSeamWth_S, 50);
                core.nowInts(write).set2(W::iLeave, 4900);
            });
            EXPECT_FALSE(outer.refused()) << outer.refusal.toStdString();
            EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), 50);
            EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
            EXPECT_EQ(core.coreNow_Int.get2(W::iEnter), enter);
            EXPECT_TRUE(scratch.kayakCore->nowEquals(scratchBefore));
        } else {
            outer = c.outer(scratch, [&](const DesignWrite& write) {
                EXPECT_THROW(c.inner(kayak,
                                     [&](const DesignWrite& w) {
                                         innerRan = true;
                                         core.nowInts(w).set2(W::iLeave, 4900);
                                     }),
                             CheckedFailure);
                scratch.kayakCore->nowInts(write).set2(W::iLeave, 4900);
            });
            EXPECT_FALSE(outer.refused()) << outer.refusal.toStdString();
            EXPECT_EQ(scratch.storedNow(W::iLeave), 4900);
            EXPECT_TRUE(core.nowEquals(openBefore));
        }
        EXPECT_FALSE(innerRan);
        EXPECT_FALSE(innermostRan);
        EXPECT_EQ(innermostKept, 0);
        for (const DesignDoor::Outcome& outcome : told)
            EXPECT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
        EXPECT_FALSE(DesignDoor::running());
        EXPECT_TRUE(dialogs.failures(from).isEmpty()) << dialogs.failures(from).join('\n').toStdString();
    }
}

// A station's work runs amid the command that set off its pass, on whatever
// thread the pool gives it, where the door knows nothing of that command:
// a command it sets off, or a change it makes with the command's write, is
// refused at once, at one thread as at many, and the design keeps nothing
// of it.
TEST_F(DesignDoorTest, ACommandOrAWriteFromAStationsWorkIsRefusedAtOneThreadAsAtMany)
{
    for (const int threads : {1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << threads << " threads");
        StationPool::setThreads(threads);
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        told.clear();
        const qsizetype from = dialogs.boxes.size();
        const W::CopyParts before = core.keepNow();
        std::atomic<int> innerRan{0};
        // A command of its own from a station, outside any command.
        EXPECT_THROW(StationPool::forEach(6,
                                          [&](int i) {
                                              if (i != 3)
                                                  return;
                                              DesignDoor::run(kayak, [&](const DesignWrite& write) {
                                                  ++innerRan;
                                                  core.nowInts(write).set2(W::iEnter, 210);
                                              });
                                          }),
                     CheckedFailure);
        EXPECT_TRUE(core.nowEquals(before));
        EXPECT_TRUE(told.empty());
        // The running command's write used by a station of a pass it set off.
        const int enter = core.coreNow_Int.get2(W::iEnter);
        const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
            core.nowInts(write).set2(W::iSeamWth_S, 50);
            EXPECT_THROW(StationPool::forEach(6,
                                              [&](int i) {
                                                  if (i == 3)
                                                      core.nowInts(write).set2(W::iEnter, 210);
                                              }),
                         CheckedFailure);
        });
        EXPECT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
        EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), 50);
        EXPECT_EQ(core.coreNow_Int.get2(W::iEnter), enter);
        EXPECT_EQ(innerRan.load(), 0);
        EXPECT_FALSE(DesignDoor::running());
        EXPECT_TRUE(dialogs.failures(from).isEmpty()) << dialogs.failures(from).join('\n').toStdString();
    }
    StationPool::setThreads(0);
}

// An action that waits for its command to be kept can still refuse it, so a
// command it sets off through the door is a fault of the program, refused
// at once: no later action's failure can undo a command that was kept and
// told. What follows a kept command runs once nothing can refuse it, and a
// command it sets off (a window closed, whose rules run) is one of its own,
// kept.
TEST_F(DesignDoorTest, ACommandFromAnActionThatCanStillRefuseItsCommandIsRefusedAtOnce)
{
    const struct {
        const char* name;
        bool entry;
        bool follows;          // the action that sets the command off follows the keeping
        QString laterFailure;  // what a later action that can refuse the command gives
    } cases[] = {
        {"an edit's action, a later one failing", false, false, QStringLiteral("The disk is full.")},
        {"an edit's action, none failing", false, false, QString()},
        {"an entry's action, a later one failing", true, false, QStringLiteral("The disk is full.")},
        {"an entry's action, none failing", true, false, QString()},
        {"an edit's action that follows", false, true, QString()},
        {"an entry's action that follows", true, true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        const qsizetype from = dialogs.boxes.size();
        const W::CopyParts before = core.keepNow();
        const int enter = core.coreNow_Int.get2(W::iEnter);
        bool innerRan = false;
        const auto inner = [&] {
            return DesignDoor::run(kayak, [&](const DesignWrite& w) {
                innerRan = true;
                core.nowInts(w).set2(W::iEnter, 210);
            });
        };
        const DesignDoor::Change change = [&](const DesignWrite& write) {
            if (c.follows) {
                DesignDoor::afterKept([&] {
                    const DesignDoor::Outcome kept = inner();
                    EXPECT_FALSE(kept.refused()) << kept.refusal.toStdString();
                });
            } else {
                DesignDoor::whenKept([&] {
                    EXPECT_THROW(inner(), CheckedFailure);
                    return QString();
                });
            }
            DesignDoor::whenKept([&c] { return c.laterFailure; });
            core.nowInts(write).set2(W::iLeave, 4900);
        };
        const DesignDoor::Outcome outcome = c.entry ? DesignDoor::enter(kayak, change) : DesignDoor::run(kayak, change);
        EXPECT_EQ(outcome.refusal, c.laterFailure);
        EXPECT_EQ(innerRan, c.follows);
        if (c.laterFailure.isEmpty()) {
            EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
            EXPECT_EQ(core.coreNow_Int.get2(W::iEnter), c.follows ? 210 : enter);
        } else {
            EXPECT_TRUE(core.nowEquals(before));
        }
        EXPECT_FALSE(DesignDoor::running());
        EXPECT_TRUE(dialogs.failures(from).isEmpty()) << dialogs.failures(from).join('\n').toStdString();
    }
}

// What waits for a command runs once the command is judged: the command's
// write is dead by then, so an action that captured it changes nothing with
// it. One that can refuse the command fails it (the design put back whole,
// the failure passed to the handler); one that follows it is told as a
// fault, the command kept as judged.
TEST_F(DesignDoorTest, WhatWaitsForACommandCannotWriteWithItsWrite)
{
    const struct {
        const char* name;
        bool entry;
        bool follows;
    } cases[] = {
        {"an edit's action that can refuse it", false, false},
        {"an edit's action that follows it", false, true},
        {"an entry's action that can refuse it", true, false},
        {"an entry's action that follows it", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        const qsizetype from = dialogs.boxes.size();
        const W::CopyParts before = core.keepNow();
        const int stern = core.coreNow_Int.get2(W::iSeamWth_S);
        const DesignDoor::Change change = [&](const DesignWrite& write) {
            const auto writeStern = [&core = core, &write] { core.nowInts(write).set2(W::iSeamWth_S, 1); };
            if (c.follows)
                DesignDoor::afterKept(writeStern);
            else
                DesignDoor::whenKept([writeStern] {
                    writeStern();
                    return QString();
                });
            core.nowInts(write).set2(W::iLeave, 4900);
        };
        const auto command = [&] { return c.entry ? DesignDoor::enter(kayak, change) : DesignDoor::run(kayak, change); };
        if (c.follows) {
            const DesignDoor::Outcome outcome = command();
            EXPECT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
            EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
            EXPECT_EQ(dialogs.failures(from).size(), 1) << dialogs.failures(from).join('\n').toStdString();
        } else {
            EXPECT_THROW(command(), CheckedFailure);
            EXPECT_TRUE(core.nowEquals(before));
        }
        EXPECT_EQ(core.coreNow_Int.get2(W::iSeamWth_S), stern);
        EXPECT_FALSE(DesignDoor::running());
    }
}

// The actions that follow a kept command are steps of their own that it
// cannot refuse: one that fails is told as a fault of the program, once, and
// takes neither the command nor the actions before or after it with it.
TEST_F(DesignDoorTest, AnActionThatFollowsAKeptCommandAndFailsIsToldAndTakesNothingElse)
{
    for (const bool entry : {false, true}) {
        SCOPED_TRACE(entry ? "an entry" : "an edit");
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        const qsizetype from = dialogs.boxes.size();
        std::vector<int> followed;
        const DesignDoor::Change change = [&](const DesignWrite& write) {
            DesignDoor::afterKept([&followed] { followed.push_back(1); });
            DesignDoor::afterKept([] { throw CheckedFailure("the record could not be written"); });
            DesignDoor::afterKept([&followed] { followed.push_back(3); });
            core.nowInts(write).set2(W::iLeave, 4900);
        };
        DesignDoor::Outcome outcome;
        EXPECT_NO_THROW(outcome = entry ? DesignDoor::enter(kayak, change) : DesignDoor::run(kayak, change));
        EXPECT_FALSE(outcome.refused()) << outcome.refusal.toStdString();
        EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
        EXPECT_EQ(followed, (std::vector<int>{1, 3}));
        EXPECT_EQ(dialogs.failures(from), QStringList{QStringLiteral("Exception: DesignDoor afterKept")});
    }
}

// The writes of commands hold nothing past their commands: a million
// commands leave the heap as they found it (a byte a write would be a
// megabyte), and a writer kept from the first of them stays refused after
// them all, as does the write itself once its command has ended.
TEST_F(DesignDoorTest, AMillionCommandsHoldNoMemoryForTheirWritesAndAStaleWriteStaysRefused)
{
    std::optional<KeptStoreWriter> stale;
    const DesignWrite* staleWrite = nullptr;
    DesignDoor::run(kayak, [&](const DesignWrite& write) {
        stale.emplace(core, write);
        staleWrite = &write;
    });
    // Commands on a design that holds nothing yet, which the door judges
    // soonest.
    Kayak empty(Kayak::Memory::None);
    const auto commands = [&](int count) {
        for (int i = 0; i < count; ++i)
            DesignDoor::run(empty, [](const DesignWrite&) {});
    };
    const auto heap = [] {
        const struct mallinfo2 now = mallinfo2();
        return now.uordblks + now.hblkhd;
    };
    // What first runs allocate is taken before the heap is measured. The
    // million run in two halves: what a write held would grow the heap in
    // each, while what a thread makes once, when it first takes a part of
    // the work (which a loaded machine may leave until late), grows it in
    // one half at most.
    commands(1000);
    constexpr int half = 500000;
    const std::size_t heapBefore = heap();
    commands(half);
    const std::size_t heapHalfway = heap();
    commands(half);
    const std::size_t heapAfter = heap();
    const auto grown = [](std::size_t from, std::size_t to) { return to > from ? to - from : std::size_t{0}; };
    EXPECT_LT(std::min(grown(heapBefore, heapHalfway), grown(heapHalfway, heapAfter)), std::size_t{16 * 1024})
        << grown(heapBefore, heapHalfway) << " and " << grown(heapHalfway, heapAfter) << " bytes more";

    const W::CopyParts after = core.keepNow();
    EXPECT_THROW(stale->store.set2(W::iLeave, 4800), CheckedFailure);
    EXPECT_THROW(core.nowInts(*staleWrite).set2(W::iLeave, 4800), CheckedFailure);
    EXPECT_THROW(DesignDoor::run(kayak, [&](const DesignWrite&) { stale->store.set2(W::iLeave, 4800); }),
                 CheckedFailure);
    EXPECT_THROW(DesignDoor::run(kayak, [&](const DesignWrite&) { core.nowInts(*staleWrite).set2(W::iLeave, 4800); }),
                 CheckedFailure);
    EXPECT_TRUE(core.nowEquals(after));
}

// A write kept past its command stays refused in every command after it,
// however many commands run between (the 256th and the 512th after it too):
// no later command's write takes its number or stands where it stood. Each
// later command uses it once, and nothing it would write is written.
TEST_F(DesignDoorTest, AWriteKeptPastItsCommandStaysRefusedInEveryLaterCommand)
{
    const DesignWrite* kept = nullptr;
    DesignDoor::run(kayak, [&](const DesignWrite& write) { kept = &write; });
    const int leave = core.coreNow_Int.get2(W::iLeave);
    constexpr int later = 1100;
    std::vector<int> liveAgain;
    for (int command = 1; command <= later; ++command) {
        DesignDoor::run(kayak, [&](const DesignWrite&) {
            try {
                core.nowInts(*kept).set2(W::iLeave, 4900);
                liveAgain.push_back(command);
            } catch (const CheckedFailure&) {
            }
        });
    }
    EXPECT_TRUE(liveAgain.empty()) << liveAgain.size() << " commands took it, the first of them the "
                                   << liveAgain.front() << "th after it";
    EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), leave);
}

// ---- a failure is as whole as a refusal ---------------------------------------------

// A change that throws part way leaves nothing of itself: the design is put
// back whole, nothing held for its keeping runs, and the door tells nothing
// (the handler that ran it tells the failure, in one box).
TEST_F(DesignDoorTest, AChangeThatFailsPartWayLeavesNothingOfItself)
{
    // A writer an earlier command made, kept past it.
    std::optional<KeptStoreWriter> stale;
    DesignDoor::run(kayak, [&](const DesignWrite& write) { stale.emplace(core, write); });
    const auto fail = [](const DesignWrite&) { throw CheckedFailure("the handler failed"); };
    const struct {
        const char* name;
        bool entry;
        std::function<void(const DesignWrite&)> then;
    } cases[] = {
        {"an edit that throws", false, fail},
        {"an edit that uses a writer of an earlier command", false,
         [&](const DesignWrite&) { stale->store.set2(W::iLeave, 4800); }},
        {"an entry that throws", true, fail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
        const W::CopyParts before = core.keepNow();
        const W::CopyParts start = core.startCopy();
        const int bowFactor = core.coreNow_Int.get2(W::iSeamHt_B);
        int ran = 0;
        const DesignDoor::Change change = [&](const DesignWrite& write) {
            DesignDoor::whenKept([&ran] {
                ++ran;
                return QString();
            });
            DesignDoor::afterKept([&ran] { ++ran; });
            // Five more on the seam's bow factor alone would be kept.
            core.nowInts(write).set2(W::iSeamHt_B, bowFactor + 5);
            if (c.entry)
                core.UpdateSnapAndStartAfterSave();
            c.then(write);
        };
        told.clear();
        dialogs.messages.clear();
        if (c.entry)
            EXPECT_THROW(DesignDoor::enter(kayak, change), CheckedFailure);
        else
            EXPECT_THROW(DesignDoor::run(kayak, change), CheckedFailure);
        EXPECT_TRUE(core.nowEquals(before));
        EXPECT_EQ(core.coreNow_Int.get2(W::iSeamHt_B), bowFactor);
        EXPECT_EQ(core.startCopy().values, start.values);
        EXPECT_EQ(ran, 0);
        EXPECT_TRUE(told.empty());
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
        // The door takes the next command as a command of its own.
        EXPECT_FALSE(DesignDoor::running());
        EXPECT_FALSE(set(W::iLeave, 4900).refused());
        EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
    }
}

// A command that settled before a write (a save inside it) and then fails
// keeps the part it settled, and nothing after it.
TEST_F(DesignDoorTest, AFailureAfterASettleLeavesThePartSettled)
{
    const int enter = core.coreNow_Int.get2(W::iEnter);
    EXPECT_THROW(DesignDoor::run(kayak,
                                 [&](const DesignWrite& write) {
                                     core.nowInts(write).set2(W::iLeave, 4900);
                                     DesignDoor::settle();
                                     core.nowInts(write).set2(W::iEnter, enter + 10);
                                     throw CheckedFailure("the handler failed");
                                 }),
                 CheckedFailure);
    EXPECT_EQ(core.coreNow_Int.get2(W::iLeave), 4900);
    EXPECT_EQ(core.coreNow_Int.get2(W::iEnter), enter);
    EXPECT_FALSE(DesignDoor::running());
}

// ---- a deck the profile's repair cannot settle --------------------------------------

// The rules of a designer's words a text breaks, joined; empty when it
// keeps them all.
std::string broken(const QStringList& faults)
{
    return faults.join(QStringLiteral("; ")).toStdString();
}

// The tutor with a 600 mm bow seam and its deck as the profile's repair
// raised it clear of the seam, as a copy of such a design opens.
const DesignVariant tallBowSeam{QStringLiteral("tutor, 600 mm bow seam, deck clear of it"),
                                {{W::iSeamHtBow, 600}},
                                {{50, 590}, {1800, 244}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}}};

// The seam's mid-bow factor 1 lifts the seam ahead of the cockpit into a
// deck the repair cannot raise clear of it within its rounds.
constexpr int unsettlingFactor = 1;

// An edit whose deck the repair cannot settle is refused by name, in a
// designer's words, and the design stays as it was, its profile showing the
// deck it holds; no failure box comes.
TEST_F(DesignDoorTest, AnEditWhoseDeckTheRepairCannotSettleIsRefusedByName)
{
    DesignSet::apply(kayak, tallBowSeam);
    dialogs.messages.clear();
    const W::CopyParts before = core.keepNow();
    const int factor = core.coreNow_Int.get2(W::iSeamHt_mB);
    const DesignDoor::Outcome outcome = set(W::iSeamHt_mB, unsettlingFactor);
    ASSERT_TRUE(outcome.refused());
    EXPECT_TRUE(outcome.refusal.startsWith(QStringLiteral("The profile cannot keep the deck 1 cm above the seam")))
        << outcome.refusal.toStdString();
    const QString wayBack = QStringLiteral("Keep the seam height's mid-bow shape factor nearer %1, as it was.");
    EXPECT_TRUE(outcome.refusal.contains(wayBack.arg(factor))) << outcome.refusal.toStdString();
    const RefusalWording::Typed typed{unsettlingFactor, QString(), {}};
    EXPECT_EQ(broken(RefusalWording::faults(outcome.refusal, RefusalWording::Of::Edit, typed)), "");
    EXPECT_TRUE(core.nowEquals(before));
    expectProfileShowsTheDeck();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// A bow seam height written to the store under a third of a deck point is
// refused by name: the deck's cap would cut the point down. The refusal names
// the highest such point, its station and height, and the least bow seam
// height that keeps it (a height its field takes), and the design stays as
// it was.
TEST_F(DesignDoorTest, ABowSeamUnderAThirdOfADeckPointIsRefusedNamingThePointAndTheLeastHeight)
{
    const DesignVariant tutor{QStringLiteral("tutor"), {}, {}};
    // 59 cm at station 5 cm over a 20 cm bow seam: 2.95 times it.
    const DesignVariant nearThreeTimes{QStringLiteral("tutor, 20 cm bow seam, deck 59 cm high at 5 cm"),
                                       {{W::iSeamHtBow, 200}},
                                       {{5, 210}, {50, 590}, {1800, 220}, {2350, 260}, {4980, 200}}};
    const struct {
        const DesignVariant& design;
        int bowSeam;
        const char* expected;
    } cases[] = {
        // 39 / 3 = 13.
        {tutor, 110,
         "A bow seam height of 11 cm is less than a third of the highest deck point (at station 5 cm, 39 cm high): a "
         "design keeps no deck point higher than three times its bow seam height. Raise the bow seam to at least 13 "
         "cm, or lower that deck point in the profile first. It comes with the bow seam height at 11 cm (it was 33 "
         "cm)."},
        {tutor, 20,
         "A bow seam height of 2 cm is less than a third of the highest deck point (at station 5 cm, 39 cm high): a "
         "design keeps no deck point higher than three times its bow seam height. Raise the bow seam to at least 13 "
         "cm, or lower that deck point in the profile first. It comes with the bow seam height at 2 cm (it was 33 "
         "cm)."},
        // 59 / 3 = 19.67, up to the millimetre 19.7.
        {nearThreeTimes, 196,
         "A bow seam height of 19.6 cm is less than a third of the highest deck point (at station 5 cm, 59 cm high): "
         "a design keeps no deck point higher than three times its bow seam height. Raise the bow seam to at least "
         "19.7 cm, or lower that deck point in the profile first. It comes with the bow seam height at 19.6 cm (it "
         "was 20 cm)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design.name.toStdString() + ", bow seam " + std::to_string(c.bowSeam));
        DesignSet::apply(kayak, c.design);
        dialogs.messages.clear();
        const W::CopyParts before = core.keepNow();
        const DesignDoor::Outcome outcome = set(W::iSeamHtBow, c.bowSeam);
        EXPECT_EQ(outcome.refusal.toStdString(), c.expected);
        const RefusalWording::Typed typed{c.bowSeam / 10.0, QStringLiteral("cm"), {}};
        EXPECT_EQ(broken(RefusalWording::faults(outcome.refusal, RefusalWording::Of::Edit, typed)), "");
        EXPECT_TRUE(core.nowEquals(before));
        expectProfileShowsTheDeck();
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
    }
}

// An edit that lowers the bow seam and moves the deck point beside the bow
// down with it by as much, and nothing else of the deck, as the bow seam's
// field does, names the least seam under which that point stays within the
// cap as it keeps following: for a point h above the seam, the seam s with
// s + h <= 3 s, s >= h / 2. Any other edit of the deck leaves the point where
// it is, and the least seam is a third of its height.
TEST_F(DesignDoorTest, ABowSeamLoweredWithThePointBesideTheBowNamesTheLeastSeamThatPointFollowsTo)
{
    // Over a 20 cm bow seam, the point at station 0.5 cm stands that high.
    const auto highBesideTheBow = [](int height) {
        return DesignVariant{QStringLiteral("tutor, 20 cm bow seam, deck high at 0.5 cm"),
                             {{W::iSeamHtBow, 200}},
                             {{5, height}, {50, 390}, {1800, 220}, {2350, 260}, {4980, 200}}};
    };
    const struct {
        const char* name;
        int height;
        int bowSeam;
        QPoint first;
        int second;
        const char* point;
        const char* least;
    } cases[] = {
        // 39 / 2 = 19.5 cm, against 58 / 3 = 19.33 for a point standing.
        {"the point follows 1 cm down", 590, 190, {5, 580}, 390, "at station 0.5 cm, 58 cm high", "19.5 cm"},
        // 39 / 2 = 19.5 cm, against 54 / 3 = 18.
        {"the point follows 5 cm down", 590, 150, {5, 540}, 390, "at station 0.5 cm, 54 cm high", "19.5 cm"},
        // 39.1 cm above the seam: 39.1 / 2 = 19.55, up to the millimetre
        // 19.6; standing, 58.1 / 3 = 19.37, 19.4.
        {"the point follows 39.1 cm above the seam", 591, 190, {5, 581}, 390, "at station 0.5 cm, 58.1 cm high",
         "19.6 cm"},
        // Moved 1.5 cm where the seam moved 1 cm: 57.5 / 3 = 19.17, to the
        // millimetre 19.2; following, 38.5 / 2 would be 19.3.
        {"the point moves by another height", 590, 190, {5, 575}, 390, "at station 0.5 cm, 57.5 cm high", "19.2 cm"},
        // 58 / 3 = 19.33, 19.4.
        {"the point moves along the hull too", 590, 190, {10, 580}, 390, "at station 1 cm, 58 cm high", "19.4 cm"},
        {"another deck point moves too", 590, 190, {5, 580}, 380, "at station 0.5 cm, 58 cm high", "19.4 cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSet::apply(kayak, highBesideTheBow(c.height));
        ASSERT_EQ(core.coreNowDeck.get2(0), c.height);
        dialogs.messages.clear();
        const W::CopyParts before = core.keepNow();
        const DesignDoor::Outcome outcome = DesignDoor::run(kayak, [&](const DesignWrite& write) {
            core.nowInts(write).set2(W::iSeamHtBow, c.bowSeam);
            core.nowDeck(write).set1(0, c.first.x());
            core.nowDeck(write).set2(0, c.first.y());
            core.nowDeck(write).set2(1, c.second);
        });
        const QString expected = QStringLiteral("A bow seam height of %1 is less than a third of the highest deck point "
                                                "(%2): a design keeps no deck point higher than three times its bow "
                                                "seam height. Raise the bow seam to at least %3, or lower that deck "
                                                "point in the profile first.")
                                     .arg(QString::number(c.bowSeam / 10.0) + QStringLiteral(" cm"),
                                          QLatin1String(c.point), QLatin1String(c.least));
        EXPECT_TRUE(outcome.refusal.startsWith(expected)) << outcome.refusal.toStdString();
        EXPECT_TRUE(core.nowEquals(before));
        EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
    }
}

// A design entering with a deck the repair cannot settle, refused here by
// the judgement, shows no failure box on the way.
TEST_F(DesignDoorTest, AnEntryWhoseDeckTheRepairCannotSettleShowsNoFailureBox)
{
    DesignSet::apply(kayak, tallBowSeam);
    dialogs.messages.clear();
    const W::CopyParts before = core.keepNow();
    const DesignDoor::Outcome outcome = DesignDoor::enter(
        kayak, [&](const DesignWrite& write) { core.nowInts(write).set2(W::iSeamHt_mB, unsettlingFactor); });
    EXPECT_TRUE(outcome.refused());
    EXPECT_TRUE(core.nowEquals(before));
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
}

// A profile whose repair gives up part way: it repairs, then leaves a deck
// point 7 mm higher, as a repair stopped in the middle of a round leaves it.
class RepairGivingUp : public Sideview {
public:
    using Sideview::Sideview;
    bool EnforceReasonableDeckLine() override
    {
        Sideview::EnforceReasonableDeckLine();
        deckBL->SetBezY(2, deckBL->GetBezY(2) + 7);
        return false;
    }
};

// What the repair could not settle is never kept: an edit is refused by
// name, a design entering keeps its deck as it came and its one box says
// so; either way the profile shows the deck the design holds, and no
// failure box comes.
TEST_F(DesignDoorTest, WhatTheRepairCannotSettleIsNeverKept)
{
    kayak.SV = std::make_unique<RepairGivingUp>(kayak);
    DesignSet::apply(kayak, {QStringLiteral("tutor"), {}, {}});
    dialogs.messages.clear();
    const int factor = core.coreNow_Int.get2(W::iSeamHt_B);
    const TwoIntArray deck = core.coreNowDeck;
    const W::CopyParts before = core.keepNow();
    const DesignDoor::Change fivePlus = [&](const DesignWrite& write) {
        core.nowInts(write).set2(W::iSeamHt_B, factor + 5);
    };

    const DesignDoor::Outcome edit = DesignDoor::run(kayak, fivePlus);
    EXPECT_TRUE(edit.refusal.startsWith(QStringLiteral("The profile cannot keep the deck 1 cm above the seam")))
        << edit.refusal.toStdString();
    const RefusalWording::Typed typed{static_cast<double>(factor + 5), QString(), {}};
    EXPECT_EQ(broken(RefusalWording::faults(edit.refusal, RefusalWording::Of::Edit, typed)), "");
    EXPECT_TRUE(core.nowEquals(before));
    expectProfileShowsTheDeck();

    const DesignDoor::Outcome entry = DesignDoor::enter(kayak, fivePlus);
    ASSERT_FALSE(entry.refused()) << entry.refusal.toStdString();
    EXPECT_EQ(core.coreNow_Int.get2(W::iSeamHt_B), factor + 5);
    EXPECT_TRUE(core.coreNowDeck.samePoints(deck));
    // Its deck as it came: the box names no point moved.
    EXPECT_EQ(entry.notice.count(QStringLiteral("the design keeps its deck points where the reading leaves them")), 1)
        << entry.notice.toStdString();
    EXPECT_FALSE(entry.notice.contains(QStringLiteral("As the design entered"))) << entry.notice.toStdString();
    EXPECT_EQ(broken(RefusalWording::faults(entry.notice, RefusalWording::Of::Notice)), "");
    expectProfileShowsTheDeck();
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('\n').toStdString();
}

// The tutor entering with a note while `startMoving` has the profile's
// repair move the second deck point after the bow 1 mm aft in its first
// round: refused by that point, where it stands and where the round moves
// it, in words a user can act on, the design staying as it was and no
// failure box coming. The refusal, for the caller's own checks.
void expectEntryRefusedByTheMovedPoint(DesignDoorTest& t, const std::function<void()>& startMoving, QString& refusal)
{
    W& core = t.core;
    DesignSet::apply(t.kayak, {QStringLiteral("tutor"), {}, {}});
    startMoving();
    t.dialogs.messages.clear();
    const int station = core.coreNowDeck.get1(2);
    const int height = core.coreNowDeck.get2(2);
    const W::CopyParts before = core.keepNow();
    const DesignDoor::Outcome entry = DesignDoor::enter(
        t.kayak, [&](const DesignWrite& write) { core.nowTexts(write).set2(1, QStringLiteral("a note")); });
    ASSERT_TRUE(entry.refused());
    refusal = entry.refusal;
    const QString point = QStringLiteral("its deck point at station %1 cm, %2 cm high, to station %3 cm, %2 cm high, in one round")
                              .arg(station / 10.0)
                              .arg(height / 10.0)
                              .arg((station + 1) / 10.0);
    EXPECT_TRUE(entry.refusal.contains(point)) << entry.refusal.toStdString();
    const QString told = entry.refusal + QStringLiteral(" The file was not opened.");
    EXPECT_EQ(broken(RefusalWording::faults(told, RefusalWording::Of::File)), "");
    EXPECT_TRUE(core.nowEquals(before));
    EXPECT_TRUE(t.dialogs.failures().isEmpty()) << t.dialogs.failures().join('\n').toStdString();
}

// A profile whose repair, once set drifting, moves the second deck point
// after the bow's 1 mm aft each time, a move the reading keeps: the rules
// and the reading never settle such a deck.
class DriftingRepair : public Sideview {
public:
    using Sideview::Sideview;
    bool RepairDeckLine() override
    {
        const bool settled = Sideview::RepairDeckLine();
        if (drifting)
            deckBL->SetBezX(3, deckBL->GetBezX(3) + 1);
        return settled;
    }
    bool drifting = false;
};

// A design entering with a deck the rules and the reading move a little
// further each time, and that no cap on deck points explains, is refused by
// its point: where it stands, where a round moves it and what to change; the
// design stays as it was.
TEST_F(DesignDoorTest, AnEntryWhoseDeckNeverSettlesIsRefusedByItsPoint)
{
    auto profile = std::make_unique<DriftingRepair>(kayak);
    DriftingRepair& drifting = *profile;
    kayak.SV = std::move(profile);
    QString refusal;
    expectEntryRefusedByTheMovedPoint(*this, [&drifting] { drifting.drifting = true; }, refusal);
}

// A profile whose repair, once set swaying, moves the second deck point
// after the bow 1 mm aft and, the round after, 1 mm forward again, moves the
// reading keeps: the rules and the reading bring the deck back to where they
// found it two rounds before, and would for ever. It counts its repairs.
class SwayingRepair : public Sideview {
public:
    using Sideview::Sideview;
    bool RepairDeckLine() override
    {
        const bool settled = Sideview::RepairDeckLine();
        if (swaying) {
            ++repairs;
            deckBL->SetBezX(3, deckBL->GetBezX(3) + (repairs % 2 == 1 ? 1 : -1));
        }
        return settled;
    }
    bool swaying = false;
    int repairs = 0;
};

// A design entering with a deck the rules and the reading take round the
// same decks is refused as soon as a deck comes back, not after as many
// rounds as a deck that moves a little further each time may take to
// settle: by its point, where it stands and where a round moves it, and
// that the rounds come back to a deck; the design stays as it was.
TEST_F(DesignDoorTest, AnEntryWhoseDeckComesBackIsRefusedWhenItComesBack)
{
    auto profile = std::make_unique<SwayingRepair>(kayak);
    SwayingRepair& swaying = *profile;
    kayak.SV = std::move(profile);
    QString refusal;
    expectEntryRefusedByTheMovedPoint(*this, [&swaying] { swaying.swaying = true; }, refusal);
    ASSERT_FALSE(HasFatalFailure());
    // The second round's deck is the first round's start.
    EXPECT_EQ(swaying.repairs, 2);
    EXPECT_TRUE(refusal.contains(QStringLiteral("bring the deck back"))) << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(QStringLiteral("a little further"))) << refusal.toStdString();
}

}  // namespace
