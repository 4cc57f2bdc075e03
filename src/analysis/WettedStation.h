#pragma once

#include "core/WorldBox.h"

#include <QString>

// The station panel, section view and locator of the wetted-surface window:
// how a chosen position becomes a station, the panel's texts and the world
// boxes of the section and locator canvases. Stations are whole mm from the
// bow; no text divides by a zero half-circle girth.
class WettedStation {
public:
    using Box = WorldBox;

    // The slider's value on the 10 mm grid at or below it.
    static int snappedDown(int value);
    // The station of a press at world x (mm): to the nearest millimetre, then
    // the nearest 10 mm (halves upward), held within 0..length.
    static int picked(double worldX, int length);

    // The station in centimetres as plain number text (3200 gives "320",
    // 3215 "321.5").
    static QString stationText(int mm);
    // The girth as a percentage of its half circle's ("###,000.0%"); empty
    // when the half circle has no girth.
    static QString percentText(double girth, double halfCircleGirth);
    // The half circle's girth in centimetres ("###.0", no zero before the
    // point); empty when it has none.
    static QString halfCircleText(double halfCircleGirth);
    // A hull total (cm^2) in whole square centimetres, and its imperial twin
    // in square feet (empty when the imperial preference is 0).
    static QString totalText(double cm2);
    static QString totalImperialText(double cm2, int imperial);
    // True when a half circle this large gives a percentage.
    static bool hasHalfCircle(double halfCircleGirth);

    // The section canvas: the widest seam, the highest deck, and the deeper
    // of the deepest keel and the largest half circle, 1 mm to spare each.
    static Box sectionBox(int maxArea, int maxDraft, int seamMaxWidth, int highestDeck);
    // The locator: the hull with 10 mm to spare at each end, and the seam
    // width's half (plus 5 mm) above and below the centre line, in plan and
    // profile alike.
    static Box locatorBox(int length, int seamMaxWidth);
};
