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
    // A text left as it was shown keeps the value the window set, even one
    // outside the limits set since, and commits nothing. An emptied text is
    // one left as it was.
    putBackWhenEmptied();
    if (textShowsValue() && value != -1)
        return;
    MaxMin();
    emit TellWindowLostFocus();
}
