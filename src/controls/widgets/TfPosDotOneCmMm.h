#pragma once

#include "controls/widgets/DecimalCmField.h"

// A length field holding millimetres and showing centimetres with one
// decimal; the window reads and sets its value and limits directly.
class TfPosDotOneCmMm : public DecimalCmField {
    Q_OBJECT
public:
    explicit TfPosDotOneCmMm(QWidget* parent = nullptr);

    using DecimalCmField::lastValue;
    using DecimalCmField::maxAllow;
    using DecimalCmField::minAllow;
    using DecimalCmField::value;

    // Commits: lastValue = value, then value2Text.
    void OK_Promulgate();

protected:
    void reportLostFocusFailure() override;
};
