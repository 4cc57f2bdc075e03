#include "controls/widgets/EntryLineEdit.h"

#include "controls/EntryKeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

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
    // A key held with Meta goes to the line edit's own keys with no text.
    if (!EntryKeys::typesText(event->modifiers()) && !event->text().isEmpty()) {
        QKeyEvent command(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                          event->nativeVirtualKey(), event->nativeModifiers(), QString(), event->isAutoRepeat(),
                          static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&command);
        event->setAccepted(command.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EntryLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!EntryKeys::focusLossCommits(event->reason()))
        return;
    // The control the focus is going to, already the application's.
    const QPointer<QWidget> goingTo = QApplication::focusWidget();
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        reportLostFocusFailure();
    }
    // A window takes the focus to itself to have the field being typed in
    // commit; taken during this commit, it would pull the focus from the
    // control the user moved to, and the keys typed next would be lost.
    QWidget* own = window();
    if (goingTo && goingTo != own && goingTo->window() == own && QApplication::focusWidget() == own
        && goingTo->isVisible() && goingTo->isEnabled())
        goingTo->setFocus(event->reason());
}
