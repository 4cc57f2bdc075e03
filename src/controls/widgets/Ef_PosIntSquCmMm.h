#pragma once

#include "controls/widgets/WholeUnitField.h"

// A number field holding square millimetres and showing whole square
// centimetres. Only digits can be typed; Tab and keypad Enter end the edit.
// When the focus leaves, the field reads its text, clamps the value to its
// limits, shows it again and raises TellWindowLostFocus; its window compares
// Value with lastValue, applies a change and commits with OK_Promulgate.
class Ef_PosIntSquCmMm : public WholeUnitField {
    Q_OBJECT
public:
    explicit Ef_PosIntSquCmMm(QWidget* parent = nullptr);

    // Square millimetres; -1 is the blank value (empty text).
    int& Value = number;

    // Brings Value inside [minAllow, maxAllow], the maximum first.
    void MaxMin() { clampToLimits(); }
};
