#include "windows/widgets/winCrossX.h"

#include "core/WindowManager.h"

QPointer<winCrossX> winCrossX::single;

winCrossX* winCrossX::instance()
{
    if (!isLive(single))
        single = new winCrossX;
    return single;
}

winCrossX::winCrossX()
    : ShellWindow(WindowManager::CrossX, QStringLiteral(": Cross-Section"), Title::AfterDesignName, true)
{
}
