#pragma once

#include "controls/widgets/LimitedArrowStepper.h"

// The common arrow stepper: a large step is taken only while the value after
// it stays inside the limit, else the next smaller one. Every press raises
// preClick first and click last, also when nothing changed (at a limit, or
// while locked). A value above the maximum (set by code, or left by
// setMaxAllowKeepingValue) stays until a Down press steps from it.
class ArrowLimited : public LimitedArrowStepper {
    Q_OBJECT
public:
    explicit ArrowLimited(QWidget* parent = nullptr);

    // Moves the maximum alone, for a cap that must not change the user's value.
    void setMaxAllowKeepingValue(int v);

    // While true the arrows leave the value unchanged.
    bool isLockedDown = false;

    // Limits 1 and 500, steps 1, 5 and 10, then the value v as given.
    void initialValue(int v);

signals:
    void click(ArrowLimited* stepper);
    void preClick(ArrowLimited* stepper);

protected:
    bool steps() const override { return !isLockedDown; }
    void announcePreClick() override;
    void announceClick() override;
};
