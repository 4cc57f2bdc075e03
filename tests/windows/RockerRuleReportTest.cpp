/*
 * Checks the texts for the rocker curve's rule codes: a message for one code and station, and the
 * list that explains all nine rules. The two must agree, since each message opens with the list's
 * line for its code.
 */
#include "windows/RockerRuleReport.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(RockerRuleReport, TheMessageNamesTheRuleAndItsStation)
{
    EXPECT_EQ(RockerRuleReport::message(5, 250),
              QStringLiteral("5. Curve in front of enter point extends below waterline in the vicinity of location 250"));
    EXPECT_EQ(RockerRuleReport::message(6, 480),
              QStringLiteral("6. Curve aft of leave point extends below waterline in the vicinity of location 480"));
    EXPECT_EQ(RockerRuleReport::message(9, -3), QStringLiteral("9. Bizarre overlap in the vicinity of location -3"));
    // Code 0 means no error, and its text leaves the station out.
    EXPECT_EQ(RockerRuleReport::message(0, 77), QStringLiteral("No errors are found. "));
}

TEST(RockerRuleReport, TheRuleListIsNumberedAsTheCodes)
{
    const QStringList lines = RockerRuleReport::explanation().split(QLatin1Char('\n'));
    // This has to stop the test on a mismatch, because the lines below are read by fixed position;
    // code 1 is at index 2, after the heading and the empty line.
    ASSERT_EQ(lines.size(), 12);  // heading, empty line, nine rules, the last line's end
    EXPECT_EQ(lines.at(0), QStringLiteral("The tweaked rocker curve is reviewed for the following errors."));
    EXPECT_TRUE(lines.at(1).isEmpty());
    for (int code = 1; code <= 9; ++code)
        EXPECT_TRUE(RockerRuleReport::message(code, 0).startsWith(lines.at(code + 1))) << code;
    EXPECT_TRUE(lines.at(11).isEmpty());
}
