#pragma once

#include <QColor>

// Where the 3-D colour painters store a station's colours: polar index,
// colour, part (0 hull, 1 side, 2 deck), side (0 left/port, 1 right/
// starboard) and set (0 edge, 1 fill).
class StationColourSink {
public:
    virtual ~StationColourSink() = default;
    virtual void ColorHSD_LR_EF(int k, const QColor& colour, int part, int side, int edgeOrFill) = 0;
};
