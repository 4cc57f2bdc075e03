#include "controls/widgets/EntryLineEdit.h"

#include "controls/EntryKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <exception>

EntryLineEdit::EntryLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void EntryLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (!EntryKeys::bypassesFilter(event->key(), event->modifiers()) && Event_KeyDown(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!EntryKeys::focusLossCommits(event->reason()))
        return;
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        reportLostFocusFailure();
    }
}
