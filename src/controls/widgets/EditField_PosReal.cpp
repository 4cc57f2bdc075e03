#include "controls/widgets/EditField_PosReal.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QKeyEvent>

EditField_PosReal::EditField_PosReal(QWidget* parent)
    : EntryLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void EditField_PosReal::MaxMin()
{
    if (maxAllow < value)
        value = maxAllow;
    if (value < minAllow)
        value = minAllow;
}

void EditField_PosReal::Value2Text()
{
    setText(EntryText::realText(value, afterDecimal));
    textShowsValue = true;
}

void EditField_PosReal::OneOrNoDecimal()
{
    const QString cleaned = EntryText::oneOrNoDecimal(text(), afterDecimal);
    if (cleaned != text())
        setText(cleaned);
}

bool EditField_PosReal::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), true)) {
        DialogService::instance().beep();
        return true;
    }
    if (EntryKeys::endsEdit(event.key()))
        clearFocus();
    return false;
}

void EditField_PosReal::Event_LostFocus()
{
    if (!textShowsValue) {
        OneOrNoDecimal();
        value = EntryText::leadingNumber(text());
    }
    MaxMin();
    Value2Text();
    emit TellWindowLostFocus();
}

void EditField_PosReal::reportLostFocusFailure()
{
    FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("EditField_PosReal"), QStringLiteral("LostFocus")));
}
