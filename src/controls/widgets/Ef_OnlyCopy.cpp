#include "controls/widgets/Ef_OnlyCopy.h"

#include "controls/EntryKeys.h"
#include "controls/widgets/FieldAccessible.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/MenuBarSelection.h"
#include "core/DialogService.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

Ef_OnlyCopy::Ef_OnlyCopy(QWidget* parent)
    : QLineEdit(parent)
{
    // Read-only keeps paste, cut and delete out of the context menu as well,
    // refuses a drop, and makes the accessibility interface refuse changes
    // (made as the field is marked, so installed first).
    FieldAccessible::install();
    setReadOnly(true);
}

bool Ef_OnlyCopy::Event_KeyDown(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Copy) || event.matches(QKeySequence::SelectAll))
        return false;
    if (EntryKeys::bypassesFilter(event.key(), Qt::NoModifier))
        return false;
    DialogService::instance().beep();
    return true;
}

bool Ef_OnlyCopy::event(QEvent* event)
{
    // Tab would move the focus before the key reaches keyPressEvent.
    if (takesTab && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && Event_KeyDown(*key)) {
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void Ef_OnlyCopy::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Ef_OnlyCopy::focusInEvent(QFocusEvent* event)
{
    FieldCommit::menuBarGaveBack(this);
    QLineEdit::focusInEvent(event);
}

void Ef_OnlyCopy::focusOutEvent(QFocusEvent* event)
{
    const MenuBarSelection selection(*this);
    QLineEdit::focusOutEvent(event);
    selection.keepFor(*this, *event);
    if (event->reason() == Qt::MenuBarFocusReason)
        FieldCommit::menuBarTookFrom(this);
}
