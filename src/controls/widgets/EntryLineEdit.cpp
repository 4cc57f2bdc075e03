#include "controls/widgets/EntryLineEdit.h"

#include "controls/EntryKeys.h"
#include "controls/widgets/FieldAccessible.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/InputMethodKeys.h"
#include "controls/widgets/MenuBarSelection.h"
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
    FieldAccessible::install();
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        accepted = text;
        toldAttempt.clear();
    });
    // Where the next insert goes in: the line edit reports a move of the
    // caret or the selection once an insert has been judged, so these hold
    // the place the insert started from while it is judged.
    const auto placed = [this] {
        editFrom = hasSelectedText() ? selectionStart() : cursorPosition();
        toldAttempt.clear();
    };
    connect(this, &QLineEdit::selectionChanged, this, placed);
    connect(this, &QLineEdit::cursorPositionChanged, this, placed);
    connect(this, &QLineEdit::inputRejected, this, &EntryLineEdit::tellRejected);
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

const NumberKeysValidator* EntryLineEdit::numberRule() const
{
    return qobject_cast<const NumberKeysValidator*>(validator());
}

void EntryLineEdit::screenAsNumber(NumberKeysValidator::Kind kind)
{
    setValidator(new NumberKeysValidator(kind, this));
}

QString EntryLineEdit::typedByKeys(const QString& given, int, const QString&, QString&) const
{
    return given;
}

EntryLineEdit::Taken EntryLineEdit::taken(const QString& given, int from, int to) const
{
    Taken out;
    if (const NumberKeysValidator* rule = numberRule()) {
        out.text = NumberKeysValidator::asGiven(given);
        out.empty = out.text.isEmpty();
        for (const QChar c : out.text) {
            if (!rule->takes(c)) {
                out.words = rule->refusedCharacters(out.text);
                out.refused = true;
                return out;
            }
        }
        // A deletion is the delete keys' own: it leaves what they leave.
        if (out.empty)
            return out;
        // What the field would then hold; a text with no room in it whole is
        // refused whole, as one the keys refuse: none of it stands in the
        // field as a number nobody gave.
        const QString now = text();
        const qsizetype room = qMax<qsizetype>(0, maxLength() - (now.size() - (to - from)));
        if (out.text.size() > room) {
            out.words = NumberKeysValidator::refusedPastRoom(out.text, maxLength());
            out.refused = true;
            return out;
        }
        const QString after = now.left(from) + out.text.left(room) + now.mid(to);
        if (rule->judge(after) == QValidator::Intermediate) {
            out.words = rule->refusedUnfinished(out.text);
            out.refused = true;
        }
        return out;
    }
    QString rest = text();
    rest.remove(from, to - from);
    out.text = typedByKeys(given, from, rest, out.words);
    out.empty = given.isEmpty();
    return out;
}

bool EntryLineEdit::offer(const QString& given, Given how, int from, int to)
{
    if (isReadOnly()) {
        DialogService::instance().beep();
        return false;
    }
    from = qBound(0, from, int(text().size()));
    to = qBound(from, to, int(text().size()));
    const Taken take = taken(given, from, to);
    // A paste of nothing has nothing to put in; a text sent empty is the
    // value the sender wants, so what it stands in place of goes. A text
    // whose every character the keys refuse puts nothing in place of it.
    const bool puts = !take.text.isEmpty() || (how == Given::Sent && take.empty && from < to);
    if (!take.refused && puts) {
        const QPointer<EntryLineEdit> alive(this);
        const bool outer = std::exchange(routing, true);
        if (from == to) {
            deselect();
            setCursorPosition(from);
        } else {
            setSelection(from, to - from);
        }
        insert(take.text);
        if (!alive)
            return true;
        routing = outer;
    }
    if (!take.words.isEmpty())
        tell(take.words, how);
    return !take.refused;
}

void EntryLineEdit::tell(const QString& words, Given how)
{
    if (how == Given::Pasted) {
        DialogService::instance().showMessage(words);
        return;
    }
    // Another program sent the text: its call returns first, and the box
    // comes once the event loop runs again.
    QMetaObject::invokeMethod(
        qApp, [words] { DialogService::instance().showMessage(words); }, Qt::QueuedConnection);
}

void EntryLineEdit::tellRejected()
{
    // Inserted by code: the rule refused it whole. While it is judged the
    // line edit holds the text it would make, the caret after the part
    // inserted, and counts it an edit. (A text the field's code writes, its
    // value shown, is reported too, as no edit: it is not judged. A text
    // already holding a character the rule refuses keeps taking edits. One
    // insert past the field's room is reported twice; it is told once.)
    const NumberKeysValidator* rule = numberRule();
    const QString attempt = text();
    if (routing || !rule || !isModified() || rule->judge(attempt) != QValidator::Invalid || rule->judge(accepted) == QValidator::Invalid
        || attempt == toldAttempt)
        return;
    toldAttempt = attempt;
    const int end = qBound(0, cursorPosition(), int(attempt.size()));
    const int start = qBound(0, editFrom, end);
    DialogService::instance().showMessage(rule->refusedCharacters(attempt.mid(start, end - start)));
}

void EntryLineEdit::paste()
{
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    const int to = hasSelectedText() ? selectionEnd() : from;
    offer(QGuiApplication::clipboard()->text(), Given::Pasted, from, to);
}

void EntryLineEdit::keyPressEvent(QKeyEvent* event)
{
    // The paste keys (Ctrl+V, and Shift+Insert where the platform has it)
    // paste by the field's rule; the cut and copy keys are the line edit's.
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            paste();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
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
    // The input method's characters take the keys' route, with the keys'
    // beeps.
    const QPointer<EntryLineEdit> alive(this);
    const bool outer = std::exchange(routing, true);
    InputMethodKeys::deliver(
        *this, *event, [this](QInputMethodEvent* rest) { QLineEdit::inputMethodEvent(rest); },
        [this](QKeyEvent* key) { keyPressEvent(key); });
    if (alive)
        routing = outer;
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
    // A text moved within the field is the line edit's own.
    if (!event->mimeData()->hasText() || isReadOnly() || event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString before = text();
    const int caret = cursorPositionAt(event->position().toPoint());
    const Taken take = taken(event->mimeData()->text(), caret, caret);
    // The box of a refusal comes once the drop has ended, so the program the
    // text came from does not wait on it.
    if (!take.words.isEmpty())
        tell(take.words, Given::Sent);
    if (!take.refused && !take.text.isEmpty()) {
        QMimeData given;
        given.setText(take.text);
        QDropEvent drop(event->position(), event->possibleActions(), &given, event->buttons(), event->modifiers());
        const QPointer<EntryLineEdit> alive(this);
        const bool outer = std::exchange(routing, true);
        QLineEdit::dropEvent(&drop);
        if (!alive)
            return;
        routing = outer;
        event->setDropAction(drop.dropAction());
        event->setAccepted(drop.isAccepted());
    }
    // A text refused, or one the field had no room for, is not taken, so
    // the place it was dragged from keeps it.
    if (take.refused || text() == before) {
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
    // The middle button pastes the selection where the platform keeps one,
    // at the caret its press set.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        offer(QGuiApplication::clipboard()->text(QClipboard::Selection), Given::Pasted, cursorPosition(),
              cursorPosition());
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
