/*
 * Maps a parameter's index to its stored name by position in one fixed table, testing the bounds
 * before the lookup.
 */
#include "core/DesignStoreIndex.h"

#include <array>

namespace {

// The order is the contract: the entry at position n belongs to the enumerator of value n in
// DesignStore::Index, so 22 (iSeamHtBow) finds "SeamHtBow". An entry moved or inserted here
// without the same change there gives the later parameters wrong names.
const std::array<const char*, 61> names = {
    "FileVersion",   "Length",         "Enter",          "Leave",         "CA_LocMaxArea", "CA_MaxArea",
    "CA_B",          "CA_mB",          "CA_mS",          "CA_S",          "SeamLocMaxWth", "SeamMaxWth",
    "SeamWth_B",     "SeamWth_mB",     "SeamWth_mS",     "SeamWth_S",     "WtrLnLocMaxWth", "WtrLnMaxWth",
    "WtrLnWth_B",    "WtrLnWth_mB",    "WtrLnWth_mS",    "WtrLnWth_S",    "SeamHtBow",     "SeamLocHtLow",
    "SeamHtLow",     "SeamHtStern",    "SeamHt_B",       "SeamHt_mB",     "SeamHt_mS",     "SeamHt_S",
    "RockLocMaxDrft", "RockMaxDrft",   "Rock_B",         "Rock_mB",       "Rock_mS",       "Rock_S",
    "SideType",      "FairStraightSide", "MinSeamHalf",  "SideCP",        "DeckType",      "DeckPeak",
    "FairArchDeck",  "DeckCP",         "DaysSince2010",  "MinKeelHalf",   "MaxWatAngDeg",  "MaxKeelAngDeg",
    "AreaTooSmallForAng", "AddAngSide", "totDeckPoint",  "totRockPoint",  "totSmHtPoint",  "totSmWthPoint",
    "totWtrPoint",   "totCrvArPoint",  "twkRockInUse",   "twkSmHtInUse",  "twkSmWthInUse", "twkWtrInUse",
    "twkCrvArInUse"};

}  // namespace

QString DesignStore::parameterName(int index)
{
    // Tested while still signed: cast first, -1 would become a huge size_t.
    if (index < 0 || index >= static_cast<int>(names.size()))
        return QString();
    return QString::fromLatin1(names[static_cast<size_t>(index)]);
}
