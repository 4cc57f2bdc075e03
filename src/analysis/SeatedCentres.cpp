/*
 * Rotates the centre of gravity and the boat's bottom about the zero point, then finds the seat
 * between them.
 */
#include "analysis/SeatedCentres.h"

#include <cmath>

SeatedCentres SeatedCentres::at(int heelDegrees, double cgDistance, double draft, double seatHeight)
{
    const double a = heelDegrees * 0.017453293;
    SeatedCentres c;
    c.G = QPointF(-std::sin(a) * cgDistance, std::cos(a) * cgDistance);
    c.K = QPointF(std::sin(a) * draft, -std::cos(a) * draft);
    // The share of the way from G down to K: with 100 mm above, 100 mm below and a seat height of
    // 50 mm it is 0.75. G above K keeps the divisor positive.
    const double f = (cgDistance + draft - seatHeight) / (cgDistance + draft);
    c.S = c.G + (c.K - c.G) * f;
    return c;
}
