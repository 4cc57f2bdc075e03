#pragma once

#include "controls/widgets/UpDownArrows.h"

// The arrow stepper whose steps snap to multiples of the step size: Up goes to
// the next multiple above, Down to the multiple below, and the result is
// clamped to the limits. Every press raises preClick first and click last.
class ArrowLimitedMod : public UpDownArrows {
    Q_OBJECT
public:
    explicit ArrowLimitedMod(QWidget* parent = nullptr);

    int jump = 0;
    int shiftControlJump = 0;
    int shiftJump = 0;

    int maxAllow() const { return maxAllow_; }
    int minAllow() const { return minAllow_; }
    int Value() const { return value_; }
    // Each brings the value inside the limits as they then stand.
    void setMaxAllow(int v);
    void setMinAllow(int v);
    void setValue(int v);

    // Limits 1 and 100, steps 1, 5 and 10, then the value v (clamped).
    void InitialValue(int v);

signals:
    void click(ArrowLimitedMod* stepper);
    void preClick(ArrowLimitedMod* stepper);

protected:
    void Event_Up() override;
    void Event_Down() override;

private:
    void press(bool upward);

    int maxAllow_ = 0;
    int minAllow_ = 0;
    int value_ = 0;
};
