#include "analysis/widgets/winStable.h"

#include "core/WindowManager.h"

QPointer<winStable> winStable::single;

winStable* winStable::instance()
{
    if (!isLive(single))
        single = new winStable;
    return single;
}

winStable::winStable()
    : ShellWindow(WindowManager::Stable, QStringLiteral(": Stability"), Title::AfterDesignName, true)
{
}
