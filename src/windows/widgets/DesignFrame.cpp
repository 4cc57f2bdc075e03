#include "windows/widgets/DesignFrame.h"

#include "core/widgets/WindowLayout.h"

#include <QWidget>

QWidget* DesignFrame::frame(QWidget& window, const QString& title, const QSize& designSize)
{
    window.setWindowTitle(title);
    window.setWindowFlag(Qt::WindowCloseButtonHint, false);
    QWidget* body = WindowLayout::designBody(&window, designSize);
    window.setFocusPolicy(Qt::ClickFocus);
    body->installEventFilter(&window);
    return body;
}
