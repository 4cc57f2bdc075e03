#pragma once

#include <QColor>

// The named colours of the design's drawings.
class Palette {
public:
    Palette();

    void assignDefaultColors();

    // The contour scale, levels 1 to 12.
    QColor cs01, cs02, cs03, cs04, cs05, cs06, cs07, cs08, cs09, cs10, cs11, cs12;
    // The current contour colour; black until a contour level is chosen.
    QColor contourColor = QColor(0, 0, 0);
};
