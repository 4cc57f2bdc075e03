#pragma once

#include "controls/widgets/WholeUnitField.h"

// A number field that holds a half width in millimetres and shows the full
// width in centimetres, in steps of 0.2 cm. Digits and "." can be typed; Tab
// and keypad Enter end the edit. When the focus leaves, an edited text keeps
// its first point and one character after it, is read, clamped and shown
// again, and TellWindowLostFocus is raised; the window commits with
// OK_Promulgate. An unedited text is not read back.
class EditField_PosIntDotHalf : public WholeUnitField {
    Q_OBJECT
public:
    explicit EditField_PosIntDotHalf(QWidget* parent = nullptr);

    // Half width in millimetres; -1 is the blank value (empty text).
    int& value = number;

    // Brings value inside [minAllow, maxAllow], the maximum first.
    void MaxMin() { clampToLimits(); }

protected:
    QString textForValue(int amount) const override;
    int valueFromText(const QString& text) const override;
    QString tidiedText(const QString& edited) const override;
};
