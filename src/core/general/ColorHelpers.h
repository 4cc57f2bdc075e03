#pragma once

#include <QColor>

class Palette;

// Fading and enriching colours, the contour colour scale. The five colour
// functions keep the hue of their argument, change its saturation and value,
// and always give an opaque colour, whatever the alpha of the argument.
namespace GeneralMethods {

// Saturation S/4, value V + 3(1 - V)/4: a much paler colour.
QColor FadeColor(const QColor& c);
// Saturation S/2, value V + (1 - V)/2: a paler colour.
QColor FadeLessColor(const QColor& c);
// Saturation S + 3(1 - S)/4, value 3V/4: a much richer, darker colour.
QColor EnrichColor(const QColor& c);
// Saturation S + (1 - S)/4, value 4V/5: a richer, somewhat darker colour.
QColor EnrichLessColor(const QColor& c);
// Faded by percent: the saturation moves from S towards min(0.15, S) and the
// value from V towards 1 by the fraction percent/100. The percentage is not
// limited; components that leave 0..1 are clamped when the colour is made.
QColor FadePercentColor(const QColor& c, int percent);

// Sets the palette's contourColor to the contour colour of level 1 to 12
// (cs01 ... cs12), or to black for any other level. Throws CheckedFailure
// when there is no palette.
void colorContour(Palette* pal, int level);

}  // namespace GeneralMethods
