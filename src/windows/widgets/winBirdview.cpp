#include "windows/widgets/winBirdview.h"

#include "core/WindowManager.h"

QPointer<winBirdview> winBirdview::single;

winBirdview* winBirdview::instance()
{
    if (!isLive(single))
        single = new winBirdview;
    return single;
}

winBirdview::winBirdview()
    : ShellWindow(WindowManager::Birdview, QStringLiteral(": Birdview"), Title::AfterDesignName, true)
{
}
