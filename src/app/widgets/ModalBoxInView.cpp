#include "app/widgets/ModalBoxInView.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

bool isMinimisedBox(const QWidget& window)
{
    return window.isWindow() && window.isModal() && window.isVisible() && window.isMinimized();
}

}  // namespace

bool ModalBoxInView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!isMinimisedBox(*window))
        return false;
    // Once the change has been delivered everywhere; a box answered or
    // restored meanwhile stays as it is.
    QTimer::singleShot(0, window, [box = window] {
        if (!isMinimisedBox(*box))
            return;
        // A maximised box comes back maximised.
        box->setWindowState(box->windowState() & ~Qt::WindowMinimized);
        box->raise();
        box->activateWindow();
    });
    return false;
}
