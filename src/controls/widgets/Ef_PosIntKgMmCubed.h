#pragma once

#include "controls/widgets/WholeUnitField.h"

// A number field holding thousandths of a kilogram and showing whole
// kilograms. Only digits can be typed; Tab and keypad Enter end the edit. When
// the focus leaves, the field reads its text, clamps the value to its limits,
// shows it again and raises TellWindowLostFocus; its window compares value
// with lastValue (still the previous commit, so it can scale by the ratio of
// the two), applies a change and commits with OK_Promulgate.
class Ef_PosIntKgMmCubed : public WholeUnitField {
    Q_OBJECT
public:
    explicit Ef_PosIntKgMmCubed(QWidget* parent = nullptr);

    // Thousandths of a kilogram; -1 is the blank value (empty text).
    int& value = number;

    // Brings value inside [minAllow, maxAllow], the maximum first.
    void maxMin() { clampToLimits(); }
};
