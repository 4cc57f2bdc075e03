/*
 * Words the refusals of edits that clash with a tweak, and makes the comparisons they rest on: the
 * store as it stands now against the copy and points kept from before. TweakRules asks for refusal
 * when fixed points no longer fit, and goes through pointsKeptInUse, brokeBefore and ruleRefusal,
 * in that order, for a rule newly broken. Only brokeBefore writes to the store, and only while it
 * asks.
 */
#include "design/TweakFitEdit.h"

#include "core/Int2Array.h"
#include "design/Kayak.h"

#include <utility>

namespace {

// The way out of a refusal: the tweak switched off first.
QString wayOut(const TweakFitEdit::Tweak& tweak)
{
    return QStringLiteral("To make this change, first switch the %1 off in its window (%2).")
        .arg(QLatin1String(tweak.name), QLatin1String(tweak.item));
}

}  // namespace

QString TweakFitEdit::misfitText(const Tweak& tweak, const QString& misfit, bool wasInUse)
{
    return QStringLiteral("The %1's points no longer fit the design's %2: %3. %4")
        .arg(QLatin1String(tweak.name), QLatin1String(tweak.line), misfit,
             wasInUse ? QStringLiteral("The tweak is switched off, and its points are proposed anew.")
                      : QStringLiteral("The tweak is off, and its points are proposed anew."));
}

QString TweakFitEdit::refusal(const Kayak& design, const WriteReadCore::CopyParts& before, const Int2Array& was,
                              const Int2Array& points, const Tweak& tweak, const QString& misfit)
{
    if (misfit.isEmpty() || design.storedNow(tweak.switchRow) != 1)
        return QString();
    // With the tweak off before, or a copy kept without tweak curves, there is no earlier misfit
    // in use to excuse the edit, so it counts as touched.
    bool touched = before.values.value(tweak.switchRow) != 1 || !before.hasTweaks;
    for (const int row : tweak.fitRows)
        touched = touched || design.storedNow(row) != before.values.value(row);
    // Bounds are tested before any point is read, and an index either list lacks counts as
    // touched: with five points before and four now, index 4 is past points.uBound() of 3.
    for (const int i : tweak.fixedIndices)
        touched = touched || i < 0 || i > was.uBound() || i > points.uBound() || was.get1(i) != points.get1(i)
            || was.get2(i) != points.get2(i);
    if (!touched)
        return QString();
    return QStringLiteral("The %1 is on, and its points would no longer fit the design's %2: %3; opened again, the "
                          "tweak would be switched off and its points proposed anew. %4")
        .arg(QLatin1String(tweak.name), QLatin1String(tweak.line), misfit, wayOut(tweak));
}

QString TweakFitEdit::ruleRefusal(const Tweak& tweak, const QString& rule)
{
    return QStringLiteral("The %1 is on, and its points would break a rule of the design's %2: %3; opened again, the "
                          "tweak would be switched off. %4")
        .arg(QLatin1String(tweak.name), QLatin1String(tweak.rules), rule, wayOut(tweak));
}

bool TweakFitEdit::pointsKeptInUse(const Kayak& design, const WriteReadCore::CopyParts& before, const Int2Array& was,
                                   const Int2Array& points, const Tweak& tweak)
{
    return before.hasTweaks && design.storedNow(tweak.switchRow) == 1 && before.values.value(tweak.switchRow) == 1
        && was.rfSameAsAnother(points);
}

// Puts back values only, never the curve's points, so the answer holds only once pointsKeptInUse
// has found the points unchanged.
bool TweakFitEdit::brokeBefore(Kayak& design, const DesignWrite& write, const WriteReadCore::CopyParts& before,
                               const std::function<bool()>& breaks)
{
    // The lines a rule reads are drawn from the store's values as they
    // stand, so with the values of before and the same points the check
    // reads the design before the edit.
    auto store = design.kayakCore->nowInts(write);
    // Each differing row is noted with its current value before it is overwritten, since the store
    // is then the only place holding that value.
    QList<std::pair<int, int>> changed;
    for (int row = 0; row < before.values.size(); ++row) {
        const int now = design.storedNow(row);
        if (now != before.values[row]) {
            changed.append({row, now});
            store.set2(row, before.values[row]);
        }
    }
    const bool broke = breaks();
    for (const auto& [row, now] : changed)
        store.set2(row, now);
    return broke;
}
