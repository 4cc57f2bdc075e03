// Stands in for a source of the program that overwrites a design's tweak
// curve (TWEAK_CURVE, the rocker's or the seam width's) whole with another,
// its points changed beside the door. It must not compile
// (tests/CMakeLists.txt).
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"

void overwrite(TWEAK_CURVE& designs, const TWEAK_CURVE& other)
{
    designs = other;
}
