#include "analysis/widgets/winDragSpreadsheet.h"

#include "app/App.h"
#include "core/WindowManager.h"
#include "geometry/Birdview.h"

QPointer<winDragSpreadsheet> winDragSpreadsheet::single;

winDragSpreadsheet* winDragSpreadsheet::instance()
{
    if (!isLive(single))
        single = new winDragSpreadsheet;
    return single;
}

winDragSpreadsheet::winDragSpreadsheet()
    : ShellWindow(WindowManager::DragSpreadsheet, QStringLiteral("Halbeck/Tamsk Drag Spreadsheet"), Title::Fixed, true)
{
}

void winDragSpreadsheet::Event_Open()
{
    ShellWindow::Event_Open();
    App::instance().Vorn->BV->HalfAngleAutoCalc();
}
