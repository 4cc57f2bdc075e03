/*
 * Runs the shared stepper in snapping mode, with 100 as the starting maximum, and announces
 * through its own signals.
 */
#include "controls/widgets/ArrowLimitedMod.h"

ArrowLimitedMod::ArrowLimitedMod(QWidget* parent)
    : LimitedArrowStepper(Stepping::Snap, parent)
{
}

void ArrowLimitedMod::InitialValue(int v)
{
    initialise(100, v);
}

void ArrowLimitedMod::announcePreClick()
{
    emit preClick(this);
}

void ArrowLimitedMod::announceClick()
{
    emit click(this);
}
