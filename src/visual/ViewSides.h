#pragma once

#include <QColor>
#include <utility>

// Which half and which end of the hull face the viewer at a left/right view
// angle (whole degrees, -180 .. 180), for the colouring of the 3-D view.
namespace ViewSides {

// 1: the left half is turned away, -1: the right half, 0: the view looks
// straight along the hull (0, 180, -180).
int farLeft(int longitude);
// 1 while the angle lies within -90 .. 90, else -1.
int bowStern(int longitude);
// The seam-junction colours (left, right): with the far half faded, the half
// on the far side by the sign of the angle takes the faded colour.
std::pair<QColor, QColor> junctionColours(const QColor& junction, bool fadeFarHalf, int longitude);

}  // namespace ViewSides
