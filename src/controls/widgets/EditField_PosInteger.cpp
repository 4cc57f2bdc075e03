#include "controls/widgets/EditField_PosInteger.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QKeyEvent>

EditField_PosInteger::EditField_PosInteger(QWidget* parent)
    : EntryLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void EditField_PosInteger::MaxMin()
{
    // The empty text of a blank field reads as 0, edited or not.
    int a = 0;
    if (!textShowsValue)
        a = EntryText::truncatedInt(EntryText::leadingNumber(text()));
    else if (value != -1)
        a = value;
    if (maxAllow < a)
        a = maxAllow;
    if (a < minAllow)
        a = minAllow;
    value = a;
    value2Text();
}

void EditField_PosInteger::value2Text()
{
    setText(value == -1 ? QString() : QString::number(value));
    textShowsValue = true;
}

void EditField_PosInteger::blankOut()
{
    value = -1;
    setText(QString());
    textShowsValue = true;
}

void EditField_PosInteger::Event_LostFocus()
{
    MaxMin();
    emit TellWindowLostFocus();
}

bool EditField_PosInteger::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), false)) {
        DialogService::instance().beep();
        return true;
    }
    if (EntryKeys::endsEdit(event.key()))
        clearFocus();
    return false;
}

void EditField_PosInteger::reportLostFocusFailure()
{
    FailureReporter::report(
        FailureReporter::exceptionText(QStringLiteral("EditField_PosInteger"), QStringLiteral("LostFocus")));
}
