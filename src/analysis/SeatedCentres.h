#pragma once

#include <QPointF>

// The points of the centre-of-gravity picture for one heel: the centre of
// gravity G, the bottom of the boat K on the centreline and the seat S on the
// line from K to G, all turned with the boat about the design zero point.
// Millimetres; y up, a positive heel turns the deck toward negative x.
struct SeatedCentres {
    QPointF G;
    QPointF K;
    QPointF S;

    // cgDistance: the centre of gravity above the zero point; draft: the
    // bottom below it; seatHeight: the seat above the bottom. The centre of
    // gravity lies at least 1 mm above the bottom.
    static SeatedCentres at(int heelDegrees, double cgDistance, double draft, double seatHeight);
};
