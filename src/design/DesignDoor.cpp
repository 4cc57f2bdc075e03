#include "design/DesignDoor.h"

#include "core/FailureReporter.h"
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

#include <optional>
#include <utility>

namespace {

// The command that runs: the design it changes and that design as it was
// before it, whole for a design entering.
struct Running {
    Kayak* design = nullptr;
    WriteReadCore::CopyParts before;
    std::optional<WriteReadCore::Whole> wholeBefore;
};

int depth = 0;
Running current;
DesignDoor::Told told;

// A command on the design begins: it as it is now is what the command is
// judged against, whole for a design entering.
void begin(Kayak& design, bool entry)
{
    current = Running{&design, design.kayakCore->keepNow(),
                      entry ? std::optional(design.kayakCore->keepWhole()) : std::nullopt};
    design.UM->beginCommand();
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
    bool sameDeck = now.deck.UBound() == before.deck.UBound();
    for (int i = 0; sameDeck && i <= now.deck.UBound(); ++i)
        sameDeck = now.deck.get1(i) == before.deck.get1(i) && now.deck.get2(i) == before.deck.get2(i);
    if (!sameDeck)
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
    const Outcome outcome = perform(design, change, write, false);
    tell(outcome);
    return outcome;
}

DesignDoor::Outcome DesignDoor::enter(Kayak& design, const Change& change)
{
    const DesignWrite write;
    if (depth > 0) {
        change(write);
        return Outcome{};
    }
    const Outcome outcome = perform(design, change, write, true);
    // The caller tells a refused entry in its own words: the file was not
    // opened, the design not made.
    if (!outcome.refused())
        tell(outcome);
    return outcome;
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
    if (!entry) {
        dropTweaksSwitchedOff(design, write);
        DeckRepairStep::afterEdit(design, command.before, write);
    }
    // The store counts the points there are, and the displacement is what
    // the stored largest area gives, as the design opens again.
    design.kayakCore->keepCountsWithPoints(write);
    design.CA->KeepDisplacementWithStore();
    Outcome outcome;
    outcome.changed = !design.kayakCore->nowEquals(command.before);
    // A name or note alone changes nothing a save and its reading could
    // make another hull of.
    if (!outcome.changed || (!entry && design.kayakCore->nowDiffersInTextsAlone(command.before)))
        return outcome;
    if (entry) {
        outcome.refusal = DesignEditJudge::judgeEntry(design, write, &outcome.notice);
        if (outcome.refused())
            DesignEditJudge::putBackWhole(design, *command.wholeBefore, write);
    } else {
        outcome.refusal = DesignEditJudge::judge(design, command.before, write, &outcome.notice);
        if (!outcome.refused())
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
    tell(finish(design, write, false));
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
    if (told && (outcome.refused() || !outcome.notice.isEmpty()))
        told(outcome);
}
