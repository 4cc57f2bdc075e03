#include "controls/widgets/EditField_PosIntegerMemory.h"

#include "controls/ArrowStep.h"

EditField_PosIntegerMemory::EditField_PosIntegerMemory(QWidget* parent)
    : WholeNumberField(parent)
{
}

void EditField_PosIntegerMemory::blankOut()
{
    lastValue = value;
    WholeNumberField::blankOut();
}

void EditField_PosIntegerMemory::maxMin()
{
    value = clampedReading();
}

void EditField_PosIntegerMemory::assignValue(int v)
{
    lastValue = value;
    value = ArrowStep::clamp(v, minAllow, maxAllow);
    value2Text();
}

void EditField_PosIntegerMemory::OK_Promulgate()
{
    lastValue = value;
    value2Text();
}

void EditField_PosIntegerMemory::Event_LostFocus()
{
    // A text left as it was shown keeps the committed value, even one outside
    // the limits the window set since (a rule may have put it there), and
    // commits nothing. An emptied text is one left as it was.
    putBackWhenEmptied();
    if (textShowsValue() && value != -1 && value == lastValue)
        return;
    maxMin();
    value2Text();
    emit TellWindowLostFocus();
}
