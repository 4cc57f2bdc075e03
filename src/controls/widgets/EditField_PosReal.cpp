#include "controls/widgets/EditField_PosReal.h"

#include "controls/EntryText.h"
#include "core/FailureReporter.h"

EditField_PosReal::EditField_PosReal(QWidget* parent)
    : PositiveNumberField(true, parent)
{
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
    showValueText(EntryText::realText(value, afterDecimal));
}

void EditField_PosReal::OneOrNoDecimal()
{
    const QString cleaned = EntryText::oneOrNoDecimal(text(), afterDecimal);
    if (cleaned != text())
        setText(cleaned);
}

void EditField_PosReal::Event_LostFocus()
{
    // A text left as it was shown keeps the value the window set, even one
    // outside the limits set since, and commits nothing.
    if (textShowsValue())
        return;
    // An empty field holds no number: it keeps the value of a field never
    // filled in, 0, which its window reads as not given, and stays empty.
    if (text().isEmpty()) {
        value = 0.0;
        emit TellWindowLostFocus();
        return;
    }
    OneOrNoDecimal();
    value = EntryText::leadingNumber(text());
    MaxMin();
    Value2Text();
    emit TellWindowLostFocus();
}

void EditField_PosReal::reportLostFocusFailure()
{
    FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("EditField_PosReal"), QStringLiteral("LostFocus")));
}
