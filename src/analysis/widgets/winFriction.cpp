#include "analysis/widgets/winFriction.h"

#include "core/WindowManager.h"

QPointer<winFriction> winFriction::single;

winFriction* winFriction::instance()
{
    if (!isLive(single))
        single = new winFriction;
    return single;
}

winFriction::winFriction()
    : ShellWindow(WindowManager::Friction, QStringLiteral("Frictional Resistance to Rotation Comparison"), Title::Fixed, true)
{
}
