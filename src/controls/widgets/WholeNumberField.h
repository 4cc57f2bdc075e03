#pragma once

#include "controls/widgets/PositiveNumberField.h"

// What the whole-number fields share: the value within its limits, -1 as the
// blank value shown as empty text, and the reading of the text on a lost
// focus.
class WholeNumberField : public PositiveNumberField {
    Q_OBJECT
public:
    int maxAllow = 0;
    int minAllow = 0;
    // -1 is the blank value (empty text).
    int value = 0;

    // Empty text for -1, otherwise the number.
    void value2Text();
    // value -1 and empty text.
    void blankOut();
    bool typedValueDiffers() const override;

protected:
    explicit WholeNumberField(QWidget* parent);

    // An edited text read (text without a number reads as 0), or else the
    // value (a blank reads as 0), clamped into the limits, the maximum first.
    int clampedReading() const;
    // An emptied text is no number the user gave: the field shows its value
    // again, and the focus loss goes on as if the field was left without
    // typing. A blank field has no value to put back.
    void putBackWhenEmptied();
    // The reading before the clamp.
    int reading() const;
};
