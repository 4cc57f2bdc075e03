#include "output/widgets/winOutput.h"

#include "core/WindowManager.h"

QPointer<winOutput> winOutput::single;

winOutput* winOutput::instance()
{
    if (!isLive(single))
        single = new winOutput;
    return single;
}

winOutput::winOutput()
    : ShellWindow(WindowManager::Output, QStringLiteral(": Output"), Title::AfterDesignName, true)
{
}
