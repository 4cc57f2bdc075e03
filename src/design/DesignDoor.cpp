#include "design/DesignDoor.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/HeldNotices.h"
#include "core/MeasureText.h"
#include "design/DeckRepairStep.h"
#include "design/DesignEditJudge.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"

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
    // What waits for the command to be kept.
    std::vector<DesignDoor::Kept> kept;
};

int depth = 0;
Running current;
DesignDoor::Told told;

// The notices of the commands running, each held to be told with its own
// outcome: the innermost holds what comes now, and what the door tells goes
// past the outermost, shown at once.
HeldNotices* innermost = nullptr;
HeldNotices* outermost = nullptr;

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

// A command on the design begins: it as it is now is what the command is
// judged against, whole for a design entering.
void begin(Kayak& design, bool entry)
{
    current = Running{&design, design.kayakCore->keepNow(),
                      entry ? std::optional(design.kayakCore->keepWhole()) : std::nullopt, {}};
    if (entry)
        design.kayakCore->lengthRaisedFrom = 0;
    design.UM->beginCommand();
}

// The actions that waited for the command, in the order they came; the
// first that fails gives its reason and the rest do not run.
QString runKept(const std::vector<DesignDoor::Kept>& kept)
{
    for (const DesignDoor::Kept& action : kept) {
        if (QString failure = action(); !failure.isEmpty())
            return failure;
    }
    return QString();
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

// Without windows to show it, a kept edit's one box comes alone: the
// solver's report of the hull kept, then what its steps told; a report when
// nothing else is told.
void showAlone(const QString& solverReport, const QString& stepsTold)
{
    if (solverReport.isEmpty() && stepsTold.isEmpty())
        return;
    DialogService::instance().showMessage(oneBox({solverReport, stepsTold}),
                                          stepsTold.isEmpty() ? DialogService::MessageKind::SolverReport
                                                              : DialogService::MessageKind::Notice);
}

// A kept command tells what its steps told with its own notice, and the
// solver's report of the hull it kept (a design entering, all its opening
// told, in the order it came); a refused one tells its refusal alone. What
// was held is let go either way: it is the outcome's now.
void keepHeldWith(HeldNotices& held, DesignDoor::Outcome& outcome, bool entry)
{
    if (!outcome.refused() && entry) {
        outcome.notice = oneBox(held.texts() << outcome.notice);
    } else if (!outcome.refused()) {
        outcome.stepsTold = oneBox(held.notices());
        outcome.solverReport = held.solverReport();
    }
    held.forget();
}

// Every result that depends on what the command changed goes stale, however
// the change was made: no read-out shows the design before it.
void announceChanges(Kayak& design, const WriteReadCore::CopyParts& before)
{
    const WriteReadCore::CopyParts now = design.kayakCore->keepNow();
    for (int row = 0; row < now.values.size(); ++row) {
        if (now.values[row] != before.values.value(row))
            design.UM->StoreRowChanged(row);
    }
    if (!now.deck.samePoints(before.deck))
        design.UM->ChangedUnlessTold(QStringLiteral("deck"));
    if (now.hasTweaks && before.hasTweaks) {
        if (!now.rocker.points.rfSameAsAnother(before.rocker.points))
            design.UM->ChangedUnlessTold(QStringLiteral("twkRock"));
        if (!now.seamWidth.points.rfSameAsAnother(before.seamWidth.points))
            design.UM->ChangedUnlessTold(QStringLiteral("twkSmWth"));
    }
}

// A tweak switched off does not hold the design: once the command leaves its
// points without the stations the design names (its ends, the waterline's
// entry and leave, the greatest draft, the seam's widest), a reader would
// leave them out, so they go with the command, and the tweak's window
// proposes new ones when it opens.
void dropTweaksSwitchedOff(Kayak& design, const DesignWrite& write)
{
    // A design whose profile or plan is gone (a failure took it) has no
    // tweak to keep.
    if (design.SV && design.storedNow(WriteReadCore::iTwkRockInUse) == 0) {
        TwkRckBez& rocker = *design.SV->rockerTwk;
        if (rocker.rockPoints().uBound() >= 0 && !rocker.rsPointsFault().isEmpty())
            rocker.clearPoints(write);
    }
    if (design.BV && design.storedNow(WriteReadCore::iTwkSmWthInUse) == 0) {
        TwkSmWthBez& seamWidth = *design.BV->smWthTwk;
        if (seamWidth.seamWidthPoints().uBound() >= 0 && !seamWidth.rsPointsFault().isEmpty())
            seamWidth.clearPoints(write);
    }
}

// A design enters with the deck the profile shows: the profile's repair (the
// deck kept off the stern, its points uncrowded and clear of the seam) runs
// as it enters, so that opening, leaving or refreshing the profile finds
// nothing to do. A design that holds its saved copy keeps the repaired deck
// as loaded: the repair is no unsaved change.
void repairEnteredDeck(Kayak& design, const DesignWrite& write)
{
    if (!design.SV || !design.SV->deckBL || design.storedNow(WriteReadCore::iLength) <= 0)
        return;
    WriteReadCore& core = *design.kayakCore;
    const bool asLoaded = core.nowEquals(core.startCopy());
    const TwoIntArray entered = core.coreNowDeck;
    Sideview& profile = *design.SV;
    design.UM->UpdateIfNecessary(QStringLiteral("deck"));
    profile.deckBL->RuleNoHangingOffStern();
    profile.deckBL->RuleUncrowd(1);
    profile.EnforceReasonableDeckLine();
    design.storeProfileDeck(write);
    if (core.coreNowDeck.samePoints(entered))
        return;
    // Read again, the repaired deck is the deck it opens with.
    profile.BezDeckUpdate(write);
    design.storeProfileDeck(write);
    design.UM->ItemChanged(QStringLiteral("deck"));
    design.UM->UpdateEverything();
    if (asLoaded)
        core.keepRepairedDeckAsLoaded(write);
}

}  // namespace

DesignDoor::Outcome DesignDoor::run(Kayak& design, const Change& change)
{
    const DesignWrite write;
    if (depth > 0) {
        // A command the running one sets off before it has changed anything
        // (a field that commits as a handler takes the focus) stands alone;
        // one set off in the middle of a change is part of it.
        if (current.design != &design || current.wholeBefore || !design.kayakCore->nowEquals(current.before)) {
            change(write);
            return Outcome{};
        }
        const int outerDepth = std::exchange(depth, 0);
        Outcome outcome;
        try {
            outcome = run(design, change);
        } catch (...) {
            depth = outerDepth;
            begin(design, false);
            throw;
        }
        depth = outerDepth;
        begin(design, false);
        return outcome;
    }
    Outcome outcome;
    {
        Holding holding;
        outcome = perform(design, change, write, false);
        keepHeldWith(holding.held, outcome, false);
    }
    tell(outcome);
    return outcome;
}

DesignDoor::Outcome DesignDoor::enter(Kayak& design, const Change& change, Notices notices)
{
    if (depth > 0 && current.wholeBefore) {
        // Part of the design entering now, judged whole with it.
        const DesignWrite write;
        change(write);
        return Outcome{};
    }
    if (depth == 0)
        return enterAlone(design, change, notices);
    // Inside an edit: what the edit changed so far stands or falls first, the
    // entry is judged as an entry, and the rest of the edit is a command of
    // its own from the design that entered.
    Kayak* outer = current.design;
    settle();
    const int outerDepth = std::exchange(depth, 0);
    const auto resume = [&] {
        depth = outerDepth;
        if (outer)
            begin(*outer, false);
    };
    Outcome outcome;
    try {
        outcome = enterAlone(design, change, notices);
    } catch (...) {
        resume();
        throw;
    }
    resume();
    return outcome;
}

DesignDoor::Outcome DesignDoor::enterAlone(Kayak& design, const Change& change, Notices notices)
{
    const DesignWrite write;
    Outcome outcome;
    {
        Holding holding;
        outcome = perform(design, change, write, true);
        keepHeldWith(holding.held, outcome, true);
    }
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

DesignDoor::Outcome DesignDoor::perform(Kayak& design, const Change& change, const DesignWrite& write, bool entry)
{
    begin(design, entry);
    ++depth;
    try {
        change(write);
    } catch (...) {
        // A change that fails part way is judged on what it did, and told.
        --depth;
        tell(finish(design, write, entry));
        throw;
    }
    --depth;
    return finish(design, write, entry);
}

DesignDoor::Outcome DesignDoor::finish(Kayak& design, const DesignWrite& write, bool entry)
{
    const Running command = std::exchange(current, Running{});
    if (entry && !design.kayakCore->nowEquals(command.before))
        repairEnteredDeck(design, write);
    // An entry takes every rule an edit takes.
    dropTweaksSwitchedOff(design, write);
    // An edit that moved the deck or the seam under it leaves the deck as the
    // profile's repair makes it, judged with it.
    if (!entry)
        DeckRepairStep::afterEdit(design, command.before, write);
    // The store counts the points there are, and the displacement is what
    // the stored largest area gives, as the design opens again.
    design.kayakCore->keepCountsWithPoints(write);
    design.CA->KeepDisplacementWithStore();
    Outcome outcome;
    outcome.changed = !design.kayakCore->nowEquals(command.before);
    // A name or note alone changes nothing a save and its reading could
    // make another hull of.
    const bool judged = outcome.changed && (entry || !design.kayakCore->nowDiffersInTextsAlone(command.before));
    if (judged && entry) {
        QStringList told;
        outcome.refusal = namingTheRaise(DesignEditJudge::judgeEntry(design, write, &told),
                                         design.kayakCore->lengthRaisedFrom);
        outcome.notice = oneBox(told);
    } else if (judged) {
        outcome.refusal = DesignEditJudge::judge(design, command.before, write, &outcome.notice);
    }
    // What waited for the command is written only once the command stands.
    if (!outcome.refused())
        outcome.refusal = runKept(command.kept);
    if (outcome.refused()) {
        if (entry)
            DesignEditJudge::putBackWhole(design, *command.wholeBefore, write);
        else if (!design.kayakCore->nowEquals(command.before))
            DesignEditJudge::putBack(design, command.before, write);
        outcome.notice.clear();
    } else if (!entry && outcome.changed) {
        announceChanges(design, command.before);
    }
    // A refused command leaves nothing of itself; a put-back that did not
    // bring the design back whole is a fault of the program, told.
    if (outcome.refused() && !design.kayakCore->nowEquals(entry ? command.wholeBefore->now : command.before))
        FailureReporter::show(QStringLiteral("Logical Error - CLASS: DesignDoor * METHOD: finish -- the refused "
                                             "change was not undone whole"));
    return outcome;
}

bool DesignDoor::running()
{
    return depth > 0;
}

void DesignDoor::settle()
{
    if (depth == 0 || !current.design || current.wholeBefore)
        return;
    Kayak& design = *current.design;
    const DesignWrite write;
    Running rest = current;
    // The actions that waited run with this part of the command, and what
    // it told so far is told with it.
    rest.kept.clear();
    Outcome part = finish(design, write, false);
    if (innermost)
        keepHeldWith(*innermost, part, false);
    tell(part);
    // What the command changes from here on is a command of its own.
    rest.before = design.kayakCore->keepNow();
    current = rest;
    design.UM->beginCommand();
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
    tellPastHeld([&outcome] { showAlone(outcome.solverReport, outcome.stepsTold); });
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
