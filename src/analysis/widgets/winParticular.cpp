#include "analysis/widgets/winParticular.h"

#include "app/App.h"
#include "core/WindowManager.h"
#include "geometry/Birdview.h"

QPointer<winParticular> winParticular::single;

winParticular* winParticular::instance()
{
    if (!isLive(single))
        single = new winParticular;
    return single;
}

winParticular::winParticular()
    : ShellWindow(WindowManager::Particular, QStringLiteral(": Particulars"), Title::AfterDesignName, true)
{
}

void winParticular::Event_Open()
{
    ShellWindow::Event_Open();
    App::instance().Vorn->BV->HalfAngleAutoCalc();
}
