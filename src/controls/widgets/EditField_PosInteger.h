#pragma once

#include "controls/widgets/WholeNumberField.h"

// A field holding one whole number without units. Only digits can be typed;
// Tab and keypad Enter end the edit. When the focus leaves, MaxMin reads an
// edited text (text without a number reads as 0), clamps it into the limits,
// the maximum first, shows it, and the field raises TellWindowLostFocus. An
// unedited text, and an emptied one, keep the value its window set.
class EditField_PosInteger : public WholeNumberField {
    Q_OBJECT
public:
    explicit EditField_PosInteger(QWidget* parent = nullptr);

    void MaxMin();

protected:
    void Event_LostFocus() override;
};
