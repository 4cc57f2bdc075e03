#pragma once

#include <QPointF>
#include <QVector>

class OutputSection;

// A section's deck or hull outline moved inward by a skin thickness: up to
// 101 points from the centreline (row 0) out along the outline to the seam
// (row 100), the surface that lies the thickness inside the design surface.
// A row where the outline has no value, at its sample or at either end of the
// chord that sets its direction, is left out. The grid files read heights off
// it at their grid half-breadths.
class SkinPolygon {
public:
    static QVector<QPointF> deck(const OutputSection& section, double skin);
    static QVector<QPointF> hull(const OutputSection& section, double skin);

    // The grid half-breadths 0, step, 2 step ... not beyond reach (mm); none
    // when reach is negative.
    static QVector<int> gridWidths(double reach, int step);
    // The heights at increasing grid half-breadths, each on the first
    // polygon segment, from the last one used on, whose far end reaches it;
    // linear between the segment's ends.
    static QVector<double> heightsAt(const QVector<QPointF>& polygon, const QVector<int>& widths);
};
