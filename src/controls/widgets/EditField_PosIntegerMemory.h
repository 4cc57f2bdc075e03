#pragma once

#include "controls/widgets/WholeNumberField.h"

// A plain integer field that remembers the value it replaces. Only digits can
// be typed; Tab and keypad Enter end the edit. When the focus leaves, maxMin
// reads an edited text, clamps it, shows it and raises TellWindowLostFocus; an
// emptied text shows the value again, as if the field was left without
// typing. assignValue and blankOut keep the value they replace in lastValue,
// as OK_Promulgate keeps the committed one.
class EditField_PosIntegerMemory : public WholeNumberField {
    Q_OBJECT
public:
    explicit EditField_PosIntegerMemory(QWidget* parent = nullptr);

    int lastValue = 0;

    // lastValue = value, value -1, empty text; no event.
    void blankOut();
    // Reads the text (an unedited text keeps the value), clamps it to
    // [minAllow, maxAllow], the maximum first, and stores it in value.
    void maxMin();
    // Sets v clamped to the limits, keeping the replaced value in lastValue.
    void assignValue(int v);
    // Commits: lastValue = value, then value2Text.
    void OK_Promulgate();

protected:
    void Event_LostFocus() override;
};
