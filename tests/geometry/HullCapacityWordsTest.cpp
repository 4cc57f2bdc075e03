#include "geometry/HullCapacityWords.h"

#include "geometry/PolyKayak.h"

#include <gtest/gtest.h>

// A displacement the hull cannot hold up to its deck is refused with what it
// holds there, in kilograms of water: 1 kg fills 1,000,000 mm³.
TEST(HullCapacityWords, ADisplacementBeyondTheDeckNamesTheKilogramsTheHullHolds)
{
    PolyKayak hull;
    hull.VolWaterlineMM3.myRedim(2);
    hull.VolWaterlineMM3.set(0, 0, 0);
    hull.VolWaterlineMM3.set(1, 100, 5000000);
    hull.VolWaterlineMM3.set(2, 200, 80000000);
    EXPECT_EQ(HullCapacityWords::reason(hull, 30, 79), QString());
    const QString told = HullCapacityWords::reason(hull, 30, 100);
    EXPECT_TRUE(told.startsWith(QStringLiteral("A displacement of 100 kg is more than the hull holds up to its deck: "
                                               "80 kg of water,")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Make the displacement less than 80 kg,"))) << told.toStdString();
}
