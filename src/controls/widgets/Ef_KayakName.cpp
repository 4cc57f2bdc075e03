#include "controls/widgets/Ef_KayakName.h"

#include "controls/DesignNameText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QKeyEvent>

Ef_KayakName::Ef_KayakName(QWidget* parent)
    : EntryLineEdit(parent)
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

void Ef_KayakName::reportLostFocusFailure()
{
    FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("Ef_KayakName"), QStringLiteral("LostFocus")));
}
