#include "controls/widgets/Ef_KayakName.h"

#include "controls/DesignNameText.h"
#include "controls/EntryKeys.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <exception>

Ef_KayakName::Ef_KayakName(QWidget* parent)
    : QLineEdit(parent)
{
}

bool Ef_KayakName::Event_KeyDown(const QKeyEvent& event)
{
    const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
    const DesignNameText::KeyVerdict verdict = DesignNameText::keyDown(event.text(), caret, text());
    if (!verdict.message.isEmpty())
        DialogService::instance().showMessage(verdict.message);
    return verdict.refused;
}

void Ef_KayakName::Event_LostFocus()
{
    bool reserved = false;
    const QString name = DesignNameText::normalise(text(), &reserved);
    if (name != text())
        setText(name);
    if (reserved)
        DialogService::instance().showMessage(DesignNameText::reservedMessage);
}

void Ef_KayakName::keyPressEvent(QKeyEvent* event)
{
    bool refused = false;
    if (!EntryKeys::bypassesFilter(event->key(), event->modifiers())) {
        try {
            refused = Event_KeyDown(*event);
        } catch (const std::exception&) {
            FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("Ef_KayakName"), QStringLiteral("KeyDown")));
        }
    }
    if (refused) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void Ef_KayakName::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (!EntryKeys::focusLossCommits(event->reason()))
        return;
    try {
        Event_LostFocus();
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("Ef_KayakName"), QStringLiteral("LostFocus")));
    }
}
