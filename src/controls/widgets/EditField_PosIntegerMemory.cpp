#include "controls/widgets/EditField_PosIntegerMemory.h"

#include "controls/ArrowStep.h"
#include "controls/EntryText.h"
#include "controls/HeldEntry.h"

#include <optional>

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
    // An emptied text reads as 0 and is no value typed.
    const bool typedOne = !textShowsValue() && !text().trimmed().isEmpty();
    const int typed = reading();
    const double read = EntryText::leadingNumber(text());
    maxMin();
    value2Text();
    std::optional<HeldEntry> held;
    if (typedOne)
        held.emplace(EntryText::typedFigure(typed, read, typed), value, QString());
    emit TellWindowLostFocus();
}
