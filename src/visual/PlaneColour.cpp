/*
 * Turns a value v between bottom and top into a colour. planeColour picks the colouring by mode:
 * the mono colour ignores v, the contours use a numbered band, and the other three blend along the
 * clamped fraction.
 */
#include "visual/PlaneColour.h"

#include "visual/Hsv.h"
#include "visual/PlaneSettings.h"

#include <algorithm>
#include <cmath>

namespace PlaneColour {

QColor CalcRainbowColor(double t)
{
    return Hsv::colour(Hsv::rainbowHue(t), 1.0, 1.0);
}

QColor CalcGradientColor(double t, const QColor& start, const QColor& stop)
{
    Hsv a = Hsv::of(start);
    Hsv e = Hsv::of(stop);
    Hsv::separateEqualHues(a, e);
    // The shorter way round the hue circle: 0.1 to 0.9 gives 0.8, which becomes -0.2.
    double step = e.h - a.h;
    if (step > 0.5)
        step -= 1.0;
    else if (step < -0.5)
        step += 1.0;
    double h = a.h + t * step;
    if (h > 1.0)
        h -= 1.0;
    if (h < 0.0)
        h += 1.0;
    return Hsv::colour(h, a.s + t * (e.s - a.s), a.v + t * (e.v - a.v));
}

QColor CalcGrayscaleColor(double t)
{
    // Runs from white at t 0 to a dark grey of 20 at t 1.
    const int g = static_cast<int>(255.0 - 235.0 * std::clamp(t, 0.0, 1.0));
    return QColor(g, g, g);
}

double fraction(double v, int bottom, int top)
{
    if (top == bottom)
        return 0.0;
    return std::clamp((v - bottom) / (top - bottom), 0.0, 1.0);
}

int contourNumber(double v, int bottom, int top)
{
    if (top == bottom)
        return 0;
    // The 0.01 keeps a value on a band's upper limit in that band: for 0 to 120, v 10 gives 1 and
    // v 11 gives 2.
    return static_cast<int>(std::ceil(((v - bottom) * 12.0) / (top - bottom) - 0.01));
}

bool planeColour(const PlaneSettings& settings, double v, int bottom, int top, QColor& colour)
{
    const double t = fraction(v, bottom, top);
    switch (settings.colourMode()) {
    case 0:
        colour = settings.monoColour();
        return true;
    case 1: {
        colour = settings.contourColour(contourNumber(v, bottom, top));
        return true;
    }
    case 2:
        colour = CalcRainbowColor(t);
        return true;
    case 3:
        colour = CalcGradientColor(t, settings.gradientStart(), settings.gradientStop());
        return true;
    case 4:
        colour = CalcGrayscaleColor(t);
        return true;
    default:
        // colour is left as it was.
        return false;
    }
}

}  // namespace PlaneColour
