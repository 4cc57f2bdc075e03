#pragma once

#include <QColor>

// A colour as hue, saturation and value, each 0 .. 1 in double precision:
// the form in which the 3-D view's station painters and the slice planes'
// painter blend their colours.
struct Hsv {
    double h = 0.0, s = 0.0, v = 0.0;

    // A grey reports hue -1: it is read as 0.
    static Hsv of(const QColor& c);
    // The RGB colour of h, s and v, each clamped to 0 .. 1 first.
    static QColor colour(double h, double s, double v);
    // Equal start and stop hues are set 0.01 apart, so that a gradient
    // between them has a direction; at hue 0 the pair becomes 0.01, 0.02.
    static void separateEqualHues(Hsv& start, Hsv& stop);
    // The rainbow's hue at t: 0.94 t + 0.205, less 1 above 1.
    static double rainbowHue(double t);
};
