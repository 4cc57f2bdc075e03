#include "controls/widgets/EntryLineEdit.h"

#include "controls/EntryKeys.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/InputMethodKeys.h"
#include "controls/widgets/MenuBarSelection.h"
#include "controls/widgets/NumberKeysValidator.h"
#include "core/DialogService.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <exception>
#include <utility>

EntryLineEdit::EntryLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { accepted = text; });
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

void EntryLineEdit::refuseGiven(const QString& words)
{
    if (refusal.isEmpty())
        refusal = words;
}

void EntryLineEdit::screenAsNumber(bool takesPoint)
{
    setValidator(new NumberKeysValidator(*this, takesPoint));
}

template <class Route>
void EntryLineEdit::screened(const std::optional<QString>& given, Route&& route)
{
    const std::optional<QString> outer = std::exchange(offered, given);
    const QPointer<EntryLineEdit> alive(this);
    route();
    if (!alive)
        return;
    // A field with no room left takes nothing, as from the keys, and the
    // validator sees no change: a text it would refuse for its characters
    // is refused all the same.
    if (refusal.isEmpty() && offered) {
        if (const auto* screen = qobject_cast<const NumberKeysValidator*>(validator())) {
            for (const QChar c : *offered) {
                if (!screen->takes(c)) {
                    refusal = screen->refusedCharacters(*offered);
                    break;
                }
            }
        }
    }
    offered = outer;
    if (refusal.isEmpty())
        return;
    const QString words = std::exchange(refusal, QString());
    DialogService::instance().showMessage(words);
}

void EntryLineEdit::paste()
{
    screened(QGuiApplication::clipboard()->text(), [this] { QLineEdit::paste(); });
}

void EntryLineEdit::keyPressEvent(QKeyEvent* event)
{
    std::optional<QString> given;
    if (event->matches(QKeySequence::Paste))
        given = QGuiApplication::clipboard()->text();
    screened(given, [this, event] {
        if (!EntryKeys::bypassesFilter(event->key(), event->modifiers()) && Event_KeyDown(*event)) {
            event->accept();
            return;
        }
        // A key held with Meta goes to the line edit's own keys with no text.
        if (!EntryKeys::typesText(event->modifiers()) && !event->text().isEmpty()) {
            QKeyEvent command(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                              event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                              event->isAutoRepeat(), static_cast<quint16>(event->count()));
            QLineEdit::keyPressEvent(&command);
            event->setAccepted(command.isAccepted());
            return;
        }
        QLineEdit::keyPressEvent(event);
    });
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
    screened(std::nullopt, [this, event] {
        InputMethodKeys::deliver(
            *this, *event, [this](QInputMethodEvent* rest) { QLineEdit::inputMethodEvent(rest); },
            [this](QKeyEvent* key) { keyPressEvent(key); });
    });
}

void EntryLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    // The menu's Paste judges the clipboard's text whole, as the Edit menu's.
    if (QAction* pasteItem = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        disconnect(pasteItem, &QAction::triggered, this, &QLineEdit::paste);
        connect(pasteItem, &QAction::triggered, this, &EntryLineEdit::paste);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EntryLineEdit::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString before = text();
    bool refused = false;
    screened(event->mimeData()->text(), [this, event, &refused] {
        QLineEdit::dropEvent(event);
        refused = !refusal.isEmpty();
    });
    // A text refused, or one the field had no room for, is not taken, so
    // the place it was dragged from keeps it.
    if (refused || text() == before) {
        event->setDropAction(Qt::IgnoreAction);
        event->ignore();
        return;
    }
    // A text dropped is typed: the field is the one being typed in, and it
    // commits where the user acts next. Another window in front holds the
    // keyboard for now.
    setFocus(Qt::MouseFocusReason);
    if (QApplication::focusWidget() != this)
        FieldCommit::leftUncommitted(this);
}

void EntryLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the platform keeps one.
    std::optional<QString> given;
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection())
        given = QGuiApplication::clipboard()->text(QClipboard::Selection);
    screened(given, [this, event] { QLineEdit::mouseReleaseEvent(event); });
}
