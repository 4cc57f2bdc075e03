/*
 * Runs the shared stepper in snapping mode and passes its two announcements on as signals carrying
 * this stepper.
 */
#include "controls/widgets/ArrowCustomLimited.h"

ArrowCustomLimited::ArrowCustomLimited(QWidget* parent)
    : LimitedArrowStepper(Stepping::Snap, parent)
{
}

void ArrowCustomLimited::announcePreClick()
{
    emit preClick(this);
}

void ArrowCustomLimited::announceClick()
{
    emit click(this);
}
