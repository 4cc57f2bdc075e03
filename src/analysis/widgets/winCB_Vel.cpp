#include "analysis/widgets/winCB_Vel.h"

#include "core/WindowManager.h"

QPointer<winCB_Vel> winCB_Vel::single;

winCB_Vel* winCB_Vel::instance()
{
    if (!isLive(single))
        single = new winCB_Vel;
    return single;
}

winCB_Vel::winCB_Vel()
    : ShellWindow(WindowManager::CB_Vel, QStringLiteral("Lateral Velocity Center of Buoyancy Comparison"), Title::Fixed, true)
{
}
