#include "design/DesignDoor.h"

#include "design/DesignEditJudge.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CurveArea.h"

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
            current = Running{&design, design.kayakCore->keepNow(), std::nullopt};
            throw;
        }
        depth = outerDepth;
        current = Running{&design, design.kayakCore->keepNow(), std::nullopt};
        return outcome;
    }
    current = Running{&design, design.kayakCore->keepNow(), std::nullopt};
    ++depth;
    try {
        change(write);
    } catch (...) {
        --depth;
        tell(finish(design, write, false));
        throw;
    }
    --depth;
    const Outcome outcome = finish(design, write, false);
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
    current = Running{&design, design.kayakCore->keepNow(), design.kayakCore->keepWhole()};
    ++depth;
    try {
        change(write);
    } catch (...) {
        --depth;
        tell(finish(design, write, true));
        throw;
    }
    --depth;
    const Outcome outcome = finish(design, write, true);
    // The caller tells a refused entry in its own words: the file was not
    // opened, the design not made.
    if (!outcome.refused())
        tell(outcome);
    return outcome;
}

DesignDoor::Outcome DesignDoor::finish(Kayak& design, const DesignWrite& write, bool entry)
{
    const Running command = std::exchange(current, Running{});
    // The displacement is what the stored largest area gives, as the design
    // opens again.
    design.CA->KeepDisplacementWithStore();
    Outcome outcome;
    outcome.changed = entry || !design.kayakCore->nowEquals(command.before);
    if (!outcome.changed)
        return outcome;
    if (entry) {
        outcome.refusal = DesignEditJudge::judgeEntry(design, write, &outcome.notice);
        if (outcome.refused())
            DesignEditJudge::putBackWhole(design, *command.wholeBefore, write);
    } else {
        outcome.refusal = DesignEditJudge::judge(design, command.before, write, &outcome.notice);
    }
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
