/*
 * Makes paler or richer colours by taking a colour apart into hue, saturation and value, shifting
 * the last two by fractions, and building an opaque RGB colour from the result. colorContour
 * stands apart: it copies one of the palette's scale colours into contourColor.
 */
#include "core/general/ColorHelpers.h"

#include "core/CheckedFailure.h"
#include "core/Palette.h"

#include <algorithm>

namespace GeneralMethods {

namespace {

struct Hsv {
    double h = 0;
    double s = 0;
    double v = 0;
};

Hsv hsvOf(const QColor& c)
{
    float h = 0;
    float s = 0;
    float v = 0;
    c.toHsv().getHsvF(&h, &s, &v);
    // Qt reports the hue of a grey as -1; a grey has no hue, so any will do.
    Hsv out;
    out.h = h < 0 ? 0.0 : double(h);
    out.s = s;
    out.v = v;
    return out;
}

double clamped(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

// Every colour made here is opaque. Qt refuses components outside 0..1, which
// only a percentage outside 0..100 can produce.
QColor opaqueFromHsv(double h, double s, double v)
{
    return QColor::fromHsvF(float(clamped(h)), float(clamped(s)), float(clamped(v)), 1.0f).toRgb();
}

}  // namespace

QColor FadeColor(const QColor& c)
{
    const Hsv x = hsvOf(c);
    // Saturation 0.8 and value 0.6 become 0.2 and 0.6 + 0.4 * 3/4 = 0.9.
    return opaqueFromHsv(x.h, x.s / 4, x.v + ((1 - x.v) * 3) / 4);
}

QColor FadeLessColor(const QColor& c)
{
    const Hsv x = hsvOf(c);
    return opaqueFromHsv(x.h, x.s / 2, x.v + (1 - x.v) / 2);
}

QColor EnrichColor(const QColor& c)
{
    const Hsv x = hsvOf(c);
    // Saturation 0.2 and value 0.8 become 0.2 + 0.8 * 3/4 = 0.8 and 0.6.
    return opaqueFromHsv(x.h, x.s + ((1 - x.s) * 3) / 4, (x.v * 3) / 4);
}

QColor EnrichLessColor(const QColor& c)
{
    const Hsv x = hsvOf(c);
    return opaqueFromHsv(x.h, x.s + (1 - x.s) / 4, (x.v * 4) / 5);
}

QColor FadePercentColor(const QColor& c, int percent)
{
    const Hsv x = hsvOf(c);
    const double d = percent / 100.0;
    // Taking the smaller of the two keeps a nearly grey colour from gaining saturation as it
    // fades. At 50 percent, saturation 0.75 and value 0.4 become 0.45 and 0.7.
    const double m = std::min(0.15, x.s);
    return opaqueFromHsv(x.h, x.s - (x.s - m) * d, x.v + (1 - x.v) * d);
}

void colorContour(Palette* pal, int level)
{
    if (!pal)
        throw CheckedFailure("The design has no palette");

    // Takes addresses inside the palette, so the null check has to come first.
    const QColor* scale[] = {&pal->cs01, &pal->cs02, &pal->cs03, &pal->cs04, &pal->cs05, &pal->cs06,
                             &pal->cs07, &pal->cs08, &pal->cs09, &pal->cs10, &pal->cs11, &pal->cs12};
    if (level >= 1 && level <= 12)
        pal->contourColor = *scale[level - 1];
    else
        pal->contourColor = QColor(0, 0, 0);
}

}  // namespace GeneralMethods
