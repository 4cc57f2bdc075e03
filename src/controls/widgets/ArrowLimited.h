#pragma once

#include "controls/widgets/UpDownArrows.h"

// The common arrow stepper: an integer value moved up or down by one of three
// steps (plain, Shift, Shift with Control) within inclusive limits. Every press
// raises preClick first and click last, also when nothing changed (at a limit,
// or while locked). A step that would overshoot stops at the limit, and a
// value set by code is clamped; only setMaxAllowKeepingValue leaves a value
// above the maximum, until the next press brings it within.
class ArrowLimited : public UpDownArrows {
    Q_OBJECT
public:
    explicit ArrowLimited(QWidget* parent = nullptr);

    int maxAllow() const { return maxAllow_; }
    int minAllow() const { return minAllow_; }
    int value() const { return value_; }
    // Each brings the value inside the limits as they then stand.
    void setMaxAllow(int v);
    void setMinAllow(int v);
    void setValue(int v);
    // Moves the maximum alone, for a cap that must not change the user's value.
    void setMaxAllowKeepingValue(int v);

    int jump = 0;
    int shiftJump = 0;
    int shiftControlJump = 0;
    // While true the arrows leave the value unchanged.
    bool isLockedDown = false;

    // Limits 1 and 500, steps 1, 5 and 10, then the value v (clamped).
    void initialValue(int v);

signals:
    void click(ArrowLimited* stepper);
    void preClick(ArrowLimited* stepper);

protected:
    void Event_Down() override;
    void Event_Up() override;

private:
    void press(bool upward);

    int maxAllow_ = 0;
    int minAllow_ = 0;
    int value_ = 0;
};
