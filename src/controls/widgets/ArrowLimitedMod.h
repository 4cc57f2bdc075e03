#pragma once

#include "controls/widgets/LimitedArrowStepper.h"

// The arrow stepper whose steps snap to multiples of the step size: Up goes to
// the next multiple above, Down to the multiple below, and the result is
// clamped to the limits. Every press raises preClick first and click last.
class ArrowLimitedMod : public LimitedArrowStepper {
    Q_OBJECT
public:
    explicit ArrowLimitedMod(QWidget* parent = nullptr);

    int Value() const { return value(); }

    // Limits 1 and 100, steps 1, 5 and 10, then the value v (clamped).
    void InitialValue(int v);

signals:
    void click(ArrowLimitedMod* stepper);
    void preClick(ArrowLimitedMod* stepper);

protected:
    void announcePreClick() override;
    void announceClick() override;
};
