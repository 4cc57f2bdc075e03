#include "analysis/widgets/winWettedSurface.h"

#include "core/WindowManager.h"

QPointer<winWettedSurface> winWettedSurface::single;

winWettedSurface* winWettedSurface::instance()
{
    if (!isLive(single))
        single = new winWettedSurface;
    return single;
}

winWettedSurface::winWettedSurface()
    : ShellWindow(WindowManager::WettedSurface, QStringLiteral(": Wetted Surface"), Title::AfterDesignName, true)
{
}
