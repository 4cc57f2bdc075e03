#include "design/LengthChange.h"

#include "core/DesignStoreIndex.h"
#include "geometry/Birdview.h"
#include "geometry/DesignParts.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include <QString>

LengthChange::LengthChange(DesignParts& design)
    : design(design)
{
}

namespace {

// Points a tweak sets from the bow to the stern of a hull of another length.
bool setForAnotherLength(const Int2Array& points, int length)
{
    return points.uBound() >= 0 && points.get1(points.uBound()) != length;
}

}  // namespace

void LengthChange::store(const DesignWrite& write, int length)
{
    design.nowCopy()->nowInts(write).set2(DesignStore::iLength, length);
    design.redundantUpdate();
    design.UM->ItemChanged(QStringLiteral("iLen"));
    dropTweaksSwitchedOff(write, length);
}

void LengthChange::dropTweaksSwitchedOff(const DesignWrite& write, int length)
{
    // A tweak switched off does not hold the length: a reader would leave out
    // its points once they no longer reach the stern, so they go with the
    // change, and the tweak's window proposes new ones when it opens.
    if (design.storedNow(DesignStore::iTwkRockInUse) == 0
        && setForAnotherLength(design.SV->rockerTwk->rockPoints(), length)) {
        design.SV->rockerTwk->clearPoints(write);
        design.UM->ItemChanged(QStringLiteral("twkRock"));
    }
    if (design.storedNow(DesignStore::iTwkSmWthInUse) == 0
        && setForAnotherLength(design.BV->smWthTwk->seamWidthPoints(), length)) {
        design.BV->smWthTwk->clearPoints(write);
        design.UM->ItemChanged(QStringLiteral("twkSmWth"));
    }
}

void LengthChange::moveDeckStern(const DesignWrite& write)
{
    design.SV->DeckProfileDealWithLengthChange(write);
}

void LengthChange::sizeSections()
{
    design.UM->allXS_Up2D = false;
    design.XG->myRedim();
}

void LengthChange::solveSections()
{
    sizeSections();
    design.XG->UpdateAllXS();
}
