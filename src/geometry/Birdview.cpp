#include "geometry/Birdview.h"

#include "core/Kayak.h"
#include "core/UpToDateManager.h"

Birdview::Birdview(Kayak& owner)
    : smWthTwk(std::make_unique<TwkSmWthBez>())
    , owner(owner)
{
}

double Birdview::rSeamWidthHalfAtPoint(int)
{
    return 0.0;
}

double Birdview::rWatWthHalfAtPoint(int)
{
    return 0.0;
}

void Birdview::CalcWaterplane()
{
    owner.UM->CF_Up2D = true;
}

void Birdview::HalfAngleAutoCalc()
{
    owner.UM->halfAngEntryUp2D = true;
    owner.UM->halfAngExitUp2D = true;
}
