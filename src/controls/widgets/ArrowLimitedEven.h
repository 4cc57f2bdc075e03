#pragma once

#include "controls/widgets/UpDownArrows.h"

// The arrow stepper of a value that stays even: its numbers are set only
// through setters that turn an odd number into the next even one, and it
// steps like ArrowLimited. A value set by code is kept (made even), also
// outside the limits; a limit set by code brings the value inside them.
class ArrowLimitedEven : public UpDownArrows {
    Q_OBJECT
public:
    explicit ArrowLimitedEven(QWidget* parent = nullptr);

    // While true the arrows leave the value unchanged.
    bool isLockedDown = false;

    // Limits 2 and 500, steps 2, 6 and 10, then v made even.
    void initialValue(int v);
    // 7 gives 8, -3 gives -2; even numbers stay.
    int riOddChangeToHigherEven(int i) const;
    void setValue(int v);
    int getValue() const;
    void setJump(int v);
    void setShiftControlJump(int v);
    void setShiftJump(int v);
    void setMinAllow(int v);
    void setMaxAllow(int v);
    // The limits and steps as last set, for reading only.
    int getMinAllow() const { return minAllow; }
    int getMaxAllow() const { return maxAllow; }
    int getJump() const { return jump; }
    int getShiftJump() const { return shiftJump; }
    int getShiftControlJump() const { return shiftControlJump; }

signals:
    void click(ArrowLimitedEven* stepper);
    void preClick(ArrowLimitedEven* stepper);

protected:
    void Event_Down() override;
    void Event_Up() override;

private:
    void press(bool upward);

    int jump = 0;
    int maxAllow = 0;
    int minAllow = 0;
    int shiftControlJump = 0;
    int shiftJump = 0;
    int value = 0;
};
