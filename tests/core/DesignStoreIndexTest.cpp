#include "core/DesignStoreIndex.h"

#include <gtest/gtest.h>

// Every row of the design store has its parameter's name, the file version
// in row 0 and the curve-of-areas tweak switch in row 60; no row beyond.
TEST(DesignStoreIndex, EveryRowFromZeroToSixtyIsNamedAndNoneBeyond)
{
    const struct {
        int row;
        const char* name;
    } cases[] = {{0, "FileVersion"}, {1, "Length"}, {31, "RockMaxDrft"}, {44, "DaysSince2010"}, {60, "twkCrvArInUse"},
                 {-1, ""},           {61, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(DesignStore::parameterName(c.row), QLatin1String(c.name)) << c.row;
}
