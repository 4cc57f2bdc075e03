#pragma once

#include "controls/cnIsotropic.h"

#include <QColor>

#include <algorithm>

// Pixels of the colour in the canvas's column, or the column beside it, the
// most of the three: a vertical line lies on the floor of its station's
// column.
inline int columnPixels(const cnIsotropic& canvas, int column, const QColor& colour)
{
    int most = 0;
    for (int c = column - 1; c <= column + 1; ++c) {
        int count = 0;
        for (int y = 0; y < canvas.height(); ++y)
            count += canvas.pixel(c, y) == colour;
        most = std::max(most, count);
    }
    return most;
}
