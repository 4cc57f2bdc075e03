#pragma once

#include <QColor>

class PlaneSettings;

// The colour of a slice plane from where its value lies in its canvas's
// colour range, by the canvas's colour mode.
namespace PlaneColour {

// Hue 0.94 t + 0.205 (less 1 above 1), full saturation and value.
QColor CalcRainbowColor(double t);
// Start colour at t = 0 to stop colour at t = 1: saturation and value
// linearly, hue the shorter way round (equal hues are first set 0.01 apart).
QColor CalcGradientColor(double t, const QColor& start, const QColor& stop);
// The grey 255 - 235 t, truncated: white at 0, RGB 20, 20, 20 at 1.
QColor CalcGrayscaleColor(double t);
// Where v lies in bottom .. top, clamped to 0 .. 1; an empty range gives 0.
double fraction(double v, int bottom, int top);
// The contour band of v: ceiling(12 (v - bottom) / (top - bottom) - 0.01);
// 1 .. 12 inside the range. An empty range gives 0.
int contourNumber(double v, int bottom, int top);
// The plane colour; false for a mode outside the five (the canvas keeps its
// colour).
bool planeColour(const PlaneSettings& settings, double v, int bottom, int top, QColor& colour);

}  // namespace PlaneColour
