#include "visual/widgets/winSlice.h"

#include "core/WindowManager.h"

QPointer<winSlice> winSlice::single;

winSlice* winSlice::instance()
{
    if (!isLive(single))
        single = new winSlice;
    return single;
}

winSlice::winSlice()
    : ShellWindow(WindowManager::Slice, QStringLiteral(": Slice"), Title::AfterDesignName, true)
{
}
