/*
 * Fills all three phrases in with one arg call, so a %1 inside a phrase is not replaced in turn.
 */
#include "windows/TweakMisfitNotice.h"

QString TweakMisfitNotice::text(const QString& tweak, const QString& line, const QString& misfit)
{
    return QStringLiteral("The %1 tweak's points no longer fit the design's %2: %3. The tweak is switched off, and a "
                          "new proposal of points is shown in their place.")
        .arg(tweak, line, misfit);
}
