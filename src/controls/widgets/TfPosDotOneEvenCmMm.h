#pragma once

#include "controls/widgets/DecimalCmField.h"

// The one-decimal centimetre field for a value that stays an even number of
// millimetres: value, minAllow and maxAllow are set only through setters
// that turn an odd number into the next even one, and a typed odd millimetre
// goes up by one. The window opens it with setMaxAllow, setMinAllow, setValue
// and ok_Promulgate and reads getValue and getLastValue.
class TfPosDotOneEvenCmMm : public DecimalCmField {
    Q_OBJECT
public:
    explicit TfPosDotOneEvenCmMm(QWidget* parent = nullptr);

    // Commits: lastValue = value, then value2Text.
    void ok_Promulgate();
    // 7 gives 8, -1 gives 0, -3 gives -2; even numbers stay.
    int riOddChangeToHigherEven(int i) const;
    void setMaxAllow(int v);
    void setMinAllow(int v);
    // -1 blanks; any other value is made even. No clamp and no display until
    // ok_Promulgate.
    void setValue(int v);
    int getValue() const;
    int getLastValue() const;

protected:
    int typedValue(int mm) const override;
    void reportLostFocusFailure() override;
};
