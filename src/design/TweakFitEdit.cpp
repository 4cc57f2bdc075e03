#include "design/TweakFitEdit.h"

#include "core/Int2Array.h"
#include "design/Kayak.h"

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
    bool touched = before.values.value(tweak.switchRow) != 1 || !before.hasTweaks;
    for (const int row : tweak.fitRows)
        touched = touched || design.storedNow(row) != before.values.value(row);
    for (const int i : tweak.fixedIndices)
        touched = touched || i < 0 || i > was.uBound() || i > points.uBound() || was.get1(i) != points.get1(i)
            || was.get2(i) != points.get2(i);
    if (!touched)
        return QString();
    return QStringLiteral("The %1 is on, and its points would no longer fit the design's %2: %3; opened again, the "
                          "tweak would be switched off and its points proposed anew. To make this change, first "
                          "switch the %1 off in its window (%4).")
        .arg(QLatin1String(tweak.name), QLatin1String(tweak.line), misfit, QLatin1String(tweak.item));
}
