/*
 * Checks the values a new Location starts with and how makeTexts turns its figures into texts of
 * one decimal.
 */
#include "core/Location.h"

#include <gtest/gtest.h>

TEST(Location, ANewRecordIsEmptyAtStationZero)
{
    const Location record;
    EXPECT_EQ(record.iLocation, 0);
    for (double value : {record.rDraft, record.rDeckHt, record.rSeamHt, record.rSeamWth, record.rWatWth,
                         record.rUW_Area, record.rWetSur})
        EXPECT_EQ(value, 0.0);
    for (const QString& text : {record.sDraft, record.sDeckHt, record.sSeamHt, record.sSeamWth, record.sWatWth,
                                record.sUW_Area, record.sWetSur})
        EXPECT_TRUE(text.isEmpty());
}

TEST(Location, TextsAreCentimetresWithOneDecimal)
{
    Location record;
    record.rSeamWth = 290;
    record.rWatWth = 265;
    // An area is divided by 100 where a length is divided by 10, so 51000 gives 510.0.
    record.rUW_Area = 51000;
    record.rWetSur = 812.4;
    record.rDraft = -4;
    record.rSeamHt = 0;
    // 1234.56 rounds up to 1234.6, and the thousands are not grouped; likewise 812.4 gives 81.24,
    // told as 81.2.
    record.rDeckHt = 12345.6;
    record.makeTexts();
    EXPECT_EQ(record.sSeamWth, "58.0");  // twice the half-width
    EXPECT_EQ(record.sWatWth, "53.0");
    EXPECT_EQ(record.sUW_Area, "510.0");
    EXPECT_EQ(record.sWetSur, "81.2");
    EXPECT_EQ(record.sDraft, "-0.4");
    EXPECT_EQ(record.sSeamHt, "0.0");
    EXPECT_EQ(record.sDeckHt, "1234.6");
}
