#include "windows/widgets/winConstraint.h"

#include "app/App.h"
#include "core/WindowManager.h"

QPointer<winConstraint> winConstraint::single;

winConstraint* winConstraint::instance()
{
    if (!isLive(single))
        single = new winConstraint;
    return single;
}

winConstraint::winConstraint()
    : ShellWindow(WindowManager::Constraint, QStringLiteral(": Cross-Section Constraints"), Title::AfterDesignName,
                  true)
{
}

void winConstraint::Event_Open()
{
    ShellWindow::Event_Open();
    App::instance().WindowCompletelyOpen = true;
}
