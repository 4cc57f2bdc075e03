#pragma once

#include <QColor>

// What a slice plane painter reads of its canvas's colour controls: the
// colour mode (0 "Monochrome", 1 "Contour", 2 "Rainbow", 3 "Gradient",
// 4 "Grayscale"), the single and gradient swatches and the twelve contour
// colours.
class PlaneSettings {
public:
    virtual ~PlaneSettings() = default;
    virtual int colourMode() const = 0;
    virtual QColor monoColour() const = 0;
    virtual QColor gradientStart() const = 0;
    virtual QColor gradientStop() const = 0;
    // The colour of contour band k: band 1 .. 12 its colour, any other
    // black.
    virtual QColor contourColour(int k) const = 0;
};
