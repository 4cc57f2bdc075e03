#include "geometry/TwkSmWthBez.h"

#include "app/App.h"
#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/WriteReadCore.h"

#include <exception>

void TwkSmWthBez::setNeedToRecalcCP(bool need)
{
    needToRecalcCP_TSW = need;
}

void TwkSmWthBez::calcAllControlPointsSmoothKnife()
{
    // The control points themselves come with the tweak-curve work; until
    // then they stay marked stale.
}

void TwkSmWthBez::setNearPointBoundaries()
{
    try {
        const Kayak* design = App::instance().Vorn.get();
        if (!design || !design->kayakCore)
            throw CheckedFailure("There is no open design");
        const int length = design->kayakCore->coreNow_Int.get2(WriteReadCore::iLength);
        npBowMaxX = 50;
        npBowMinX = 5;
        npSternMaxX = length - 5;
        npSternMinX = length - 50;
    } catch (const std::exception&) {
        FailureReporter::show(
            FailureReporter::classMethodText(QStringLiteral("TwkSmWthBez"), QStringLiteral("setNearPointBoundaries")));
    }
}
