#include "design/TweakFitEdit.h"

#include "core/Int2Array.h"
#include "design/Kayak.h"

QString TweakFitEdit::refusal(const Kayak& design, const WriteReadCore::CopyParts& before, const Int2Array& was,
                              const Int2Array& points, const Tweak& tweak, const QString& misfit)
{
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
