#include "output/KeelOutOfWater.h"

double KeelOutOfWater::halfWidth(double keelEndHalf, double seamEndHalf, double seamEndHeight, double keelHeight)
{
    if (seamEndHeight == 0.0)
        return keelEndHalf;
    return keelEndHalf + (seamEndHalf - keelEndHalf) * (keelHeight / seamEndHeight);
}
