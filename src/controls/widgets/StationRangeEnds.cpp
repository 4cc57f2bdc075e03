/*
 * Restores the order of start and stop after one of them changes. A method first moves the other
 * end if needed, writing its value, arrows and text together, then syncs the edited end's own
 * arrows or field.
 */
#include "controls/widgets/StationRangeEnds.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/EditField_PosInteger.h"

StationRangeEnds::StationRangeEnds(EditField_PosInteger& efStart, ArrowLimited& laStart, EditField_PosInteger& efStop,
                                   ArrowLimited& laStop)
    : efStart(efStart), laStart(laStart), efStop(efStop), laStop(laStop)
{
}

void StationRangeEnds::startTyped() const
{
    if (efStop.value < efStart.value) {
        efStop.value = efStart.value;
        laStop.setValue(efStop.value);
        efStop.value2Text();
    }
    laStart.setValue(efStart.value);
}

void StationRangeEnds::stopTyped() const
{
    if (efStop.value < efStart.value) {
        // With start 9, typing stop 5 gives start 4; stepping to 5 gives start 5.
        efStart.value = efStop.value - 1;
        laStart.setValue(efStart.value);
        efStart.value2Text();
    }
    laStop.setValue(efStop.value);
}

void StationRangeEnds::stopStepped() const
{
    // The arrows already hold the new stop; efStop.value is still the old one.
    if (laStop.value() < efStart.value) {
        efStart.value = laStop.value();
        laStart.setValue(efStart.value);
        efStart.value2Text();
    }
    efStop.value = laStop.value();
    efStop.value2Text();
}
