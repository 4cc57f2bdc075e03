#pragma once

#include "controls/cnIsotropic.h"
#include "geometry/CrossSection.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <cmath>

// The heights between the waterline and the seam, every 10 mm and clear of
// both ends (where the hull and deck outlines meet the side), at which the
// canvas shows no pixel of the colour within one pixel of the side's point
// x = rChosenSideHullX_Y(y), on either half of the section. Each miss reads
// "height:half".
inline QStringList sideHeightsMissed(const cnIsotropic& canvas, const CrossSection& section, const QColor& colour)
{
    const auto near = [&](double x, double y) {
        const int column = static_cast<int>(std::lround(x * canvas.xToPixel)) + canvas.xZeroPix;
        const int row = static_cast<int>(std::lround(y * canvas.yToPixel)) + canvas.yZeroPix;
        for (int c = column - 1; c <= column + 1; ++c)
            for (int r = row - 1; r <= row + 1; ++r)
                if (canvas.pixel(c, r) == colour)
                    return true;
        return false;
    };
    QStringList missed;
    for (int y = 20; y <= section.rSeamHt - 20; y += 10) {
        const double x = section.rChosenSideHullX_Y(y);
        if (!near(x, y))
            missed << QStringLiteral("%1:right").arg(y);
        if (!near(-x, y))
            missed << QStringLiteral("%1:left").arg(y);
    }
    return missed;
}
