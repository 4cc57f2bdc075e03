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

int WholeNumberField::reading() const
{
    if (!textShowsValue())
        return EntryText::truncatedInt(EntryText::leadingNumber(text()));
    return value != -1 ? value : 0;
}

bool WholeNumberField::typedValueDiffers() const
{
    // An emptied text is one left as it was.
    return !textShowsValue() && !text().isEmpty() && clampedReading() != value;
}

int WholeNumberField::clampedReading() const
{
    return ArrowStep::clamp(reading(), minAllow, maxAllow);
}

void WholeNumberField::putBackWhenEmptied()
{
    if (!textShowsValue() && text().isEmpty() && value != -1)
        value2Text();
}
