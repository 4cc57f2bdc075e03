#include "persistence/RecentDesigns.h"

#include <gtest/gtest.h>

// The recent-designs list shows lengths in whole centimetres, cut, and
// widths in centimetres to the tenth.
TEST(RecentDesigns, LengthsInWholeCentimetresAndWidthsToTheTenth)
{
    EXPECT_EQ(RecentDesigns::wholeCentimetres(4999), QStringLiteral("499"));
    EXPECT_EQ(RecentDesigns::wholeCentimetres(5000), QStringLiteral("500"));
    EXPECT_EQ(RecentDesigns::tenthCentimetres(535), QStringLiteral("53.5"));
    EXPECT_EQ(RecentDesigns::tenthCentimetres(580), QStringLiteral("58.0"));
}
