#include "app/widgets/HeldLeaveRequests.h"

#include "app/App.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

// The events by which a user acts on a window.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

QAction* quitItem()
{
    return App::exists() ? App::instance().menuItem(QStringLiteral("FileQuit")) : nullptr;
}

}  // namespace

HeldLeaveRequests::HeldLeaveRequests(QWidget& box)
    : box(box)
{
    // Modal to no window: the box blocks nothing of Qt's, and the window
    // manager still keeps it in front as a modal box.
    box.setWindowModality(Qt::WindowModal);
    holders().append(this);
    qApp->installEventFilter(this);
}

HeldLeaveRequests::~HeldLeaveRequests()
{
    qApp->removeEventFilter(this);
    holders().removeOne(this);
    // A box shown over another: what was asked meanwhile waits for that one.
    if (!holders().isEmpty()) {
        HeldLeaveRequests& under = *holders().last();
        under.quit = under.quit || quit;
        under.closes += closes;
        return;
    }
    if (!quit && closes.isEmpty())
        return;
    // Quitting closes every window itself.
    const QList<QPointer<QWidget>> windows = quit ? QList<QPointer<QWidget>>() : closes;
    const bool quitting = quit;
    QTimer::singleShot(0, qApp, [windows, quitting] {
        if (quitting) {
            if (QAction* item = quitItem())
                item->trigger();
            return;
        }
        for (const QPointer<QWidget>& window : windows) {
            if (window)
                window->close();
        }
    });
}

QList<HeldLeaveRequests*>& HeldLeaveRequests::holders()
{
    static QList<HeldLeaveRequests*> open;
    return open;
}

bool HeldLeaveRequests::takesInput(const QObject* watched) const
{
    // A modal window shown over the box (a question it led to) takes its
    // input as the box does; Qt's modality keeps that one in front.
    const QWidget* front = QApplication::activeModalWidget();
    if (watched->isWidgetType()) {
        const QWidget* window = static_cast<const QWidget*>(watched)->window();
        return window == &box || window == front;
    }
    return watched->isWindowType()
           && (watched == box.windowHandle() || (front && watched == front->windowHandle()));
}

bool HeldLeaveRequests::isQuitKey(const QKeyEvent& key)
{
    const QAction* item = quitItem();
    return item && !item->shortcut().isEmpty() && QKeySequence(key.keyCombination()) == item->shortcut();
}

bool HeldLeaveRequests::eventFilter(QObject* watched, QEvent* event)
{
    // A box shown over this one holds what is asked while it is up.
    if (holders().last() != this)
        return false;
    const QEvent::Type type = event->type();
    if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress)
        && isQuitKey(*static_cast<QKeyEvent*>(event))) {
        quit = true;
        // Taken as the box's: no shortcut runs now.
        event->accept();
        return true;
    }
    if (takesInput(watched))
        return false;
    const bool window = watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow();
    // The title bar's close comes from the platform; a close the program
    // itself asks for passes.
    if (type == QEvent::Close && window && event->spontaneous()) {
        closes.append(static_cast<QWidget*>(watched));
        event->ignore();
        return true;
    }
    // Whatever brings another window forward brings the box forward again.
    if (type == QEvent::MouseButtonPress || type == QEvent::NonClientAreaMouseButtonPress
        || (type == QEvent::WindowActivate && window))
        QTimer::singleShot(0, &box, [front = &box] {
            front->raise();
            front->activateWindow();
        });
    if (!isInput(type))
        return false;
    // An overridden shortcut is not looked for; the key itself then goes
    // nowhere either.
    if (type == QEvent::ShortcutOverride)
        event->accept();
    return true;
}
