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
    maxMin();
    value2Text();
    emit TellWindowLostFocus();
}
