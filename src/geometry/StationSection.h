#pragma once

#include <QColor>

class CrossSection;
class cnIsotropic;

// Draws a station's cross section on an equal-scale canvas in one colour:
// the hull outline, the side outline of the design's side type and the deck
// outline of its deck type, each with its mirror image. Every window that
// shows a section builds its side and deck here, so side type 4 (the old code
// of the Bezier side) and every other family draw alike everywhere.
class StationSection {
public:
    static void draw(cnIsotropic& canvas, const CrossSection& section, int sideType, int deckType,
                     const QColor& colour);
    // Put the outline of the side or deck family into the canvas's point
    // buffer. A family this program does not know empties the buffer and
    // answers false, so nothing stale is drawn in its place.
    static bool buildSide(cnIsotropic& canvas, const CrossSection& section, int sideType);
    static bool buildDeck(cnIsotropic& canvas, const CrossSection& section, int deckType);
};
