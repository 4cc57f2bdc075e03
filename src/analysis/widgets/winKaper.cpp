#include "analysis/widgets/winKaper.h"

#include "app/App.h"
#include "core/WindowManager.h"
#include "geometry/Birdview.h"

QPointer<winKaper> winKaper::single;

winKaper* winKaper::instance()
{
    if (!isLive(single))
        single = new winKaper;
    return single;
}

winKaper::winKaper()
    : ShellWindow(WindowManager::Kaper, QStringLiteral("KAPER Resistance"), Title::Fixed, true)
{
}

void winKaper::Event_Open()
{
    ShellWindow::Event_Open();
    App::instance().Vorn->BV->HalfAngleAutoCalc();
}
