#include "analysis/widgets/winStableCompare.h"

#include "core/WindowManager.h"

QPointer<winStableCompare> winStableCompare::single;

winStableCompare* winStableCompare::instance()
{
    if (!isLive(single))
        single = new winStableCompare;
    return single;
}

winStableCompare::winStableCompare()
    : ShellWindow(WindowManager::StableCompare, QStringLiteral("Classic Stability Comparison"), Title::Fixed, true)
{
}
