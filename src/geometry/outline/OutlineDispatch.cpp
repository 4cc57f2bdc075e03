// The side and deck families chosen by the design, behind one name each, and
// the joined outline from the keel to the seam.
#include "geometry/CrossSection.h"

#include "core/DesignStoreIndex.h"
#include "geometry/outline/OutlineReport.h"

namespace {

const double kNoPoint = -99999;

// A family code outside the table has no outline. Inside a sampling pass the
// code is reported once when the pass ends, so a consumer walking a whole
// section shows one box, not one per height.
double unknownFamily(const char* selector, int code)
{
    OutlineReport::failure(QString("CrossSection: %1 %2 has no outline").arg(selector).arg(code));
    return kNoPoint;
}

}  // namespace

double CrossSection::rChosenDeckY_X(double x) const
{
    const int deckType = storeValue(DesignStore::iDeckType);
    switch (deckType) {
    case 0:
        return rEllipseDeckY_X(x);
    case 1:
        return rArchDeckY_X(x);
    case 2:
        return rBezierDeckY_X(x);
    default:
        return unknownFamily("DeckType", deckType);
    }
}

double CrossSection::rChosenDeckX_Y(double y) const
{
    const int deckType = storeValue(DesignStore::iDeckType);
    switch (deckType) {
    case 0:
        return rEllipseDeckX_Y(y);
    case 1:
        return rArchDeckX_Y(y);
    case 2:
        return rBezierDeckX_Y(y);
    default:
        return unknownFamily("DeckType", deckType);
    }
}

// Side type 4 is not offered by the section window but older designs carry
// it; it has always meant the Bezier side.
double CrossSection::rChosenSideY_X(double x) const
{
    const int sideType = storeValue(DesignStore::iSideType);
    switch (sideType) {
    case 0:
        return rHollowSideY_X(x);
    case 1:
        return rStraightSideY_X(x);
    case 2:
    case 4:
        return rBezierSideY_X(x);
    case 3:
        return rSponsonSideY_X(x);
    default:
        return unknownFamily("SideType", sideType);
    }
}

double CrossSection::rChosenSideX_Y(double y) const
{
    const int sideType = storeValue(DesignStore::iSideType);
    switch (sideType) {
    case 0:
        return rHollowSideX_Y(y);
    case 1:
        return rStraightSideX_Y(y);
    case 2:
    case 4:
        return rBezierSideX_Y(y);
    case 3:
        return rSponsonSideX_Y(y);
    default:
        return unknownFamily("SideType", sideType);
    }
}

// The waterline point belongs to the side in both directions.
double CrossSection::rChosenSideHullY_X(double x) const
{
    return x < rWatHalfWth ? rHullY_X(x) : rChosenSideY_X(x);
}

double CrossSection::rChosenSideHullX_Y(double y) const
{
    return y < 0 ? rHullX_Y(y) : rChosenSideX_Y(y);
}
