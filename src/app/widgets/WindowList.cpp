/*
 * Follows the program's windows through an event filter on the application object and answers
 * queries from the order it has recorded. Show and activate events move a window to the front of
 * that order, and hide events take it out. A query then drops what is no longer visible and adds
 * top-level windows the filter has not recorded.
 */
#include "app/widgets/WindowList.h"

#include <QApplication>
#include <QEvent>

WindowList& WindowList::instance()
{
    // The application object owns the list as its parent, so the first call needs a living
    // QApplication.
    static WindowList* list = new WindowList;
    return *list;
}

WindowList::WindowList()
    : QObject(qApp)
{
    qApp->installEventFilter(this);
}

bool WindowList::isListedWindow(const QWidget* widget)
{
    if (!widget || !widget->isWindow())
        return false;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
        return true;
    default:
        return false;
    }
}

void WindowList::toFront(QWidget* window)
{
    // Removing the old entry first keeps a window from standing in the order twice.
    order.removeAll(QPointer<QWidget>(window));
    order.prepend(QPointer<QWidget>(window));
}

bool WindowList::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        if (watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (isListedWindow(widget))
                toFront(widget);
        }
        break;
    case QEvent::Hide:
        if (watched->isWidgetType())
            order.removeAll(QPointer<QWidget>(static_cast<QWidget*>(watched)));
        break;
    default:
        break;
    }
    return false;
}

QList<QWidget*> WindowList::windows()
{
    WindowList& list = instance();
    QList<QWidget*> result;
    for (const QPointer<QWidget>& window : list.order) {
        // A deleted window leaves a null QPointer behind, which is skipped here.
        if (window && window->isVisible() && !result.contains(window.data()))
            result.append(window.data());
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (isListedWindow(window) && window->isVisible() && !result.contains(window))
            result.append(window);
    }
    return result;
}

QWidget* WindowList::at(int position)
{
    const QList<QWidget*> list = windows();
    return position >= 0 && position < list.size() ? list.at(position) : nullptr;
}
