/*
 * Converts between QColor and double-precision HSV and holds the hue rules the painters share.
 */
#include "visual/Hsv.h"

#include <algorithm>

Hsv Hsv::of(const QColor& c)
{
    float h = 0, s = 0, v = 0;
    c.toHsv().getHsvF(&h, &s, &v);
    return {h < 0 ? 0.0 : double(h), double(s), double(v)};
}

QColor Hsv::colour(double h, double s, double v)
{
    // QColor::fromHsvF rejects values outside 0 to 1, which rounding in a blend can produce.
    auto unit = [](double x) { return float(std::clamp(x, 0.0, 1.0)); };
    return QColor::fromHsvF(unit(h), unit(s), unit(v)).toRgb();
}

void Hsv::separateEqualHues(Hsv& start, Hsv& stop)
{
    if (start.h != stop.h)
        return;
    start.h -= 0.01;
    if (start.h < 0.0) {
        start.h = 0.01;
        stop.h = 0.02;
    }
}

double Hsv::rainbowHue(double t)
{
    double hue = 0.94 * t + 0.205;
    if (hue > 1.0)
        hue -= 1.0;
    return hue;
}
