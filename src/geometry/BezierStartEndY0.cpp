#include "geometry/BezierStartEndY0.h"

int BezierStartEndY0::GetNumBez() const
{
    return numBez;
}
