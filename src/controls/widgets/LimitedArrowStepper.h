#pragma once

#include "controls/ArrowStep.h"
#include "controls/widgets/UpDownArrows.h"

// What the limited arrow steppers share: an integer value within inclusive
// limits, the three steps (plain, Shift, Shift with Control), and a press that
// announces itself before and after the step, also when nothing changed. A
// value set by code is kept as given, also outside the limits, so a stored
// figure above the arrows' range is shown and stepped from as it is; a limit
// set by code brings the value inside the limits. Each stepper chooses how a
// press moves the value and gives its own typed signals.
class LimitedArrowStepper : public UpDownArrows {
    Q_OBJECT
public:
    int maxAllow() const { return maxAllow_; }
    int minAllow() const { return minAllow_; }
    int value() const { return value_; }
    // Each brings the value inside the limits as they then stand.
    void setMaxAllow(int v);
    void setMinAllow(int v);
    // Keeps v as it is.
    void setValue(int v);

    int jump = 0;
    int shiftJump = 0;
    int shiftControlJump = 0;

protected:
    // Room: a large step only while it stays inside the limit; Snap: to the
    // next multiple of the step.
    enum class Stepping { Room, Snap };

    LimitedArrowStepper(Stepping stepping, QWidget* parent);

    // Limits 1 and maxAllowed, steps 1, 5 and 10, then the value v as given.
    void initialise(int maxAllowed, int v);
    // Moves the maximum alone, leaving the value where it stands.
    void moveMaxAllowOnly(int v) { maxAllow_ = v; }

    // False leaves the value unchanged by a press; the signals still come.
    virtual bool steps() const { return true; }
    virtual void announcePreClick() = 0;
    virtual void announceClick() = 0;

    void Event_Down() override;
    void Event_Up() override;

private:
    void press(bool upward);

    Stepping stepping_;
    int maxAllow_ = 0;
    int minAllow_ = 0;
    int value_ = 0;
};
