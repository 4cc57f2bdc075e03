/*
 * Looks through the application's top-level widgets for a visible one of a given class.
 */
#include "core/widgets/WindowPresence.h"

#include <QApplication>
#include <QWidget>

namespace {

bool windowOfClassIsOpen(const char* className)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        // inherits() also matches derived classes, and a renamed class needs its string changed
        // too.
        if (window->isVisible() && window->inherits(className))
            return true;
    }
    return false;
}

}  // namespace

bool GeneralMethods::CurveAreaWindowIsOpen()
{
    return windowOfClassIsOpen("winCurveArea");
}

bool GeneralMethods::SideviewWindowIsOpen()
{
    return windowOfClassIsOpen("winSideview");
}
