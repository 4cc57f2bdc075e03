/*
 * Runs the shared stepper in room mode, with 500 as the starting maximum, and passes its
 * announcements on as signals carrying this stepper.
 */
#include "controls/widgets/ArrowLimited.h"

ArrowLimited::ArrowLimited(QWidget* parent)
    : LimitedArrowStepper(Stepping::Room, parent)
{
}

void ArrowLimited::setMaxAllowKeepingValue(int v)
{
    moveMaxAllowOnly(v);
}

void ArrowLimited::initialValue(int v)
{
    initialise(500, v);
}

void ArrowLimited::announcePreClick()
{
    emit preClick(this);
}

void ArrowLimited::announceClick()
{
    emit click(this);
}
