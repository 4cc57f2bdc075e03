#include "controls/widgets/EditField_PosInteger.h"

EditField_PosInteger::EditField_PosInteger(QWidget* parent)
    : WholeNumberField(parent)
{
}

void EditField_PosInteger::MaxMin()
{
    value = clampedReading();
    value2Text();
}

void EditField_PosInteger::Event_LostFocus()
{
    MaxMin();
    emit TellWindowLostFocus();
}
