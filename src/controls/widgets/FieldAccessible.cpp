/*
 * Lets assistive programs read and edit the entry fields through Qt's accessibility interfaces.
 * The installed factory gives an EntryLineEdit or Ef_OnlyCopy one of these objects; reads, caret
 * moves and selections go straight to the line edit. Every change of the value goes through put,
 * which refuses it on a read-only field and hands an EntryLineEdit's text to offer, to be judged
 * by the field's own rule. Offsets count characters from 0, and a range excludes its end.
 */
#include "controls/widgets/FieldAccessible.h"

#include "controls/widgets/Ef_OnlyCopy.h"
#include "controls/widgets/EntryLineEdit.h"
#include "controls/widgets/FieldCaption.h"
#include "core/DialogService.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

QAccessibleInterface* fieldInterface(const QString&, QObject* object)
{
    if (qobject_cast<EntryLineEdit*>(object) || qobject_cast<Ef_OnlyCopy*>(object))
        return new FieldAccessible(static_cast<QLineEdit*>(object));
    // Null leaves the object to Qt's other factories and defaults.
    return nullptr;
}

}  // namespace

FieldAccessible::FieldAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{
}

void FieldAccessible::install()
{
    // Each field's constructor calls this; the static's initialiser runs once, so the factory is
    // registered a single time.
    static const bool installed = [] {
        QAccessible::installFactory(&fieldInterface);
        return true;
    }();
    (void)installed;
}

QLineEdit* FieldAccessible::line() const
{
    return static_cast<QLineEdit*>(widget());
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !line()->isReadOnly();
    s.readOnly = line()->isReadOnly();
    s.selectableText = true;
    s.focusable = true;
    return s;
}

QString FieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return line()->text();
    // Named by the caption it stands by, not by the group it stands in.
    if (t == QAccessible::Name && line()->accessibleName().isEmpty())
        return FieldCaption::of(*line());
    return QAccessibleWidget::text(t);
}

void FieldAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    put(text, 0, int(line()->text().size()));
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The caller gets a bare void pointer, so each cast must pick the right base first: the bases
    // sit at different addresses within the object.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void FieldAccessible::put(const QString& given, int from, int to)
{
    QLineEdit* field = line();
    if (field->isReadOnly()) {
        DialogService::instance().beep();
        return;
    }
    // offer bounds the range and queues the message of a refusal, so the calling program does not
    // wait on a message box.
    if (auto* entry = qobject_cast<EntryLineEdit*>(field)) {
        entry->offer(given, EntryLineEdit::Given::Sent, from, to);
        return;
    }
    field->setSelection(from, to - from);
    field->insert(given);
}

void FieldAccessible::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection, so adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

int FieldAccessible::cursorPosition() const
{
    return line()->cursorPosition();
}

QRect FieldAccessible::characterRect(int offset) const
{
    const QLineEdit* field = line();
    const QFontMetrics metrics(field->font());
    const QString shown = field->displayText();
    const QRect caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Works from the caret's place on screen, which already allows for scrolling: with the caret
    // at x 40 after 30 pixels of text, an offset after 10 pixels lies at 40 + 10 - 30 = 20.
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset))
                  - metrics.horizontalAdvance(shown.left(field->cursorPosition()));
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
    return QRect(field->mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height()));
}

int FieldAccessible::selectionCount() const
{
    return line()->hasSelectedText() ? 1 : 0;
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const
{
    return line()->cursorPositionAt(line()->mapFromGlobal(point));
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !line()->hasSelectedText())
        return;
    *startOffset = line()->selectionStart();
    *endOffset = line()->selectionEnd();
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    // Without this test, 5 to 4 would ask mid for length -1, which means the whole rest of the
    // text.
    if (startOffset > endOffset)
        return QString();
    return line()->text().mid(startOffset, endOffset - startOffset);
}

int FieldAccessible::characterCount() const
{
    return int(line()->text().size());
}

void FieldAccessible::scrollToSubstring(int startIndex, int)
{
    // Moving the caret makes the line edit scroll to it, and drops the user's selection.
    line()->setCursorPosition(startIndex);
}

void FieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        line()->deselect();
}

void FieldAccessible::setCursorPosition(int position)
{
    line()->setCursorPosition(position);
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        line()->setSelection(startOffset, endOffset - startOffset);
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    put(QString(), startOffset, endOffset);
}

void FieldAccessible::insertText(int offset, const QString& text)
{
    // An empty range replaces nothing, so the text goes in at offset.
    put(text, offset, offset);
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    put(text, startOffset, endOffset);
}
