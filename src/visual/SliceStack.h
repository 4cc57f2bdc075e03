#pragma once

#include <QColor>
#include <QList>

class Kayak;
class PlaneSettings;
class SliceSections;
class cnIsotropic;

// The three slab stacks of the slice view: each clears its canvas, lays its
// overlay, draws one plane every step from the bottom of its range upwards
// and lays its overlay again on top. Outline points without a value are
// reported once per stack, after it.
class SliceStack {
public:
    SliceStack(Kayak& design, SliceSections& sections);

    // The plane values bottom, bottom + step, ... not beyond top; none for a
    // step below 1.
    static QList<int> planeValues(int bottom, int top, int step);

    // Colour ranges: the deck from the lowest seam to the highest deck, the
    // hull from the higher seam end above the water down to the greatest
    // draft, the side from the centreline to half the largest seam width.
    int deckBottom() const;
    int deckTop() const;
    int hullBottom() const;
    int hullTop() const;
    int sideTop() const;

    void DrawDeckSlabs(cnIsotropic& canvas, const PlaneSettings& settings, int step);
    void DrawHullSlabs(cnIsotropic& canvas, const PlaneSettings& settings, int step, bool water, const QColor& tint);
    void DrawSagittalSlabs(cnIsotropic& canvas, const PlaneSettings& settings, int step, bool water,
                           const QColor& tint);

    // The waterplane from Enter to Leave, filled in the tint by chords
    // between the 10 mm stations; the canvas colour ends black.
    void DrawHullWater(cnIsotropic& canvas, const QColor& tint);
    // At the first and last section, a disc of 4 mm on the centreline at the
    // seam height; at any other section its half outline.
    void DrawLocationX(cnIsotropic& canvas, int index);

private:
    void planOverlay(cnIsotropic& canvas);
    void profileOverlay(cnIsotropic& canvas);
    static void reportBroken(int broken, const char* stack);

    Kayak& design;
    SliceSections& sections;
};
