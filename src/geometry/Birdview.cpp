#include "geometry/Birdview.h"

#include "core/FailureReporter.h"
#include "core/Kayak.h"
#include "core/UpToDateManager.h"
#include "core/WriteReadCore.h"

#include <exception>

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

void Birdview::PreventSeamWaterOverlap()
{
    // The half-widths of the plan curves read 0 until the plan-view work, so
    // the waterline never lies outside the seam line yet.
    owner.UM->seamWaterOverlapUp2D = true;
}

void Birdview::seamProfileTransferToNowCore()
{
    // The tweak rules come with the tweak-curve work; until then the points
    // are committed as they are.
    try {
        const int count = smWthTwk->bezXY_SmWth.uBound() + 1;
        if (count <= 0)
            return;
        owner.kayakCore->coreNow_Int.set2(53, count);
    } catch (const std::exception&) {
        FailureReporter::log(
            FailureReporter::classMethodText(QStringLiteral("Birdview"), QStringLiteral("seamProfileTransferToNowCore")));
    }
}
