#pragma once

#include "visual/PlaneSettings.h"

// Plane settings that draw every slice plane in one grey, so a test reads
// the outlines and not their colours.
class GreyPlanes : public PlaneSettings {
public:
    int colourMode() const override { return 4; }
    QColor monoColour() const override { return {}; }
    QColor gradientStart() const override { return {}; }
    QColor gradientStop() const override { return {}; }
    QColor contourColour(int) const override { return {}; }
};
