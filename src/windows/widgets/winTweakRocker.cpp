#include "windows/widgets/winTweakRocker.h"

#include "core/WindowManager.h"

QPointer<winTweakRocker> winTweakRocker::single;

winTweakRocker* winTweakRocker::instance()
{
    if (!isLive(single))
        single = new winTweakRocker;
    return single;
}

winTweakRocker::winTweakRocker()
    : ShellWindow(WindowManager::TweakRocker, QStringLiteral(": Tweak Rocker"), Title::AfterDesignName, true)
{
}
