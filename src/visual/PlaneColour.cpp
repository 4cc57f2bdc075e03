#include "visual/PlaneColour.h"

#include "visual/PlaneSettings.h"

#include <algorithm>
#include <cmath>

namespace PlaneColour {

namespace {

struct Hsv {
    double h = 0.0, s = 0.0, v = 0.0;
};

// A grey reports hue -1: it is read as 0.
Hsv hsvOf(const QColor& c)
{
    float h = 0, s = 0, v = 0;
    c.toHsv().getHsvF(&h, &s, &v);
    return {h < 0 ? 0.0 : double(h), double(s), double(v)};
}

QColor fromHsv(double h, double s, double v)
{
    auto unit = [](double x) { return float(std::clamp(x, 0.0, 1.0)); };
    return QColor::fromHsvF(unit(h), unit(s), unit(v)).toRgb();
}

}  // namespace

QColor CalcRainbowColor(double t)
{
    double hue = 0.94 * t + 0.205;
    if (hue > 1.0)
        hue -= 1.0;
    return fromHsv(hue, 1.0, 1.0);
}

QColor CalcGradientColor(double t, const QColor& start, const QColor& stop)
{
    Hsv a = hsvOf(start);
    Hsv e = hsvOf(stop);
    if (a.h == e.h) {
        a.h -= 0.01;
        if (a.h < 0.0) {
            a.h = 0.01;
            e.h = 0.02;
        }
    }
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
    return fromHsv(h, a.s + t * (e.s - a.s), a.v + t * (e.v - a.v));
}

QColor CalcGrayscaleColor(double t)
{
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
        return false;
    }
}

}  // namespace PlaneColour
