#include "windows/widgets/winPref.h"

#include "app/App.h"
#include "app/widgets/AppShell.h"
#include "core/WindowManager.h"

QPointer<winPref> winPref::single;

winPref* winPref::instance()
{
    if (!isLive(single))
        single = new winPref;
    return single;
}

winPref::winPref()
    : ShellWindow(WindowManager::Preferences, QStringLiteral("Halvoren Preferences"), Title::Fixed, false)
{
}

void winPref::Event_Close()
{
    App& app = App::instance();
    app.Prefer->SavePref();
    QWidget* previous = AppShell::windowOfCode(app.WM->lastWindow);
    if (!previous)
        previous = AppShell::windowOfCode(WindowManager::CurveArea);
    previous->show();
}
