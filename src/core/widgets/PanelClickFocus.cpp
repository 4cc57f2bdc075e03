#include "core/widgets/PanelClickFocus.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

PanelClickFocus::PanelClickFocus(QObject* parent)
    : QObject(parent)
{
}

void PanelClickFocus::watch(QWidget* panel)
{
    panel->setFocusPolicy(Qt::NoFocus);
    panel->window()->setFocusPolicy(Qt::NoFocus);
    panel->installEventFilter(new PanelClickFocus(panel));
}

bool PanelClickFocus::eventFilter(QObject* watched, QEvent* event)
{
    // A press a control took stops there; one that reaches the panel was
    // made beside every control.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* panel = static_cast<QWidget*>(watched);
        if (QWidget* window = panel->window(); window && !window->hasFocus())
            window->setFocus(Qt::MouseFocusReason);
    }
    return QObject::eventFilter(watched, event);
}
