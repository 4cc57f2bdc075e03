#include "controls/widgets/EditField_PosIntegerMemory.h"

#include "controls/EntryKeys.h"
#include "controls/EntryText.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"

#include <QKeyEvent>

EditField_PosIntegerMemory::EditField_PosIntegerMemory(QWidget* parent)
    : EntryLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { textShowsValue = false; });
}

void EditField_PosIntegerMemory::blankOut()
{
    lastValue = value;
    value = -1;
    setText(QString());
    textShowsValue = true;
}

void EditField_PosIntegerMemory::maxMin()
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
}

void EditField_PosIntegerMemory::value2Text()
{
    setText(value == -1 ? QString() : QString::number(value));
    textShowsValue = true;
}

void EditField_PosIntegerMemory::assignValue(int v)
{
    if (maxAllow < v)
        v = maxAllow;
    if (v < minAllow)
        v = minAllow;
    lastValue = value;
    value = v;
    value2Text();
}

void EditField_PosIntegerMemory::OK_Promulgate()
{
    lastValue = value;
    value2Text();
}

bool EditField_PosIntegerMemory::Event_KeyDown(const QKeyEvent& event)
{
    if (!EntryKeys::numberKeyPasses(event.key(), event.text(), false)) {
        DialogService::instance().beep();
        return true;
    }
    if (EntryKeys::endsEdit(event.key()))
        clearFocus();
    return false;
}

void EditField_PosIntegerMemory::Event_LostFocus()
{
    maxMin();
    value2Text();
    emit TellWindowLostFocus();
}

void EditField_PosIntegerMemory::reportLostFocusFailure()
{
    FailureReporter::report(
        FailureReporter::exceptionText(QStringLiteral("EditField_PosIntegerMemory"), QStringLiteral("LostFocus")));
}
