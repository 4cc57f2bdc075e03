#include "design/widgets/DesignCommand.h"

#include "controls/HeldEntry.h"
#include "controls/widgets/UpDownArrows.h"
#include "core/DialogService.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "design/widgets/EditedDesign.h"
#include "design/widgets/PressUnderWay.h"
#include "design/widgets/ShellWindow.h"

#include <QApplication>

#include <optional>

namespace {

quint64 refusals = 0;

void showEverywhere()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* shell = qobject_cast<ShellWindow*>(window);
        if (ShellWindow::isLive(shell))
            shell->showDesignAgain();
    }
}

void show(const DesignDoor::Outcome& outcome)
{
    if (outcome.refused())
        ++refusals;
    QString text = outcome.refused() ? outcome.refusal + QStringLiteral(" The change was undone.") : outcome.notice;
    // What the steps told and the solver's report change nothing a window
    // shows.
    if (!text.isEmpty())
        showEverywhere();
    // A value the field held, or the design's rules moved, is not the value
    // typed: the words that follow name the value the design was given.
    if (const QString held =
            text.isEmpty() ? HeldEntry::heldByTheWindow() : HeldEntry::words(text, outcome.refused());
        !held.isEmpty())
        text = held + (text.isEmpty() ? QString() : QLatin1Char(' ') + text);
    // What the window held is told once.
    HeldEntry::forget();
    // One box: the report of the hull kept, what the steps told, then the
    // notice; a report when nothing else is told.
    const DialogService::MessageKind kind = outcome.reportAloneWith(text) ? DialogService::MessageKind::SolverReport
                                                                          : DialogService::MessageKind::Notice;
    text = outcome.boxWith(text);
    // A held arrow steps no further than the design can keep, and tells why
    // once it is let go; a notice waits for the release too. Without an
    // arrow held, the box comes at once.
    const auto box = [text, kind] { DialogService::instance().showMessage(text, kind); };
    if (outcome.refused())
        UpDownArrows::stopHeldArrow(box);
    else
        UpDownArrows::whenLetGo(box);
}

}  // namespace

void DesignCommand::showOutcomes()
{
    static const bool installed = [] {
        DesignDoor::installTold(show);
        return true;
    }();
    (void)installed;
}

quint64 DesignCommand::refusalsSoFar()
{
    return refusals;
}

DesignDoor::Outcome DesignCommand::run(const DesignDoor::Change& change, const DesignDoor::Shown& shown)
{
    showOutcomes();
    // A press after a refused commit acts on the design put back no more.
    if (PressUnderWay::holdsBackCommands()) {
        showEverywhere();
        return {};
    }
    Kayak& design = EditedDesign::design();
    std::optional<TwoIntArray> left;
    // A value the window holds is told with this command's outcome alone,
    // from the command's own record.
    const HeldEntry::Command ownRecord;
    DesignDoor::Outcome outcome;
    try {
        const auto recorded = [&](const DesignWrite& write) {
            change(write);
            left = design.kayakCore->coreNowDeck;
        };
        outcome = DesignDoor::run(design, recorded, [&](const DesignDoor::Outcome& told) {
            // A value the window held and no outcome told is told in a box
            // of its own.
            if (const QString held = HeldEntry::heldByTheWindow(); !held.isEmpty())
                UpDownArrows::whenLetGo([held] { DialogService::instance().showMessage(held); });
            HeldEntry::forget();
            // The door's deck repair moved the deck after the change had
            // drawn it: every window shows the deck the design keeps.
            if (left && !told.refused() && !left->samePoints(design.kayakCore->coreNowDeck))
                showEverywhere();
            if (shown)
                shown(told);
        });
    } catch (...) {
        // The door put back what the change did before it failed: every
        // window shows the design as it was, and the handler tells why.
        HeldEntry::forget();
        showEverywhere();
        throw;
    }
    return outcome;
}

bool DesignCommand::open(const DesignDoor::Change& read)
{
    showOutcomes();
    return DesignDoor::open(EditedDesign::design(), read);
}

DesignDoor::Outcome DesignCommand::putBack(const DesignDoor::Change& change)
{
    showOutcomes();
    return DesignDoor::enter(EditedDesign::design(), change, DesignDoor::Notices::Dropped);
}
