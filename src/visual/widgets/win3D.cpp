#include "visual/widgets/win3D.h"

#include "core/WindowManager.h"

QPointer<win3D> win3D::single;

win3D* win3D::instance()
{
    if (!isLive(single))
        single = new win3D;
    return single;
}

win3D::win3D()
    : ShellWindow(WindowManager::ThreeD, QStringLiteral(": 3D"), Title::AfterDesignName, true)
{
}
