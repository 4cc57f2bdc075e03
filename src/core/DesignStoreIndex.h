#pragma once

#include <QString>

// The indices and stored names of the design store's named integer
// parameters. Every floor that reads or writes design values names them, so
// they live apart from the design object that holds the store.
namespace DesignStore {

// One index for each parameter the store holds.
enum Index {
    iFileVersion = 0,
    iLength = 1,
    iEnter = 2,
    iLeave = 3,
    iCA_LocMaxArea = 4,
    iCA_MaxArea = 5,
    iCA_B = 6,
    iCA_mB = 7,
    iCA_mS = 8,
    iCA_S = 9,
    iSeamLocMaxWth = 10,
    iSeamMaxWth = 11,
    iSeamWth_B = 12,
    iSeamWth_mB = 13,
    iSeamWth_mS = 14,
    iSeamWth_S = 15,
    iWtrLnLocMaxWth = 16,
    iWtrLnMaxWth = 17,
    iWtrLnWth_B = 18,
    iWtrLnWth_mB = 19,
    iWtrLnWth_mS = 20,
    iWtrLnWth_S = 21,
    iSeamHtBow = 22,
    iSeamLocHtLow = 23,
    iSeamHtLow = 24,
    iSeamHtStern = 25,
    iSeamHt_B = 26,
    iSeamHt_mB = 27,
    iSeamHt_mS = 28,
    iSeamHt_S = 29,
    iRockLocMaxDrft = 30,
    iRockMaxDrft = 31,
    iRock_B = 32,
    iRock_mB = 33,
    iRock_mS = 34,
    iRock_S = 35,
    iSideType = 36,
    iFairStraightSide = 37,
    iMinSeamHalf = 38,
    iSideCP = 39,
    iDeckType = 40,
    iDeckPeak = 41,
    iFairArchDeck = 42,
    iDeckCP = 43,
    iDaysSince2010 = 44,
    iMinKeelHalf = 45,
    iMaxWatAngDeg = 46,
    iMaxKeelAngDeg = 47,
    iAreaTooSmallForAng = 48,
    iAddAngSide = 49,
    iTotDeckPoint = 50,
    iTotRockPoint = 51,
    iTotSmHtPoint = 52,
    iTotSmWthPoint = 53,
    iTotWtrPoint = 54,
    iTotCrvArPoint = 55,
    iTwkRockInUse = 56,
    iTwkSmHtInUse = 57,
    iTwkSmWthInUse = 58,
    iTwkWtrInUse = 59,
    iTwkCrvArInUse = 60,
    iLastParameter = 60
};

// The stored name of each parameter; the empty text for an index outside the
// store.
QString parameterName(int index);

}  // namespace DesignStore
