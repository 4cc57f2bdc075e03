#include "core/DesignStoreIndex.h"

#include <gtest/gtest.h>

// Every row of the design store has its parameter's name, from the file
// version in row 0 to the curve-of-areas tweak switch in row 60, and no row
// beyond. Each named index is the row its parameter is kept in, the row the
// design file's layout gives it, and the last named row is the last row.
TEST(DesignStoreIndex, EveryRowFromZeroToSixtyIsNamedAndNoneBeyond)
{
    using namespace DesignStore;
    const struct {
        int index;
        int row;
        const char* name;
    } cases[] = {
        {iFileVersion, 0, "FileVersion"}, {iLength, 1, "Length"}, {iEnter, 2, "Enter"}, {iLeave, 3, "Leave"},
        {iCA_LocMaxArea, 4, "CA_LocMaxArea"}, {iCA_MaxArea, 5, "CA_MaxArea"}, {iCA_B, 6, "CA_B"}, {iCA_mB, 7, "CA_mB"},
        {iCA_mS, 8, "CA_mS"}, {iCA_S, 9, "CA_S"}, {iSeamLocMaxWth, 10, "SeamLocMaxWth"},
        {iSeamMaxWth, 11, "SeamMaxWth"}, {iSeamWth_B, 12, "SeamWth_B"}, {iSeamWth_mB, 13, "SeamWth_mB"},
        {iSeamWth_mS, 14, "SeamWth_mS"}, {iSeamWth_S, 15, "SeamWth_S"}, {iWtrLnLocMaxWth, 16, "WtrLnLocMaxWth"},
        {iWtrLnMaxWth, 17, "WtrLnMaxWth"}, {iWtrLnWth_B, 18, "WtrLnWth_B"}, {iWtrLnWth_mB, 19, "WtrLnWth_mB"},
        {iWtrLnWth_mS, 20, "WtrLnWth_mS"}, {iWtrLnWth_S, 21, "WtrLnWth_S"}, {iSeamHtBow, 22, "SeamHtBow"},
        {iSeamLocHtLow, 23, "SeamLocHtLow"}, {iSeamHtLow, 24, "SeamHtLow"}, {iSeamHtStern, 25, "SeamHtStern"},
        {iSeamHt_B, 26, "SeamHt_B"}, {iSeamHt_mB, 27, "SeamHt_mB"}, {iSeamHt_mS, 28, "SeamHt_mS"},
        {iSeamHt_S, 29, "SeamHt_S"}, {iRockLocMaxDrft, 30, "RockLocMaxDrft"}, {iRockMaxDrft, 31, "RockMaxDrft"},
        {iRock_B, 32, "Rock_B"}, {iRock_mB, 33, "Rock_mB"}, {iRock_mS, 34, "Rock_mS"}, {iRock_S, 35, "Rock_S"},
        {iSideType, 36, "SideType"}, {iFairStraightSide, 37, "FairStraightSide"}, {iMinSeamHalf, 38, "MinSeamHalf"},
        {iSideCP, 39, "SideCP"}, {iDeckType, 40, "DeckType"}, {iDeckPeak, 41, "DeckPeak"},
        {iFairArchDeck, 42, "FairArchDeck"}, {iDeckCP, 43, "DeckCP"}, {iDaysSince2010, 44, "DaysSince2010"},
        {iMinKeelHalf, 45, "MinKeelHalf"}, {iMaxWatAngDeg, 46, "MaxWatAngDeg"}, {iMaxKeelAngDeg, 47, "MaxKeelAngDeg"},
        {iAreaTooSmallForAng, 48, "AreaTooSmallForAng"}, {iAddAngSide, 49, "AddAngSide"},
        {iTotDeckPoint, 50, "totDeckPoint"}, {iTotRockPoint, 51, "totRockPoint"}, {iTotSmHtPoint, 52, "totSmHtPoint"},
        {iTotSmWthPoint, 53, "totSmWthPoint"}, {iTotWtrPoint, 54, "totWtrPoint"}, {iTotCrvArPoint, 55, "totCrvArPoint"},
        {iTwkRockInUse, 56, "twkRockInUse"}, {iTwkSmHtInUse, 57, "twkSmHtInUse"}, {iTwkSmWthInUse, 58, "twkSmWthInUse"},
        {iTwkWtrInUse, 59, "twkWtrInUse"}, {iTwkCrvArInUse, 60, "twkCrvArInUse"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.index, c.row) << c.name;
        EXPECT_EQ(parameterName(c.row).toStdString(), c.name);
    }
    EXPECT_EQ(iLastParameter, 60);
    for (const int beyond : {-1, 61})
        EXPECT_EQ(parameterName(beyond), QString()) << beyond;
}
