#include "controls/HeldEntry.h"

#include "core/NumberFormat.h"

#include <optional>

namespace {

const HeldEntry* committing = nullptr;

struct Held {
    double typed;
    double held;
    QString unit;
};
// What the window held while the running command commits it.
std::optional<Held> heldByTheWindow;

QString shown(double value, const QString& unit)
{
    const QString number = NumberFormat::format(value, QStringLiteral("#,##0.##"));
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

QString words(double typed, double held, const QString& unit)
{
    return QStringLiteral("The field held the %1 typed to %2, the %3 it takes here.")
        .arg(shown(typed, unit), shown(held, unit),
             held > typed ? QStringLiteral("least") : QStringLiteral("most"));
}

}  // namespace

HeldEntry::HeldEntry(double typed, double held, const QString& unit)
    : typed(typed)
    , held(held)
    , unit(unit)
    , outer(committing)
{
    committing = this;
}

HeldEntry::~HeldEntry()
{
    committing = outer;
}

void HeldEntry::hold(double typed, double held, const QString& unit)
{
    // A value the field held already was typed as the field had it.
    heldByTheWindow = Held{committing ? committing->typed : typed, held, unit};
}

void HeldEntry::forget()
{
    heldByTheWindow.reset();
}

QString HeldEntry::words()
{
    if (heldByTheWindow)
        return ::words(heldByTheWindow->typed, heldByTheWindow->held, heldByTheWindow->unit);
    if (committing)
        return ::words(committing->typed, committing->held, committing->unit);
    return QString();
}
