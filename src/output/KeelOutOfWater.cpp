/*
 * Works out the raised keel's width by linear interpolation and sorts half-widths into those on
 * its flat and those beyond it.
 */
#include "output/KeelOutOfWater.h"

double KeelOutOfWater::halfWidth(double keelEndHalf, double seamEndHalf, double seamEndHeight, double keelHeight)
{
    if (seamEndHeight == 0.0)
        return keelEndHalf;
    // With end half-widths 20 and 5, a seam at 300 and the keel at 100, this gives 20 - 15 / 3 =
    // 15.
    return keelEndHalf + (seamEndHalf - keelEndHalf) * (keelHeight / seamEndHeight);
}

bool KeelOutOfWater::isSectionFlatBeyond(double x, double y, double flatHalf, double keelHeight)
{
    return keelHeight > 0.0 && x > flatHalf && y == keelHeight;
}

bool KeelOutOfWater::isOnFlat(double x, double flatHalf, double keelHeight)
{
    return keelHeight > 0.0 && x <= flatHalf;
}
