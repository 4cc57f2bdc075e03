#pragma once

class ArrowLimited;
class Ef_PosIntCmMm;
class NoChangeSlider;
class QTimer;

// The opening of the station controls the design and tweak windows share:
// the slider in centimetres (quiet until its timer fires, or armed as it
// was when the design is shown again), the field and the
// arrows in millimetres, all kept 10 mm inside the hull.
class StationControls {
public:
    static void openSlider(NoChangeSlider& slider, QTimer& turnOn, int length, int station);
    // Raises a station below the field's least value to it.
    static void openField(Ef_PosIntCmMm& field, int length, int& station);
    static void openArrows(ArrowLimited& arrows, int length, int station);
};
