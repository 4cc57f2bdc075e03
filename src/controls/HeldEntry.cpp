#include "controls/HeldEntry.h"

#include "core/NumberFormat.h"

#include <cmath>
#include <optional>

namespace {

// Each thread commits its own fields and runs its own commands.
thread_local const HeldEntry* committing = nullptr;
thread_local HeldEntry::Command* running = nullptr;

QString shown(double value, const QString& unit)
{
    // A number of more digits than a figure here shows exactly is named by
    // its count of digits, as typed: no figure of its own that nobody typed.
    if (!std::isfinite(value))
        return QStringLiteral("number of more than 308 digits");
    if (std::abs(value) >= 1e12)
        return QStringLiteral("%1-digit number").arg(int(std::floor(std::log10(std::abs(value)))) + 1);
    const QString number = NumberFormat::format(value, QStringLiteral("#,##0.##"));
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

// The value held at a limit, told; for a command the design refused with
// that value, told as no value the design takes: the limit is named, not
// offered.
QString heldAtALimit(double typed, double held, const QString& unit, bool refused)
{
    if (refused)
        return QStringLiteral("The %1 typed is %2 %3, the %4 the field takes here, and the design does not take %3 "
                              "either.")
            .arg(shown(typed, unit), held > typed ? QStringLiteral("below") : QStringLiteral("above"),
                 shown(held, unit), held > typed ? QStringLiteral("least") : QStringLiteral("most"));
    return QStringLiteral("The field held the %1 typed to %2, the %3 it takes here.")
        .arg(shown(typed, unit), shown(held, unit),
             held > typed ? QStringLiteral("least") : QStringLiteral("most"));
}

// Whether the text names the value as a window shows it, and not as a part
// of another unit ("12 cm" is not "12 cm²").
bool names(const QString& text, const QString& value)
{
    for (qsizetype at = text.indexOf(value); at >= 0; at = text.indexOf(value, at + 1)) {
        const qsizetype after = at + value.size();
        const bool wholeBefore = at == 0 || !(text[at - 1].isDigit() || text[at - 1] == QLatin1Char('.')
                                              || text[at - 1] == QLatin1Char(','));
        if (wholeBefore && (after >= text.size() || !text[after].isLetterOrNumber()))
            return true;
    }
    return false;
}

}  // namespace

QString HeldEntry::fieldsOwnHold(const HeldEntry& e, bool refused)
{
    if (e.inSteps)
        return QStringLiteral("The field took the %1 typed as %2, the nearest value it keeps.")
            .arg(shown(e.typed, e.unit), shown(e.held, e.unit));
    return heldAtALimit(e.typed, e.held, e.unit, refused);
}

HeldEntry::HeldEntry(double typed, double held, const QString& unit, bool inSteps)
    : typed(typed)
    , held(held)
    , unit(unit)
    , inSteps(inSteps)
    , outer(committing)
{
    committing = this;
}

HeldEntry::~HeldEntry()
{
    committing = outer;
}

std::optional<HeldEntry::Command::Held>& HeldEntry::windowHeld()
{
    // What a window held on this thread with no command running.
    thread_local std::optional<Command::Held> outsideCommands;
    return running ? running->held : outsideCommands;
}

HeldEntry::Command::Command()
    : outer(running)
{
    running = this;
}

HeldEntry::Command::~Command()
{
    running = outer;
}

void HeldEntry::hold(double typed, double held, const QString& unit, const QString& why)
{
    // A value the field held already was typed as the field had it.
    windowHeld() = Command::Held{committing ? committing->typed : typed, held, unit, why};
}

void HeldEntry::forget()
{
    windowHeld().reset();
    if (committing)
        committing->told = true;
}

QString HeldEntry::heldByTheWindow(bool refused)
{
    if (const std::optional<Command::Held>& held = windowHeld())
        return heldAtALimit(held->typed, held->held, held->unit, refused) + QLatin1Char(' ') + held->why;
    if (!committing || committing->told || committing->held == committing->typed)
        return QString();
    return fieldsOwnHold(*committing, refused);
}

QString HeldEntry::words(const QString& told, bool refused)
{
    if (windowHeld())
        return heldByTheWindow(refused);
    if (!committing)
        return QString();
    const HeldEntry& e = *committing;
    if (e.held != e.typed)
        return fieldsOwnHold(e, refused);
    // A plain number names no unit to find it by.
    if (e.unit.isEmpty() || names(told, shown(e.typed, e.unit)))
        return QString();
    return QStringLiteral("The design's rules moved the %1 typed.").arg(shown(e.typed, e.unit));
}
