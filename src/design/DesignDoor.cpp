#include "design/DesignDoor.h"

#include "core/CheckedFailure.h"
#include "core/CheckedList.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/HeldNotices.h"
#include "core/MeasureText.h"
#include "core/OutOfMemory.h"
#include "core/StationPool.h"
#include "design/DeckRepairStep.h"
#include "design/DesignEditJudge.h"
#include "design/TweakRules.h"
#include "design/EnteredDeckRepair.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The command that runs: the design it changes and that design as it was
// before it, whole for a design entering.
struct Running {
    Kayak* design = nullptr;
    WriteReadCore::CopyParts before;
    std::optional<WriteReadCore::Whole> wholeBefore;
    // What waits for the command to be kept: the actions that can refuse
    // it, and those that follow once they have all run.
    std::vector<DesignDoor::Kept> kept;
    std::vector<DesignDoor::Follows> follows;
};

// Each thread that changes a design runs its own commands: the program's
// on the one thread of its windows, a test's beside it on its own.
thread_local int depth = 0;
thread_local Running current;
DesignDoor::Told told;
// An action that can still refuse the command it waited for runs.
thread_local bool refusing = false;

// The notices of the commands running, each held to be told with its own
// outcome: the innermost holds what comes now, and what the door tells goes
// past the outermost, shown at once.
thread_local HeldNotices* innermost = nullptr;
thread_local HeldNotices* outermost = nullptr;

// While it lives, what the command it stands for tells is held.
class Holding {
public:
    Holding()
        : outerInnermost(std::exchange(innermost, &held))
    {
        if (!outermost)
            outermost = &held;
    }
    ~Holding()
    {
        innermost = outerInnermost;
        if (outermost == &held)
            outermost = nullptr;
    }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

    HeldNotices held;

private:
    HeldNotices* outerInnermost;
};

// What the design was as the running command made each result it made (a
// section, the waterplane, the highest deck), whatever made it: a value
// moved after that is stale in that result, told or not. Copies in the
// order made, one for each design that differed from the one before; each
// result names the copy it was last made from. Lost when the machine could
// not keep a copy: every result is then taken as made before every change.
struct ComputedFrom {
    const Kayak* design = nullptr;
    std::vector<WriteReadCore::CopyParts> states;
    std::vector<std::pair<UpToDateManager::Result, std::size_t>> made;
    bool lost = false;
};
thread_local ComputedFrom computedFrom;

// The running command of the design watches what is computed from it from
// here on. A copy the machine cannot make throws nothing into the
// computation, which may not pass it on: the copies are lost, and the
// command's end takes none of its results as current.
void watchFrom(Kayak& design)
{
    computedFrom = ComputedFrom{&design, {}, {}, false};
    design.UM->watchComputations([kayak = &design](UpToDateManager::Result result) noexcept {
        ComputedFrom& from = computedFrom;
        if (from.design != kayak || from.lost)
            return;
        try {
            const WriteReadCore& core = *kayak->kayakCore;
            if (from.states.empty() || !core.nowEquals(from.states.back()))
                from.states.push_back(core.keepNow());
            const std::size_t state = from.states.size() - 1;
            const auto it = std::find_if(from.made.begin(), from.made.end(),
                                         [result](const auto& m) { return m.first == result; });
            if (it != from.made.end())
                it->second = state;
            else
                from.made.emplace_back(result, state);
        } catch (...) {
            from.states.clear();
            from.made.clear();
            from.lost = true;
        }
    });
}

// A command on the design begins: it as it is now is what the command is
// judged against, whole for a design entering.
void begin(Kayak& design, bool entry)
{
    current = Running{&design, design.kayakCore->keepNow(),
                      entry ? std::optional(design.kayakCore->keepWhole()) : std::nullopt, {}, {}};
    if (entry) {
        design.kayakCore->lengthRaisedFrom = 0;
        design.kayakCore->movedByStationRule.reset();
        design.kayakCore->entryAsRead.reset();
        design.kayakCore->rowsOfPointsLeftOut.clear();
    }
    design.UM->beginCommand();
    watchFrom(design);
}

// A design whose figures could not be made again as it was put back (the
// machine out of memory): every figure it holds is stale, and the next
// command on it makes them again before it begins.
thread_local const Kayak* underived = nullptr;

// The figures of a design put back are made again from it. A design put
// back before any design entered has none.
void deriveAgain(Kayak& design, const DesignWrite& write)
{
    if (design.XG)
        design.XG->holdJudgedReport(std::nullopt);
    if (design.storedNow(WriteReadCore::iLength) > 0)
        design.deriveFromStore(write);
}

// A command that failed part way leaves nothing of itself: the design it
// changed is put back as it was, whole for a design entering, and nothing
// that waited for it runs. The failure goes on to the handler that ran the
// command, which tells it. The put-back spends the copy kept as the command
// began and allocates nothing, so a machine out of memory puts the design
// back too; the figures made again from it may not be made, and are then
// made by the next command. Nothing here throws: the failure that goes on
// is the command's own.
void putBackFailed(Kayak& design, Running& command, const DesignWrite& write, bool entry)
{
    // A command that had not begun kept nothing to put back.
    if (command.design != &design)
        return;
    try {
        if (entry)
            design.kayakCore->putBackWholeSpending(write, *command.wholeBefore);
        else
            design.kayakCore->putBackNowSpending(write, command.before);
    } catch (const std::bad_alloc&) {
        // Only the tracker's note of a changed tweak allocates, with the
        // design back: every figure is made again below.
    }
    try {
        deriveAgain(design, write);
        if (underived == &design)
            underived = nullptr;
    } catch (...) {
        if (design.UM)
            design.UM->nothingUpToDate();
        underived = &design;
    }
}

// The running command handed over whole, the door's slot left empty for a
// command it sets off: a move, no allocation.
Running takeCurrent()
{
    Running command = std::move(current);
    current = Running{};
    return command;
}

// A refusal of a design that was raised to the least length names the
// raise: the station it names lies in the longer hull, not in the file.
QString namingTheRaise(const QString& refusal, int raisedFrom)
{
    if (raisedFrom <= 0 || refusal.isEmpty())
        return refusal;
    QString why = refusal;
    why[0] = why[0].toLower();
    return QStringLiteral("The design is %1 long, shorter than the least length a design keeps (%2); raised to "
                          "it, with its waterline and stations moved into the longer hull, %3")
        .arg(MeasureText::centimetres(raisedFrom), MeasureText::centimetres(Kayak::leastLength), why);
}

// Each notice once, in the order told, as the one box of a command shows them.
QString oneBox(const QStringList& notices)
{
    QStringList distinct;
    for (const QString& notice : notices) {
        if (!notice.isEmpty() && !distinct.contains(notice))
            distinct.append(notice);
    }
    return distinct.join(QStringLiteral("\n\n"));
}

// What the door tells of an outcome is shown, not held by a command still
// running around it.
void tellPastHeld(const std::function<void()>& telling)
{
    if (outermost)
        outermost->tellPast(telling);
    else
        telling();
}

// Without windows to show it, a kept edit's one box comes alone.
void showAlone(const DesignDoor::Outcome& outcome)
{
    const QString box = outcome.boxWith(QString());
    if (box.isEmpty())
        return;
    DialogService::instance().showMessage(box, outcome.reportAloneWith(QString())
                                                   ? DialogService::MessageKind::SolverReport
                                                   : DialogService::MessageKind::Notice);
}

// A kept command tells what its steps told with its own notice, and the
// solver's report of the hull it kept (a design entering, all its opening
// told, in the order it came); a refused one tells its refusal alone. What
// was held is let go either way: it is the outcome's now.
void keepHeldWith(HeldNotices& held, DesignDoor::Outcome& outcome, bool entry)
{
    if (!outcome.refused() && entry) {
        QStringList told = CheckedList::of({std::exchange(outcome.stationsMoved, QString())});
        told.append(held.texts());
        told.append(outcome.notice);
        outcome.notice = oneBox(told);
    } else if (!outcome.refused()) {
        outcome.stepsTold = oneBox(held.notices());
        outcome.solverReport = held.solverReport();
    }
    held.forget();
}

// What moved from one copy of the design to another: the rows of the store,
// and the change keys of the deck and of each tweak's points.
void movedBetween(const WriteReadCore::CopyParts& from, const WriteReadCore::CopyParts& to, std::vector<int>& rows,
                  QStringList& keys)
{
    for (int row = 0; row < to.values.size(); ++row) {
        if (to.values[row] != from.values.value(row))
            rows.push_back(row);
    }
    if (!to.deck.samePoints(from.deck))
        keys.append(QStringLiteral("deck"));
    if (to.hasTweaks && from.hasTweaks) {
        for (const TweakRules* tweak : TweakRules::all()) {
            if (!tweak->curveIn(to).points.rfSameAsAnother(tweak->curveIn(from).points))
                keys.append(tweak->changeItem());
        }
    }
}

// Every result that depends on what the command changed goes stale, however
// the change was made: no read-out shows the design before it. A change the
// command told is taken as told (see staleWhereMovedSinceMade for a value
// moved again after a result was made from it).
void announceChanges(Kayak& design, const WriteReadCore::CopyParts& before)
{
    std::vector<int> rows;
    QStringList keys;
    movedBetween(before, design.kayakCore->keepNow(), rows, keys);
    for (const int row : rows)
        design.UM->StoreRowChanged(row);
    for (const QString& key : keys)
        design.UM->ChangedUnlessTold(key);
    // The hull polygons' volume figures (the table of volumes by waterline
    // the floating waterline is read from) are made from the hull: any value
    // of it that moved leaves them stale, whichever change key the tracker
    // was told, so that the figures held are those the design's save opens
    // with.
    if ((!rows.empty() || !keys.isEmpty()) && design.PolyVorn) {
        design.UM->totalVolumeUp2D = false;
        design.PolyVorn->NilDisplacementValues();
    }
}

// The results made from a copy the design no longer equals, in what feeds
// them, go stale.
void markMovedSinceMade(UpToDateManager& tracker, const ComputedFrom& from, const WriteReadCore::CopyParts& now);

// A result the command made from a design that differs from the one it
// leaves, in what feeds the result, goes stale: a rule moved that value
// after the result was made, told or not, or moved it back to where it was
// before the command. Nothing is recomputed here, and nothing goes stale
// when nothing moved since the result was made. A machine out of memory
// for the comparison leaves every result stale: nothing is thrown into the
// command's end, which its put-back would meet half made.
void staleWhereMovedSinceMade(Kayak& design) noexcept
{
    ComputedFrom from = std::exchange(computedFrom, ComputedFrom{});
    if (from.design != &design || !design.UM)
        return;
    UpToDateManager& tracker = *design.UM;
    if (from.lost) {
        // What each result was made from is not known: none stands.
        tracker.nothingUpToDate();
        if (design.PolyVorn)
            design.PolyVorn->NilDisplacementValues();
        return;
    }
    // The results made from the design the command leaves stand, with no
    // copy made.
    const auto moved = [&](const WriteReadCore::CopyParts& state) { return !design.kayakCore->nowEquals(state); };
    if (std::none_of(from.states.begin(), from.states.end(), moved))
        return;
    try {
        markMovedSinceMade(tracker, from, design.kayakCore->keepNow());
    } catch (...) {
        tracker.nothingUpToDate();
    }
}

void markMovedSinceMade(UpToDateManager& tracker, const ComputedFrom& from, const WriteReadCore::CopyParts& now)
{
    for (std::size_t state = 0; state < from.states.size(); ++state) {
        std::vector<int> rows;
        QStringList keys;
        for (const auto& [result, madeFrom] : from.made) {
            if (madeFrom != state || !(tracker.*result))
                continue;
            if (rows.empty() && keys.isEmpty())
                movedBetween(from.states[state], now, rows, keys);
            tracker.madeBefore(result, rows, keys);
        }
    }
}

// A tweak switched off does not hold the design, but its points are kept as
// its save opens them: after every command, as at the entry, each tweak's
// own rules settle them (a proposal of the program's that no longer fits
// goes quietly; points someone placed are proposed anew, reverted or
// repaired, told), so a kept design keeps only the points its save opens
// with.
void settleTweaksSwitchedOff(Kayak& design, const DesignWrite& write)
{
    // A design whose profile or plan is gone (a failure took it) has no
    // tweak there to keep.
    for (const TweakRules* tweak : TweakRules::all())
        tweak->settleSwitchedOff(design, write);
}

// A tweak in use meets the rules of its line (the profile's, the seam's) as
// its points come into use: once
// the hull of a command that switched the tweak on is judged and kept (the
// switch's commit), the tweak's rules repair its points and take a curve
// that still breaks a rule out of force, told with the command. What that
// leaves is judged in turn, its notices those of the hull kept; a command
// whose settled hull is refused is refused. Points moved with the tweak on
// are settled as its window is left, the window's commit; an edit of the
// lines under a tweak in use is judged by the tweak's fit alone.
QString settleTweaksInUse(Kayak& design, const WriteReadCore::CopyParts& before, const DesignWrite& write,
                          QString* notice)
{
    WriteReadCore& core = *design.kayakCore;
    const WriteReadCore::CopyParts judged = core.keepNow();
    // The tweak switched or its points moved: the entry's decision to keep
    // it as it came no longer stands.
    QList<const TweakRules*> switchedOn;
    for (const TweakRules* tweak : TweakRules::all()) {
        const int row = tweak->switchRow();
        if (!before.hasTweaks || !judged.hasTweaks || before.values.value(row) != judged.values.value(row)
            || !tweak->curveIn(before).points.rfSameAsAnother(tweak->curveIn(judged).points))
            core.tweakInUseKeptAsItCame = false;
        if (tweak->curveOf(design) && before.values.value(row) != 1)
            switchedOn.append(tweak);
    }
    if (switchedOn.isEmpty())
        return QString();
    // What the rules did is the command's notice: it changes what the
    // windows show (the switch, the points).
    QStringList told;
    {
        HeldNotices held;
        for (const TweakRules* tweak : switchedOn)
            tweak->settleInUse(design, write, true);
        told = held.texts();
    }
    if (core.nowEquals(judged))
        return QString();
    // A waterline narrowed for the settled hull names the edit that narrowed
    // it; what the rules moved their own sentence names, once.
    const QString refusal = DesignEditJudge::judge(design, before, write, notice, &judged);
    if (refusal.isEmpty() && notice)
        *notice = oneBox(told << *notice);
    return refusal;
}

// A file whose tweak in use no longer fits the design's lines opens as its
// window would show it: switched off, its points proposed anew; one whose
// tweak in use breaks a rule of its line (the profile's, the seam's) opens
// with the tweak out of force, told with the rule.
// The file's hull, the tweak shaping it, was judged first, so a file refused
// as it came is refused as before; the hull without the tweak (or with it
// repaired) is judged in turn, and
// where it is refused the design opens as it came, its tweak in use: that is
// the entry's decision, which the tweak's window, opened, keeps.
void startOverTweaksInUseThatNoLongerFit(Kayak& design, const DesignWrite& write, int widthRead, QStringList& told)
{
    WriteReadCore& core = *design.kayakCore;
    core.tweakInUseKeptAsItCame = false;
    if (!core.holdsTweakInUseThatNoLongerFits())
        return;
    const WriteReadCore::CopyParts judged = core.keepNow();
    const std::optional<WriteReadCore::CopyParts> stationsJudged = core.movedByStationRule;
    QStringList startedOver;
    {
        HeldNotices held;
        core.startOverTweaksInUseThatNoLongerFit(write);
        startedOver = held.texts();
    }
    // A tweak in use that fits and breaks no rule of the profile leaves the
    // hull judged as it stands.
    if (core.nowEquals(judged))
        return;
    // A waterline narrowed for the hull the tweak shaped is the file's
    // again: the hull without the tweak narrows it only where it must. Where
    // that hull is refused at the file's width, it is judged at the width
    // the design holds, the one its save gives: the save opens as held.
    const int widthHeld = design.storedNow(WriteReadCore::iWtrLnMaxWth);
    QList<int> widths = CheckedList::of({widthRead});
    if (widthHeld != widthRead)
        widths.append(widthHeld);
    for (const int width : widths) {
        if (design.storedNow(WriteReadCore::iWtrLnMaxWth) != width) {
            core.nowInts(write).set2(WriteReadCore::iWtrLnMaxWth, width);
            design.UM->ItemChanged(QStringLiteral("iMaxWL_Wth"));
        }
        QStringList toldAfter;
        if (DesignEditJudge::judgeEntry(design, write, &toldAfter).isEmpty()) {
            // Every figure the design holds is of the hull it keeps: its
            // sections are solved anew within the entry, whose one box
            // tells their report in place of the report of the hull the
            // file's tweak shaped, and the judgement's notices are those of
            // the kept hull.
            // A kept hull whose pass reports nothing tells nothing of the
            // report of the hull it replaces.
            if (innermost)
                innermost->forgetSolverReport();
            design.UM->UpdateIfNecessary(QStringLiteral("allXS"));
            const SectionSolveReport& report = design.XG->reportOfLastPass();
            if (innermost && !report.isEmpty() && !report.hasFailures())
                innermost->showMessage(report.text(), DialogService::MessageKind::SolverReport);
            told = toldAfter + startedOver;
            return;
        }
    }
    DesignEditJudge::putBack(design, judged, write);
    core.movedByStationRule = stationsJudged;
    core.tweakInUseKeptAsItCame = true;
    // The hull as it was judged, its report held again.
    QStringList again;
    DesignEditJudge::judgeEntry(design, write, &again);
}

// Whether a tweak in use has fixed points off the places the design's lines
// give them.
bool holdsTweakInUseUnfit(Kayak& design)
{
    for (const TweakRules* tweak : TweakRules::all()) {
        if (tweak->inUse(design) && !tweak->misfit(design).isEmpty())
            return true;
    }
    return false;
}

// A command the door cannot judge whole, set off where it can be judged
// neither with the running command nor as a command of its own: on another
// design than the running one's, whose half-made change it would meet, or
// from an action that can still refuse the command it waited for, whose
// refusal would undo it once kept. It is a fault of the program, refused at
// once, before it makes a write or changes anything.
void refuseNested(const Kayak& design, const char* method)
{
    // A station's work runs amid the command that set off its pass, maybe on
    // another thread, where this door knows nothing of that command.
    const char* why = StationPool::inStation() ? "from a station's work, which asks for no design write"
        : refusing ? "from an action that can still refuse the command it waited for"
        : depth > 0 && current.design != &design ? "on another design inside a running command"
                                                  : nullptr;
    if (!why)
        return;
    const QString text =
        QStringLiteral("Logical Error - CLASS: DesignDoor * METHOD: %1 -- a command was set off %2")
            .arg(QLatin1String(method), QLatin1String(why));
    FailureReporter::log(text);
    throw CheckedFailure(text.toStdString());
}

// While it lives, what waited for a judged command runs: outside any
// command, so that a command it sets off stands alone, refused while the
// action running can still refuse the command it waited for.
class RunningHeldActions {
public:
    RunningHeldActions()
        : outerDepth(std::exchange(depth, 0)), outerRefusing(refusing)
    {
    }
    ~RunningHeldActions()
    {
        depth = outerDepth;
        refusing = outerRefusing;
    }
    RunningHeldActions(const RunningHeldActions&) = delete;
    RunningHeldActions& operator=(const RunningHeldActions&) = delete;

    void canRefuse(bool can) { refusing = can; }

private:
    int outerDepth;
    bool outerRefusing;
};

}  // namespace

DesignDoor::Outcome DesignDoor::run(Kayak& design, const Change& change, const Shown& shown)
{
    refuseNested(design, "run");
    // A want of memory met anywhere in the command fails the command whole:
    // the door puts the design back, and its caller tells it.
    const OutOfMemory::Handled byTheDoor;
    const DesignWrite::Held write(design);
    if (depth > 0) {
        // A command the running one sets off before it has changed anything
        // (a field that commits as the press of a control begins) stands alone;
        // one set off in the middle of a change is part of it.
        if (current.wholeBefore || !design.kayakCore->nowEquals(current.before)) {
            change(write);
            if (shown)
                shown(Outcome{});
            return Outcome{};
        }
        const int outerDepth = std::exchange(depth, 0);
        // What the running command holds for its keeping stays with it.
        Running outer = takeCurrent();
        // The running command goes on from the design this one left; should
        // the design not be kept anew (no memory left), it is judged against
        // the design it began from, which a failure puts back.
        const auto resume = [&] {
            depth = outerDepth;
            current = std::move(outer);
            current.before = design.kayakCore->keepNow();
            design.UM->beginCommand();
            watchFrom(design);
        };
        Outcome outcome;
        try {
            outcome = run(design, change, shown);
        } catch (...) {
            depth = outerDepth;
            current = std::move(outer);
            throw;
        }
        resume();
        return outcome;
    }
    Outcome outcome;
    // The design as it was before the command, handed back by its judgement.
    WriteReadCore::CopyParts before;
    {
        Holding holding;
        outcome = perform(design, change, write, false, &before);
        keepHeldWith(holding.held, outcome, false);
    }
    try {
        tell(outcome);
        if (shown)
            shown(outcome);
    } catch (...) {
        // A kept command whose showing failed (no memory left to draw it)
        // is no more kept than one that failed as it ran.
        if (outcome.changed && !outcome.refused()) {
            // The command's own write ended with it: the put-back is the
            // door's, with a write of its own.
            const DesignWrite::Held again(design);
            Running command;
            command.design = &design;
            command.before = std::move(before);
            putBackFailed(design, command, again, false);
        }
        throw;
    }
    return outcome;
}

DesignDoor::Outcome DesignDoor::enter(Kayak& design, const Change& change, Notices notices)
{
    refuseNested(design, "enter");
    const OutOfMemory::Handled byTheDoor;
    if (depth > 0 && current.wholeBefore) {
        // Part of the design entering now, judged whole with it.
        const DesignWrite::Held write(design);
        change(write);
        return Outcome{};
    }
    if (depth == 0)
        return enterAlone(design, change, notices);
    // Inside an edit of the design: what the edit changed so far stands or
    // falls first, the entry is judged as an entry, and the rest of the edit
    // is a command of its own from the design that entered.
    settle();
    const int outerDepth = std::exchange(depth, 0);
    // What the running command keeps for its keeping stays with it.
    Running outer = takeCurrent();
    // The rest of the edit goes on from the design that entered; should
    // that not be kept (no memory left), from the design the edit began
    // from, which a failure puts back.
    const auto resume = [&] {
        depth = outerDepth;
        current = std::move(outer);
        current.before = design.kayakCore->keepNow();
        design.UM->beginCommand();
        watchFrom(design);
    };
    Outcome outcome;
    try {
        outcome = enterAlone(design, change, notices);
    } catch (...) {
        depth = outerDepth;
        current = std::move(outer);
        throw;
    }
    resume();
    return outcome;
}

DesignDoor::Outcome DesignDoor::enterAlone(Kayak& design, const Change& change, Notices notices)
{
    const DesignWrite::Held write(design);
    Outcome outcome;
    {
        Holding holding;
        outcome = perform(design, change, write, true);
        keepHeldWith(holding.held, outcome, true);
    }
    // What the entry changed from its file and told counts as unsaved,
    // whatever rule changed it: a report that moves nothing is no change, a
    // point left out is one.
    if (!outcome.refused())
        design.kayakCore->keepEntryChangesUnsaved(!outcome.notice.isEmpty());
    design.kayakCore->entryAsRead.reset();
    design.kayakCore->rowsOfPointsLeftOut.clear();
    // The raise belongs to the entry: a later command's refusal is of the
    // design held, which is as long as a design keeps.
    design.kayakCore->lengthRaisedFrom = 0;
    // A refused entry tells nothing of what it would have opened; the caller
    // tells the refusal in its own words.
    if (outcome.refused())
        return outcome;
    if (notices == Notices::Dropped)
        outcome.notice.clear();
    tellEntry(outcome);
    return outcome;
}

bool DesignDoor::open(Kayak& design, const Change& read)
{
    const Outcome outcome = enter(design, read);
    if (outcome.refused())
        DialogService::instance().showMessage(outcome.refusal + QStringLiteral(" The file was not opened."));
    return !outcome.refused();
}

QString DesignDoor::whenKept(Kept action)
{
    if (depth == 0)
        return action();
    current.kept.push_back(std::move(action));
    return QString();
}

void DesignDoor::afterKept(Follows action)
{
    if (depth == 0)
        action();
    else
        current.follows.push_back(std::move(action));
}

DesignDoor::Outcome DesignDoor::perform(Kayak& design, const Change& change, const DesignWrite& write, bool entry,
                                        WriteReadCore::CopyParts* before)
{
    // A design put back without its figures has them made before anything
    // is judged against them.
    if (underived == &design) {
        deriveAgain(design, write);
        underived = nullptr;
    }
    begin(design, entry);
    ++depth;
    try {
        change(write);
    } catch (...) {
        --depth;
        computedFrom = ComputedFrom{};
        Running command = takeCurrent();
        putBackFailed(design, command, write, entry);
        throw;
    }
    --depth;
    return finish(design, write, entry, before);
}

namespace {

// The command's judgement: its repairs and rules, then the door's verdict,
// the design put back when it is refused.
DesignDoor::Outcome judgedCommand(Kayak& design, const Running& command, const DesignWrite& write, bool entry,
                                  const std::function<QString()>& runKept)
{
    using Outcome = DesignDoor::Outcome;
    // A value no hull holds is refused before anything is computed from it,
    // as a reader refuses it: the curves would run for minutes over it.
    const bool valuesChanged = !design.kayakCore->nowEquals(command.before)
        && (entry || !design.kayakCore->nowDiffersInTextsAlone(command.before));
    if (const QString beyond =
            valuesChanged ? DesignEditJudge::valuesNoHullHolds(design, entry ? nullptr : &command.before) : QString();
        !beyond.isEmpty()) {
        Outcome outcome;
        outcome.changed = true;
        outcome.refusal = entry ? namingTheRaise(beyond, design.kayakCore->lengthRaisedFrom) : beyond;
        if (entry)
            DesignEditJudge::putBackWhole(design, *command.wholeBefore, write);
        else
            DesignEditJudge::putBack(design, command.before, write);
        return outcome;
    }
    const EnteredDeckRepair::Outcome enteredDeck = entry && !design.kayakCore->nowEquals(command.before)
        ? EnteredDeckRepair::run(design, write)
        : EnteredDeckRepair::Outcome{};
    // An entry takes every rule an edit takes.
    settleTweaksSwitchedOff(design, write);
    // An edit that moved the deck or the seam under it leaves the deck as the
    // profile's repair makes it, judged with it; one the repair cannot settle
    // is refused.
    QString unsettled = enteredDeck.refusal;
    if (!entry)
        unsettled = DeckRepairStep::afterEdit(design, command.before, write);
    // The store counts the points there are, and the displacement is what
    // the stored largest area gives, as the design opens again.
    design.kayakCore->keepCountsWithPoints(write);
    design.CA->KeepDisplacementWithStore();
    Outcome outcome;
    outcome.changed = !design.kayakCore->nowEquals(command.before);
    // A name or note alone changes nothing a save and its reading could
    // make another hull of.
    const bool judged = outcome.changed && (entry || !design.kayakCore->nowDiffersInTextsAlone(command.before));
    if (!unsettled.isEmpty()) {
        outcome.refusal = namingTheRaise(unsettled, design.kayakCore->lengthRaisedFrom);
    } else if (judged && entry) {
        QStringList told;
        const int widthRead = design.storedNow(WriteReadCore::iWtrLnMaxWth);
        outcome.refusal = namingTheRaise(DesignEditJudge::judgeEntry(design, write, &told),
                                         design.kayakCore->lengthRaisedFrom);
        if (outcome.refusal.isEmpty())
            startOverTweaksInUseThatNoLongerFit(design, write, widthRead, told);
        // The stations the entry moved are told first, before all that the
        // rules after it told, each in its own words: where the deck's build,
        // its rules and its repair moved the deck points since, in one
        // paragraph from the deck its file gives to the deck held, and the
        // judge's; a waterline narrowed for them is as loaded. Where the build
        // moved nothing, the repair names its own moves.
        std::optional<TwoIntArray> deckAsRead;
        if (outcome.refusal.isEmpty()) {
            const WriteReadCore::StationRuleTold stations = design.kayakCore->toldOfStationRule(widthRead);
            outcome.stationsMoved = stations.stations;
            deckAsRead = stations.deckAfterRule;
            if (deckAsRead)
                told.prepend(EnteredDeckRepair::movedAsItEntered(design.kayakCore->coreNowDeck, *deckAsRead));
        }
        told.append(enteredDeck.notice);
        if (!deckAsRead)
            told.append(enteredDeck.moved);
        outcome.notice = oneBox(told);
    } else if (judged) {
        outcome.refusal = DesignEditJudge::judge(design, command.before, write, &outcome.notice);
        if (outcome.refusal.isEmpty())
            outcome.refusal = settleTweaksInUse(design, command.before, write, &outcome.notice);
        // A tweak in use whose fixed points no longer fit (kept as the design
        // came) is judged by the fit its save meets as it opens: started
        // over, told, where the hull without it is taken, and kept as it came
        // where not, so the design held is the one its save opens as.
        if (outcome.refusal.isEmpty() && holdsTweakInUseUnfit(design)) {
            QStringList told = CheckedList::of({outcome.notice});
            startOverTweaksInUseThatNoLongerFit(design, write, design.storedNow(WriteReadCore::iWtrLnMaxWth), told);
            outcome.notice = oneBox(told);
        }
    } else if (entry) {
        // A design entering as the one it replaces was (the same file read
        // again) is not judged again, and tells its stations' move all the
        // same.
        const WriteReadCore::StationRuleTold stations =
            design.kayakCore->toldOfStationRule(design.storedNow(WriteReadCore::iWtrLnMaxWth));
        outcome.stationsMoved = stations.stations;
        if (stations.deckAfterRule)
            outcome.notice = EnteredDeckRepair::movedAsItEntered(design.kayakCore->coreNowDeck, *stations.deckAfterRule);
    }
    // The command changed the design exactly when the design differs from
    // what it was, whatever its rules made of it since the first look (a
    // tweak switched on and taken out of force again is no change).
    if (!outcome.refused())
        outcome.changed = !design.kayakCore->nowEquals(command.before);
    // What waited for the command is written only once the command stands.
    if (!outcome.refused())
        outcome.refusal = runKept();
    if (outcome.refused()) {
        if (entry)
            DesignEditJudge::putBackWhole(design, *command.wholeBefore, write);
        else if (!design.kayakCore->nowEquals(command.before))
            DesignEditJudge::putBack(design, command.before, write);
        outcome.notice.clear();
        outcome.stationsMoved.clear();
    } else if (!entry && outcome.changed) {
        announceChanges(design, command.before);
        // The judgement solved every section of the hull kept: what the
        // solver found there is told with the edit, in whichever window it
        // was made, and a later pass over the same sections names nothing
        // new.
        if (judged && design.XG)
            design.XG->tellJudgedReport();
    } else if (entry && outcome.changed) {
        // The waterplane the plan view holds is the entered design's, even
        // where a computation of its sections stopped before it or the
        // judge narrowed its waterline after it.
        design.UM->UpdateIfNecessary(QStringLiteral("CF"));
    }
    // No result stays current that was made from a design the command did
    // not leave, whatever the command: a kept edit; an entry, whose rules
    // (the raise, the deck's build, the repairs) may move a value after its
    // figures were made; a refused command, put back (its figures made again
    // from the design put back stand) or needing no put-back, whose figures
    // made from the design it was refused with do not.
    staleWhereMovedSinceMade(design);
    // A refused command leaves nothing of itself; a put-back that did not
    // bring the design back whole is a fault of the program, told.
    if (outcome.refused() && !design.kayakCore->nowEquals(entry ? command.wholeBefore->now : command.before))
        FailureReporter::show(QStringLiteral("Logical Error - CLASS: DesignDoor * METHOD: finish -- the refused "
                                             "change was not undone whole"));
    return outcome;
}

}  // namespace

DesignDoor::Outcome DesignDoor::finish(Kayak& design, const DesignWrite& write, bool entry,
                                       WriteReadCore::CopyParts* before)
{
    Running command = takeCurrent();
    Outcome outcome;
    try {
        outcome =
            judgedCommand(design, command, write, entry, [&] { return runKept(command.kept, command.follows); });
    } catch (...) {
        computedFrom = ComputedFrom{};
        putBackFailed(design, command, write, entry);
        throw;
    }
    computedFrom = ComputedFrom{};
    if (before)
        *before = std::move(command.before);
    return outcome;
}

// The actions that waited for the command: those that can refuse it first,
// in the order they came, the first that fails giving its reason, and once
// none has failed those that follow. A refusal so leaves nothing done but
// what the actions before the failing one wrote. The command is judged: no
// write made before the actions can change a design while they run (one
// they captured fails at once). A command an action that can refuse runs
// through the door is refused at once, so that a refusal after it undoes
// nothing kept; one an action that follows runs is a command of its own. An
// action that follows and fails is a fault of the program, told; the
// command it cannot refuse stays kept, and the actions after it still run,
// each a step of its own.
QString DesignDoor::runKept(const std::vector<Kept>& kept, const std::vector<Follows>& follows)
{
    const DesignWrite::Judged judged;
    RunningHeldActions running;
    running.canRefuse(true);
    for (const Kept& action : kept) {
        if (QString failure = action(); !failure.isEmpty())
            return failure;
    }
    running.canRefuse(false);
    for (const Follows& action : follows) {
        try {
            action();
        } catch (const std::exception&) {
            FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("DesignDoor"),
                                                                 QStringLiteral("afterKept")));
        }
    }
    return QString();
}

QString DesignDoor::Outcome::boxWith(const QString& told) const
{
    // Each once, in their order, with no list made: a list of the three
    // that cannot be made (no memory left) would be read as one that was.
    const QString* const parts[] = {&solverReport, &stepsTold, &told};
    QString box;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const QString& part = *parts[i];
        if (part.isEmpty() || std::any_of(parts, parts + i, [&](const QString* earlier) { return *earlier == part; }))
            continue;
        if (!box.isEmpty())
            box += QStringLiteral("\n\n");
        box += part;
    }
    return box;
}

bool DesignDoor::running()
{
    return depth > 0;
}

bool DesignDoor::entering(const Kayak& design)
{
    return depth > 0 && current.design == &design && current.wholeBefore.has_value();
}

void DesignDoor::settle()
{
    if (depth == 0 || !current.design || current.wholeBefore)
        return;
    Kayak& design = *current.design;
    const DesignWrite::Held write(design);
    Running rest = current;
    // The actions that waited run with this part of the command, and what
    // it told so far is told with it.
    rest.kept.clear();
    rest.follows.clear();
    // While this part is judged and told no command runs: one set off
    // meanwhile (by a box's own events) stands alone, on whichever design.
    const int outerDepth = std::exchange(depth, 0);
    // What the command changes from here on is a command of its own, this
    // part kept, refused or failed.
    const auto resume = [&] {
        depth = outerDepth;
        current = std::move(rest);
        current.before = design.kayakCore->keepNow();
        design.UM->beginCommand();
        watchFrom(design);
    };
    try {
        Outcome part = finish(design, write, false);
        if (innermost)
            keepHeldWith(*innermost, part, false);
        tell(part);
    } catch (...) {
        resume();
        throw;
    }
    resume();
}

void DesignDoor::installTold(Told hook)
{
    told = std::move(hook);
}

void DesignDoor::tell(const Outcome& outcome)
{
    if (told) {
        if (outcome.refused() || !outcome.notice.isEmpty() || !outcome.stepsTold.isEmpty()
            || !outcome.solverReport.isEmpty())
            tellPastHeld([&outcome] { told(outcome); });
        return;
    }
    // Without windows the outcome is only returned, but what the steps told
    // and the report of the hull kept come as a box of their own.
    tellPastHeld([&outcome] { showAlone(outcome); });
}

void DesignDoor::tellEntry(const Outcome& outcome)
{
    if (outcome.notice.isEmpty())
        return;
    tellPastHeld([&outcome] {
        // Without windows to show it, the box comes alone.
        if (told)
            told(outcome);
        else
            DialogService::instance().showMessage(outcome.notice);
    });
}
