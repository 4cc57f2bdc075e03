#include "controls/widgets/WholeNumberField.h"

#include "controls/ArrowStep.h"
#include "controls/EntryText.h"

WholeNumberField::WholeNumberField(QWidget* parent)
    : PositiveNumberField(false, parent)
{
}

void WholeNumberField::value2Text()
{
    showValueText(value == -1 ? QString() : QString::number(value));
}

void WholeNumberField::blankOut()
{
    value = -1;
    showValueText(QString());
}

int WholeNumberField::clampedReading() const
{
    int a = 0;
    if (!textShowsValue())
        a = EntryText::truncatedInt(EntryText::leadingNumber(text()));
    else if (value != -1)
        a = value;
    return ArrowStep::clamp(a, minAllow, maxAllow);
}

void WholeNumberField::putBackWhenEmptied()
{
    if (!textShowsValue() && text().isEmpty() && value != -1)
        value2Text();
}
