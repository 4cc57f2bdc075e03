#include "geometry/TwkRckBez.h"

#include "app/App.h"
#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/WriteReadCore.h"

#include <algorithm>
#include <exception>

void TwkRckBez::setNeedToRecalcCP(bool need)
{
    needToRecalcCP = need;
}

void TwkRckBez::calcAllControlPointsSmooth()
{
    // The control points themselves come with the tweak-curve work; until
    // then they stay marked stale.
}

void TwkRckBez::setNearPointBoundaries()
{
    try {
        const Kayak* design = App::instance().Vorn.get();
        if (!design || !design->kayakCore)
            throw CheckedFailure("There is no open design");
        const Str1Int1Array& store = design->kayakCore->coreNow_Int;
        const int length = store.get2(WriteReadCore::iLength);
        const int enter = store.get2(WriteReadCore::iEnter);
        const int leave = store.get2(WriteReadCore::iLeave);
        npBowMinX = 5;
        npBowMaxX = std::min(50, enter - 5);
        npBowMinY = 1;
        npBowMaxY = store.get2(22) - 10;
        npSternMinX = std::max(length - 50, leave + 5);
        npSternMaxX = length - 5;
        npSternMinY = 1;
        npSternMaxY = store.get2(25) - 10;
    } catch (const std::exception&) {
        FailureReporter::report(
            FailureReporter::classMethodText(QStringLiteral("TwkRckBez"), QStringLiteral("setNearPointBoundaries")));
    }
}
