#pragma once

#include "controls/widgets/LimitedArrowStepper.h"

// The snapping arrow stepper without an initial-value method: its window sets
// the limits, the three steps and the value. It steps like ArrowLimitedMod.
class ArrowCustomLimited : public LimitedArrowStepper {
    Q_OBJECT
public:
    explicit ArrowCustomLimited(QWidget* parent = nullptr);

signals:
    void click(ArrowCustomLimited* stepper);
    void preClick(ArrowCustomLimited* stepper);

protected:
    void announcePreClick() override;
    void announceClick() override;
};
