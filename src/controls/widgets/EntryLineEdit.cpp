#include "controls/widgets/EntryLineEdit.h"

#include "controls/EntryKeys.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/InputMethodKeys.h"
#include "controls/widgets/MenuBarSelection.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <exception>

EntryLineEdit::EntryLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void EntryLineEdit::commit()
{
    FieldCommit::settled(this);
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        reportLostFocusFailure();
    }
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

void EntryLineEdit::focusInEvent(QFocusEvent* event)
{
    FieldCommit::settled(this);
    QLineEdit::focusInEvent(event);
}

void EntryLineEdit::focusOutEvent(QFocusEvent* event)
{
    const MenuBarSelection selection(*this);
    QLineEdit::focusOutEvent(event);
    selection.keepFor(*this, *event);
    if (!EntryKeys::focusLossCommits(event->reason())) {
        FieldCommit::leftUncommitted(this);
        return;
    }
    commit();
}

void EntryLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    InputMethodKeys::deliver(*this, *event, [this](QInputMethodEvent* rest) { QLineEdit::inputMethodEvent(rest); },
                             [this](QKeyEvent* key) { keyPressEvent(key); });
}
