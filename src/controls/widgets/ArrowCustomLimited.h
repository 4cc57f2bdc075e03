#pragma once

#include "controls/widgets/UpDownArrows.h"

// The snapping arrow stepper without an initial-value method: its window sets
// the limits, the three steps and the value. It steps like ArrowLimitedMod.
class ArrowCustomLimited : public UpDownArrows {
    Q_OBJECT
public:
    explicit ArrowCustomLimited(QWidget* parent = nullptr);

    int jump = 0;
    int shiftControlJump = 0;
    int shiftJump = 0;

    int maxAllow() const { return maxAllow_; }
    int minAllow() const { return minAllow_; }
    int value() const { return value_; }
    // Each brings the value inside the limits as they then stand.
    void setMaxAllow(int v);
    void setMinAllow(int v);
    void setValue(int v);

signals:
    void click(ArrowCustomLimited* stepper);
    void preClick(ArrowCustomLimited* stepper);

protected:
    void Event_Up() override;
    void Event_Down() override;

private:
    void press(bool upward);

    int maxAllow_ = 0;
    int minAllow_ = 0;
    int value_ = 0;
};
