#pragma once

#include <QColor>

class CrossSection;
class cnIsotropic;

// Draws a station's cross section on an equal-scale canvas in one colour:
// the hull outline, the side outline of the design's side type and the deck
// outline of its deck type, each with its mirror image.
class StationSection {
public:
    static void draw(cnIsotropic& canvas, const CrossSection& section, int sideType, int deckType,
                     const QColor& colour);
};
