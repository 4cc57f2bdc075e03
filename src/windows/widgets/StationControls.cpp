#include "windows/widgets/StationControls.h"

#include "controls/widgets/ArrowLimited.h"
#include "controls/widgets/Ef_PosIntCmMm.h"
#include "controls/widgets/NoChangeSlider.h"

#include <QTimer>

void StationControls::openSlider(NoChangeSlider& slider, QTimer& turnOn, int length, int station)
{
    // A slider already armed (the design shown again) stays armed; a new
    // one is armed by the timer once the opening's own changes are past.
    const bool armed = slider.respondToChange;
    slider.respondToChange = false;
    slider.setMinimum(1);
    slider.setMaximum(static_cast<int>(length * 0.1 - 1));
    slider.setValue(station / 10);
    slider.respondToChange = armed;
    if (!armed)
        turnOn.start();
}

void StationControls::openField(Ef_PosIntCmMm& field, int length, int& station)
{
    field.maxAllow = length - 10;
    field.minAllow = 10;
    if (station < field.minAllow)
        station = field.minAllow;
    field.Value = station;
    field.OK_Promulgate();
}

void StationControls::openArrows(ArrowLimited& arrows, int length, int station)
{
    arrows.setMaxAllow(length - 10);
    arrows.setMinAllow(10);
    arrows.jump = 10;
    arrows.shiftJump = 100;
    arrows.shiftControlJump = 200;
    arrows.setValue(station);
}
