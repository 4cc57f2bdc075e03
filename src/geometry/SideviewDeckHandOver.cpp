#include "geometry/Sideview.h"

#include "core/CheckedFailure.h"
#include "core/FailureReporter.h"
#include "core/NowCopy.h"
#include "geometry/Birdview.h"
#include "geometry/DesignParts.h"
#include "geometry/UpToDateManager.h"

#include <exception>

bool Sideview::RepairDeckLine()
{
    deckBL->RuleNoHangingOffStern();
    deckBL->RuleUncrowd(1);
    return EnforceReasonableDeckLine();
}

bool Sideview::DeckHandOver(const DesignWrite& write)
{
    try {
        if (!deckBL || !owner.nowCopy() || !owner.BV || !owner.UM)
            throw CheckedFailure("The design is not complete");
        RepairDeckLine();
        owner.storeProfileDeck(write);
        // The deck the design keeps is the deck it opens with again: reading
        // applies its rules once more, so nothing the repair leaves can make
        // it add or move a point after a save.
        BezDeckUpdate(write);
        owner.storeProfileDeck(write);
        owner.LocationConsistent(write);
        // The consistency rule may rebuild the deck line from the design's
        // deck points, repairing them: their count follows once more.
        owner.storeProfileDeck(write);
        owner.BV->PreventSeamWaterOverlap(write);
        owner.UM->totalVolumeUp2D = false;
        owner.UM->UpdateIfNecessary(QStringLiteral("deck"));
        return true;
    } catch (const std::exception&) {
        FailureReporter::show(QStringLiteral("Exception: winSideview deckProfileTransferToNowCoreDeck"));
        return false;
    }
}
