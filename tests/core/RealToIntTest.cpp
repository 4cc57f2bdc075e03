#include "core/RealToInt.h"

#include "core/CheckedFailure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ios>
#include <limits>

TEST(RealToInt, TruncatesAndRoundsHalvesAwayFromZero)
{
    EXPECT_EQ(RealToInt::truncate(4.9, "x"), 4);
    EXPECT_EQ(RealToInt::truncate(-4.9, "x"), -4);
    EXPECT_EQ(RealToInt::round(499.5, "x"), 500);
    EXPECT_EQ(RealToInt::round(-2.5, "x"), -3);
    EXPECT_EQ(RealToInt::round(2.4999, "x"), 2);
}

TEST(RealToInt, RefusesValuesWithoutAnInteger)
{
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 3e9, -3e9}) {
        EXPECT_FALSE(RealToInt::convertible(bad)) << bad;
        EXPECT_THROW(RealToInt::truncate(bad, "station"), CheckedFailure) << bad;
        EXPECT_THROW(RealToInt::round(bad, "station"), CheckedFailure) << bad;
    }
}

// A value converts while its whole part lies in the integer range: up to
// just under INT_MAX + 1 and down to just over INT_MIN - 1.
TEST(RealToInt, TheIntegerRangeEndsJustShortOfTheNextWholeNumbers)
{
    const struct {
        double value;
        bool convertible;
    } cases[] = {
        {2147483647.9, true}, {2147483648.0, false}, {-2147483648.9, true}, {-2147483649.0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealToInt::convertible(c.value), c.convertible) << std::fixed << c.value;
}

// The wide conversion takes whole numbers past the integer range, up to the
// 64-bit one's, and refuses what lies beyond it.
TEST(RealToInt, TruncatesWideValuesWithinTheSixtyFourBitRange)
{
    EXPECT_EQ(RealToInt::truncateWide(15732591812.342363, "inches"), 15732591812LL);
    EXPECT_EQ(RealToInt::truncateWide(-3e9 - 0.5, "inches"), -3000000000LL);
    EXPECT_EQ(RealToInt::truncateWide(-9223372036854775808.0, "inches"), std::numeric_limits<qint64>::min());
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 9223372036854775808.0, 1e21, -1e21})
        EXPECT_THROW(RealToInt::truncateWide(bad, "inches"), CheckedFailure) << bad;
}
