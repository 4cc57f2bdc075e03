#pragma once

#include "controls/widgets/WholeUnitField.h"

// A number field holding millimetres and showing whole centimetres. Only
// digits can be typed; Tab and keypad Enter end the edit. When the focus
// leaves, the field reads its text, clamps the value to its limits, shows it
// again and raises TellWindowLostFocus; its window compares Value with
// lastValue, applies a change and commits with OK_Promulgate.
class Ef_PosIntCmMm : public WholeUnitField {
    Q_OBJECT
public:
    explicit Ef_PosIntCmMm(QWidget* parent = nullptr);

    // Millimetres; -1 is the blank value (empty text).
    int& Value = number;
    // The outcome of the last clamp: 1 lowered to maxAllow, -1 raised to
    // minAllow, 0 left alone.
    int& maxMinChange = clampChange;

    // Brings Value inside [minAllow, maxAllow], the maximum first.
    void MaxMin() { clampToLimits(); }
};
