/*
 * Titles a window, removes its close button and builds its body, whose events then pass through
 * the window's own eventFilter before they reach the body.
 */
#include "windows/widgets/DesignFrame.h"

#include "core/widgets/PanelClickFocus.h"
#include "core/widgets/WindowLayout.h"

#include <QWidget>

QWidget* DesignFrame::frame(QWidget& window, const QString& title, const QSize& designSize)
{
    window.setWindowTitle(title);
    window.setWindowFlag(Qt::WindowCloseButtonHint, false);
    QWidget* body = WindowLayout::designBody(&window, designSize);
    PanelClickFocus::watch(body);
    body->installEventFilter(&window);
    return body;
}
