/*
 * Tracks which derived results of a design are stale and starts their recomputation through the
 * parts of the owning Kayak. ItemChanged clears flags, UpdateIfNecessary recomputes one result on
 * demand, and UpdateEverything rebuilds the lot.
 */
#include "core/UpToDateManager.h"

#include "core/FailureReporter.h"
#include "core/Kayak.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"

#include <exception>

UpToDateManager::UpToDateManager(Kayak& owner)
    : owner(owner)
{
}

void UpToDateManager::ItemChanged(const QString& key)
{
    if (key.compare(QStringLiteral("iMaxWL_Wth"), Qt::CaseInsensitive) == 0) {
        allXS_Up2D = false;
        CF_Up2D = false;
        halfAngEntryUp2D = false;
        halfAngExitUp2D = false;
        seamWaterOverlapUp2D = false;
    }
    // Runs for any key, known or not. The stored totals are zeroed along with the flag, so a stale
    // volume cannot be read as a current one.
    if (totalVolumeUp2D) {
        totalVolumeUp2D = false;
        owner.PolyVorn->totalDisplacementKG = 0.0;
        owner.PolyVorn->TotalVolumeCM3 = 0;
    }
}

void UpToDateManager::UpdateIfNecessary(const QString& key)
{
    if (key.compare(QStringLiteral("deck"), Qt::CaseInsensitive) == 0) {
        // The flag is not set here, unlike allXS below; that is left to the computation.
        if (!highestDeckUp2D)
            owner.SV->HighestDeckDetermine();
    } else if (key.compare(QStringLiteral("allXS"), Qt::CaseInsensitive) == 0) {
        if (!allXS_Up2D) {
            owner.XG->UpdateAllXS();
            // Set after the call, so an exception leaves the flag false and the next request tries
            // again.
            allXS_Up2D = true;
        }
    }
}

void UpToDateManager::UpdateEverything()
{
    try {
        CB_Up2D = false;
        CF_Up2D = false;
        dimXG_Up2D = false;
        allXS_Up2D = false;
        CLA_Up2D = false;
        halfAngEntryUp2D = false;
        halfAngExitUp2D = false;
        seamWaterOverlapUp2D = false;
        highestDeckUp2D = false;
        specificXS_Up2D = false;
        totalVolumeUp2D = false;

        owner.XG->myRedim();
        owner.XG->UpdateAllXS();
        owner.CA->CalcDispPrisCOB();
        owner.SV->CalcLateralPlane();
        owner.BV->CalcWaterplane();
        owner.BV->HalfAngleAutoCalc();
        owner.SV->HighestDeckDetermine();
    } catch (const std::exception&) {
        FailureReporter::show(FailureReporter::exceptionText(QStringLiteral("UpToDateManager"),
                                                             QStringLiteral("UpdateEverything")));
    }
}
