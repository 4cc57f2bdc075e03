#pragma once

#include "controls/widgets/PositiveNumberField.h"

// A field holding one real number with at most afterDecimal decimals. Digits
// and "." can be typed; Tab and keypad Enter end the edit. When the focus
// leaves, an edited text keeps its first point and at most afterDecimal
// decimals (rounded), is read, clamped into the limits, the maximum first,
// and shown with afterDecimal decimals when it has a fraction and without a
// point when it is whole; then TellWindowLostFocus is raised. An unedited text
// keeps the value its window set; an empty one leaves the field empty with the
// value 0, that of a field not filled in.
class EditField_PosReal : public PositiveNumberField {
    Q_OBJECT
public:
    explicit EditField_PosReal(QWidget* parent = nullptr);

    double maxAllow = 0.0;
    double minAllow = 0.0;
    double value = 0.0;
    int afterDecimal = 0;

    // Clamps value; the text is left alone.
    void MaxMin();
    void Value2Text();
    // Cleans and rewrites the text; value is left alone.
    void OneOrNoDecimal();

protected:
    void Event_LostFocus() override;
    // Into a message box only, not the debug log.
    void reportLostFocusFailure() override;
};
