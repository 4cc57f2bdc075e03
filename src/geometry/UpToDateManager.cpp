#include "geometry/UpToDateManager.h"

#include "core/DesignStoreIndex.h"
#include "core/FailureReporter.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/DesignParts.h"
#include "geometry/PolyKayak.h"
#include "geometry/Sideview.h"
#include "geometry/XsecGroup.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <initializer_list>
#include <new>
#include <utility>

namespace {

using Flag = bool UpToDateManager::*;

constexpr int MaxKeys = 4;
constexpr int MaxFlags = 11;

// One row of the dependency table: the change keys that name a parameter (or
// a group of parameters that affect the same results) and the flags of the
// results that depend on it. Unused slots are null.
struct Dependency {
    const char* keys[MaxKeys];
    Flag clears[MaxFlags];
};

constexpr Flag dimXG = &UpToDateManager::dimXG_Up2D;
constexpr Flag allXS = &UpToDateManager::allXS_Up2D;
constexpr Flag specificXS = &UpToDateManager::specificXS_Up2D;
constexpr Flag CB = &UpToDateManager::CB_Up2D;
constexpr Flag CF = &UpToDateManager::CF_Up2D;
constexpr Flag CLA = &UpToDateManager::CLA_Up2D;
constexpr Flag entryAng = &UpToDateManager::halfAngEntryUp2D;
constexpr Flag exitAng = &UpToDateManager::halfAngExitUp2D;
constexpr Flag seamWater = &UpToDateManager::seamWaterOverlapUp2D;
constexpr Flag highestDeck = &UpToDateManager::highestDeckUp2D;
constexpr Flag totalVolume = &UpToDateManager::totalVolumeUp2D;

// Every edit that moves the hull's surface makes the solved sections (all of
// them and the single one at the chosen station) stale.
const Dependency Dependencies[] = {
    // The deck line's stern end follows the length, and the hull polygons'
    // volume spans it.
    {{"iLen"}, {dimXG, allXS, specificXS, CB, CF, CLA, entryAng, exitAng, seamWater, highestDeck, totalVolume}},
    // The waterline's ends bound the hull polygons' volume at either end.
    {{"iEnter"}, {allXS, specificXS, CB, CF, CLA, entryAng, exitAng, seamWater, totalVolume}},
    {{"iLeave"}, {allXS, specificXS, CB, CF, CLA, entryAng, exitAng, seamWater, totalVolume}},
    {{"iLocMaxArea"}, {allXS, specificXS, CB, totalVolume}},
    {{"iMaxArea", "rDisplacement"}, {allXS, specificXS}},
    {{"iAb", "iAmb", "iAms", "iAs"}, {allXS, specificXS}},
    {{"iWb", "iWmb"}, {allXS, specificXS, CF, entryAng, seamWater}},
    {{"iWms", "iWs"}, {allXS, specificXS, CF, exitAng, seamWater}},
    {{"iPb", "iPmb", "iPms", "iPs"}, {allXS, specificXS, seamWater}},
    {{"iMaxWL_Wth"}, {allXS, specificXS, CF, entryAng, exitAng, seamWater}},
    {{"iLocMaxWL_Wth"}, {allXS, specificXS, CF, entryAng, exitAng, seamWater}},
    {{"iMaxSeamWth"}, {allXS, specificXS, seamWater}},
    {{"iLocMaxSeamWth"}, {allXS, specificXS, seamWater}},
    {{"iMinSeamHalf"}, {allXS, specificXS}},
    {{"iMinKeelHalf"}, {allXS, specificXS}},
    {{"twkSmWth"}, {allXS, specificXS, CLA}},
    {{"iDft"}, {allXS, specificXS, CLA}},
    {{"iLocLowRk"}, {allXS, specificXS, CLA}},
    {{"twkRock"}, {allXS, specificXS, CLA}},
    {{"iSb", "iSmb", "iSms", "iSs"}, {allXS, specificXS}},
    {{"iRb", "iRmb", "iRms", "iRs"}, {allXS, specificXS, CLA}},
    {{"iLocSeamHtLow"}, {allXS, specificXS}},
    {{"iSeamHtLow"}, {allXS, specificXS}},
    // The deck line's end anchors follow the end seam heights, and the
    // rocker's start steps follow them too, so the lateral plane moves.
    {{"iSeamHtBow"}, {allXS, specificXS, highestDeck, CLA}},
    {{"iSeamHtStern"}, {allXS, specificXS, highestDeck, CLA}},
    {{"deck"}, {allXS, specificXS, highestDeck}},
    {{"rMaxWatAng", "rMaxKeelAng", "iAddAngSide"}, {allXS, specificXS}},
    // The side and deck families and their shape values (store 36, 37 and
    // 39 to 43) are read by the outlines at every drawing, so no section is
    // solved again; the hull's volume above the waterline changes.
    {{"sectionShape"}, {totalVolume}},
};

// The change key of each row of the design store that a result depends on.
struct RowKey {
    int row;
    const char* key;
};
using namespace DesignStore;
constexpr RowKey RowKeys[] = {
    {iLength, "iLen"},          {iEnter, "iEnter"},         {iLeave, "iLeave"},
    {iCA_LocMaxArea, "iLocMaxArea"}, {iCA_MaxArea, "iMaxArea"}, {iCA_B, "iAb"},
    {iCA_mB, "iAmb"},           {iCA_mS, "iAms"},           {iCA_S, "iAs"},
    {iSeamLocMaxWth, "iLocMaxSeamWth"}, {iSeamMaxWth, "iMaxSeamWth"}, {iSeamWth_B, "iPb"},
    {iSeamWth_mB, "iPmb"},      {iSeamWth_mS, "iPms"},      {iSeamWth_S, "iPs"},
    {iWtrLnLocMaxWth, "iLocMaxWL_Wth"}, {iWtrLnMaxWth, "iMaxWL_Wth"}, {iWtrLnWth_B, "iWb"},
    {iWtrLnWth_mB, "iWmb"},     {iWtrLnWth_mS, "iWms"},     {iWtrLnWth_S, "iWs"},
    {iSeamHtBow, "iSeamHtBow"}, {iSeamLocHtLow, "iLocSeamHtLow"}, {iSeamHtLow, "iSeamHtLow"},
    {iSeamHtStern, "iSeamHtStern"}, {iSeamHt_B, "iSb"},      {iSeamHt_mB, "iSmb"},
    {iSeamHt_mS, "iSms"},       {iSeamHt_S, "iSs"},         {iRockLocMaxDrft, "iLocLowRk"},
    {iRockMaxDrft, "iDft"},     {iRock_B, "iRb"},           {iRock_mB, "iRmb"},
    {iRock_mS, "iRms"},         {iRock_S, "iRs"},           {iSideType, "sectionShape"},
    {iFairStraightSide, "sectionShape"}, {iMinSeamHalf, "iMinSeamHalf"}, {iSideCP, "sectionShape"},
    {iDeckType, "sectionShape"}, {iDeckPeak, "sectionShape"}, {iFairArchDeck, "sectionShape"},
    {iDeckCP, "sectionShape"},  {iMinKeelHalf, "iMinKeelHalf"}, {iMaxWatAngDeg, "rMaxWatAng"},
    {iMaxKeelAngDeg, "rMaxKeelAng"}, {iAreaTooSmallForAng, "rMaxWatAng"}, {iAddAngSide, "iAddAngSide"},
    {iTotDeckPoint, "deck"},
    {iTotRockPoint, "twkRock"}, {iTotSmWthPoint, "twkSmWth"}, {iTwkRockInUse, "twkRock"},
    {iTwkSmWthInUse, "twkSmWth"},
};

bool sameKey(const QString& key, const char* name)
{
    return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isOneOf(const QString& key, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (sameKey(key, name))
            return true;
    }
    return false;
}

const Dependency* dependencyOf(const QString& key)
{
    for (const Dependency& row : Dependencies) {
        for (const char* name : row.keys) {
            if (name && sameKey(key, name))
                return &row;
        }
    }
    return nullptr;
}

int entryOf(const Dependency* row)
{
    return static_cast<int>(row - std::begin(Dependencies));
}

bool toldIn(const std::vector<int>& told, const Dependency* row)
{
    return std::find(told.begin(), told.end(), entryOf(row)) != told.end();
}

}  // namespace

UpToDateManager::UpToDateManager(DesignParts& owner)
    : owner(owner)
{
}

void UpToDateManager::ItemChanged(const QString& key)
{
    // An unknown key clears nothing: every sender uses a key of the table.
    const Dependency* row = dependencyOf(key);
    if (!row)
        return;
    if (!toldIn(told, row))
        told.push_back(entryOf(row));
    for (Flag flag : row->clears) {
        if (flag)
            this->*flag = false;
    }
    // The hull polygons' volumes go stale with the total volume.
    const bool clearsVolume =
        std::find(std::begin(row->clears), std::end(row->clears), totalVolume) != std::end(row->clears);
    if (clearsVolume && owner.PolyVorn)
        owner.PolyVorn->NilDisplacementValues();
}

void UpToDateManager::StoreRowChanged(int row)
{
    for (const RowKey& r : RowKeys) {
        if (r.row == row)
            ChangedUnlessTold(QLatin1String(r.key));
    }
}

void UpToDateManager::ChangedUnlessTold(const QString& key)
{
    const Dependency* row = dependencyOf(key);
    if (row && !toldIn(told, row))
        ItemChanged(key);
}

void UpToDateManager::beginCommand()
{
    told.clear();
}

void UpToDateManager::computed(Result result) noexcept
{
    if (watcher)
        watcher(result);
}

void UpToDateManager::madeBefore(Result result, const std::vector<int>& rowsMoved, const QStringList& keysMoved)
{
    const auto feeds = [result](const Dependency* row) {
        return row && std::find(std::begin(row->clears), std::end(row->clears), result) != std::end(row->clears);
    };
    bool fed = false;
    for (const int moved : rowsMoved) {
        for (const RowKey& r : RowKeys) {
            if (r.row == moved && feeds(dependencyOf(QLatin1String(r.key))))
                fed = true;
        }
    }
    for (const QString& key : keysMoved) {
        if (feeds(dependencyOf(key)))
            fed = true;
    }
    if (!fed)
        return;
    this->*result = false;
    if (result == totalVolume && owner.PolyVorn)
        owner.PolyVorn->NilDisplacementValues();
}

void UpToDateManager::watchComputations(Watcher watch)
{
    watcher = std::move(watch);
}

void UpToDateManager::UpdateIfNecessary(const QString& key)
{
    if (sameKey(key, "dimXG")) {
        if (!dimXG_Up2D)
            owner.XG->myRedim();
    } else if (sameKey(key, "allXS")) {
        if (!allXS_Up2D)
            owner.XG->UpdateAllXS();
    } else if (sameKey(key, "CB")) {
        if (!CB_Up2D)
            owner.CA->CalcDispPrisCOB();
    } else if (sameKey(key, "CLA")) {
        if (!CLA_Up2D)
            owner.SV->CalcLateralPlane();
    } else if (isOneOf(key, {"CF", "iWb", "iWmb", "iWms", "iWs"})) {
        if (!CF_Up2D)
            owner.BV->CalcWaterplane();
    } else if (isOneOf(key, {"halfAngleEntry", "halfAngleExit"})) {
        // One computation gives both angles.
        if (!halfAngEntryUp2D || !halfAngExitUp2D)
            owner.BV->HalfAngleAutoCalc();
    } else if (sameKey(key, "deck")) {
        if (!highestDeckUp2D)
            owner.SV->HighestDeckDetermine();
    }
}

void UpToDateManager::UpdateEverything()
{
    updateEverything(true);
}

void UpToDateManager::UpdateEverythingOnSolvedSections()
{
    updateEverything(false);
}

void UpToDateManager::nothingUpToDate() noexcept
{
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
}

void UpToDateManager::updateEverything(bool solveSections)
{
    const auto report = [] {
        FailureReporter::show(
            FailureReporter::exceptionText(QStringLiteral("UpToDateManager"), QStringLiteral("UpdateEverything")));
    };
    // On sections solved just before, the deck found since stands: nothing
    // of the deck line has changed.
    const bool deckFound = !solveSections && highestDeckUp2D;
    try {
        nothingUpToDate();

        if (solveSections) {
            owner.XG->myRedim();
            owner.XG->UpdateAllXS();
        } else {
            owner.XG->passAgainOnUnchangedValues();
        }
        owner.CA->CalcDispPrisCOB();
        owner.SV->CalcLateralPlane();
        owner.BV->CalcWaterplane();
        owner.BV->HalfAngleAutoCalc();
        if (deckFound) {
            highestDeckUp2D = true;
            computed(highestDeck);
        } else
            owner.SV->HighestDeckDetermine();
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        report();
    } catch (...) {
        report();
    }
}
