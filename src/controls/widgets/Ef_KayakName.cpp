/*
 * Applies the DesignNameText rules at three points: to keys before they go in, to text given
 * whole, and to the text standing when the field is left. The key and leaving checks show their
 * own messages, while typedByKeys only hands its words back, so its caller decides when they are
 * told.
 */
#include "controls/widgets/Ef_KayakName.h"

#include "controls/DesignNameText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/TutorName.h"

#include <QKeyEvent>

Ef_KayakName::Ef_KayakName(QWidget* parent)
    : EntryLineEdit(parent)
    , reservedLeaveMessage(DesignNameText::reservedMessage)
{
}

bool Ef_KayakName::Event_KeyDown(const QKeyEvent& event)
{
    // A key typed over a selection replaces it, so it is judged at the selection's start.
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    const DesignNameText::KeyVerdict verdict = DesignNameText::keyDown(event.text(), caret, text());
    if (!verdict.message.isEmpty())
        DialogService::instance().showMessage(verdict.message);
    if (verdict.refused)
        return true;
    // Keys with no text or with a control character, such as Tab (9), pass. The empty test must
    // come before the first character is read.
    if (reservedKeyMessage.isEmpty() || !TutorName::matches(text()) || event.text().isEmpty()
        || event.text()[0].unicode() < 32 || event.text()[0].unicode() == 127)
        return false;
    clear();
    DialogService::instance().showMessage(reservedKeyMessage);
    return true;
}

QString Ef_KayakName::typedByKeys(const QString& given, int caret, const QString& text, QString& words) const
{
    const DesignNameText::Typed typed = DesignNameText::typed(given, caret, text);
    words = typed.message;
    return typed.text;
}

void Ef_KayakName::Event_LostFocus()
{
    cleanUp();
}

void Ef_KayakName::cleanUp()
{
    bool reserved = false;
    const QString name = DesignNameText::normalise(text(), &reserved);
    if (name != text())
        setText(name);
    if (reserved)
        DialogService::instance().showMessage(reservedLeaveMessage);
}

void Ef_KayakName::reportLostFocusFailure()
{
    FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("Ef_KayakName"), QStringLiteral("LostFocus")));
}
