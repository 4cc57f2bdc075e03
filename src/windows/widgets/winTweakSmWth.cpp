#include "windows/widgets/winTweakSmWth.h"

#include "core/WindowManager.h"

QPointer<winTweakSmWth> winTweakSmWth::single;

winTweakSmWth* winTweakSmWth::instance()
{
    if (!isLive(single))
        single = new winTweakSmWth;
    return single;
}

winTweakSmWth::winTweakSmWth()
    : ShellWindow(WindowManager::TweakSmWth, QStringLiteral(": Tweak Seam Width"), Title::AfterDesignName, true)
{
}
