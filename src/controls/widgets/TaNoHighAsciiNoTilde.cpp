/*
 * Screens keys before the text edit sees them and cleans the whole note when the field is left.
 * Keys and input-method text meet in keyPressEvent, where Event_KeyDown may refuse them. Leaving
 * the field, or a call to commit, runs Event_LostFocus, which trims and then calls killNotAllowed.
 * That second pass also covers text that never came through the key filter, such as a paste.
 */
#include "controls/widgets/TaNoHighAsciiNoTilde.h"

#include "controls/EntryKeys.h"
#include "controls/NoteText.h"
#include "controls/widgets/FieldCommit.h"
#include "controls/widgets/InputMethodKeys.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCursor>

#include <exception>

namespace {

const QString className = QStringLiteral("TaNoHighAsciiNoTilde");

// The area holds its lines with line feeds; the note travels with carriage
// returns.
QString shown(const QString& note)
{
    // Going through carriage returns first means a single replacement is enough to reach line
    // feeds.
    return NoteText::withCarriageReturns(note).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

TaNoHighAsciiNoTilde::TaNoHighAsciiNoTilde(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

QString TaNoHighAsciiNoTilde::text() const
{
    return NoteText::withCarriageReturns(toPlainText());
}

void TaNoHighAsciiNoTilde::setText(const QString& note)
{
    setPlainText(shown(note));
}

void TaNoHighAsciiNoTilde::killNotAllowed()
{
    try {
        const QString before = text();
        // Trimming comes before the cut, so outer blanks use up none of the limit: 2003 characters
        // with 5 trailing spaces become 1998 and nothing is lost.
        const QString cleaned = NoteText::killNotAllowed(before).trimmed();
        const QString note = NoteText::limited(cleaned, maxChar);
        // Setting the text resets the caret and the undo history, so an unchanged note is left
        // alone.
        if (note != before)
            setText(note);
        // Equal sizes mean the limit removed nothing.
        if (note.size() == cleaned.size()) {
            QTextCursor cursor = textCursor();
            cursor.movePosition(QTextCursor::End);
            setTextCursor(cursor);
        }
    } catch (const std::exception&) {
        FailureReporter::reportModule(className, QStringLiteral("killNotAllowed"));
    }
}

void TaNoHighAsciiNoTilde::Event_LostFocus()
{
    const QString trimmed = text().trimmed();
    if (trimmed != text())
        setText(trimmed);
    killNotAllowed();
}

bool TaNoHighAsciiNoTilde::Event_KeyDown(const QKeyEvent& event)
{
    const QString keyText = event.text();
    // -1 stands for a key without text, which passes the character test. 126 is "~".
    const int c = keyText.isEmpty() ? -1 : keyText[0].unicode();
    if (c >= 128 || c == 126)
        return true;
    const int key = event.key();
    // These keys return before the length test, so they do not beep in a full note.
    if (key == Qt::Key_Enter || key == Qt::Key_Right || key == Qt::Key_Left)
        return false;
    if (c == 9 || c == 127 || c == 8 || key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete
        || key == Qt::Key_Backspace)
        return false;
    if (toPlainText().size() >= maxChar)
        DialogService::instance().beep();
    return false;
}

void TaNoHighAsciiNoTilde::keyPressEvent(QKeyEvent* event)
{
    bool refused = false;
    if (!EntryKeys::bypassesFilter(event->key(), event->modifiers())) {
        try {
            // If this throws, refused stays false and the key is still typed.
            refused = Event_KeyDown(*event);
        } catch (const std::exception&) {
            FailureReporter::log(QStringLiteral("Exception: TaNoHighAsciiNoTilde TaNoHighAsciiNoTilde: KeyDown"));
            FailureReporter::show(FailureReporter::handlerBlock(className, className, QStringLiteral("KeyDown"),
                                                                className + QStringLiteral(".KeyDown")));
        }
    }
    if (refused) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TaNoHighAsciiNoTilde::focusInEvent(QFocusEvent* event)
{
    FieldCommit::settled(this);
    QPlainTextEdit::focusInEvent(event);
}

void TaNoHighAsciiNoTilde::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // A focus loss that does not commit leaves the text as typed and only records the field with
    // FieldCommit.
    if (!EntryKeys::focusLossCommits(event->reason())) {
        FieldCommit::leftUncommitted(this);
        return;
    }
    commit();
}

void TaNoHighAsciiNoTilde::commit()
{
    // Stands outside the try and ahead of the rules, so it is called even when they fail.
    FieldCommit::settled(this);
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        FailureReporter::log(QStringLiteral("Exception: TaNoHighAsciiNoTilde.LostFocus"));
        FailureReporter::show(FailureReporter::controlBlock(className, className, QStringLiteral("LostFocus"),
                                                            className + QStringLiteral(".LostFocus")));
    }
}

void TaNoHighAsciiNoTilde::inputMethodEvent(QInputMethodEvent* event)
{
    // Keys made from input-method text go through keyPressEvent and so through the same filter;
    // the rest goes to the base class.
    InputMethodKeys::deliver(
        *this, *event, [this](QInputMethodEvent* rest) { QPlainTextEdit::inputMethodEvent(rest); },
        [this](QKeyEvent* key) { keyPressEvent(key); });
}
