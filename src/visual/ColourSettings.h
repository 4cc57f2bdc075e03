#pragma once

#include <QColor>

#include <array>

// What one colour set (the edge set or the fill set) of the 3-D view is
// painted from: its mode, its switches, the view-dependent state and the
// station range, read once per painting.
struct ColourSettings {
    enum class Set { Edge = 0, Fill = 1 };
    // The rows of the colour-mode pop-ups.
    enum Mode { Monochrome = 0, CustomColors = 1, Rainbow = 2, Gradient = 3, Grayscale = 4 };

    Set set = Set::Edge;
    int mode = Gradient;
    bool fog = false;
    bool fadeFarHalf = false;
    bool fadeDeck = false;
    bool fadeSide = false;
    bool fadeHull = false;
    // 1: the left half is turned away from the viewer, -1 the right, 0 none.
    int farLeft = 0;
    // 1 while the view looks from the bow half of the circle, else -1.
    int bowStern = 1;
    // Polar indices of the range's start and stop stations (stop <= start)
    // and of the last built station.
    int startStation = 0;
    int stopStation = 0;
    int lastStation = 0;
    // The single colour of "Monochrome".
    QColor mono;
    // "Custom Colors": port hull, side, deck, then starboard hull, side, deck.
    std::array<QColor, 6> custom;
    QColor gradientStart;
    QColor gradientStop;
};
