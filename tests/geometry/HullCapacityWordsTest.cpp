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

// A hull whose volume outgrows the table is refused with the most the table
// holds: the greatest 32-bit volume, 2,147,483,647 mm³, is 2,147 whole kg of
// water; the height named is the waterline the table stopped at plus the draft.
TEST(HullCapacityWords, AVolumeBeyondTheTableNamesTheMostItHolds)
{
    PolyKayak hull;
    hull.volumeTooLargeAt = 120;
    const QString told = HullCapacityWords::reason(hull, 300, 5000);
    EXPECT_TRUE(told.startsWith(QStringLiteral("The hull would hold more than 2,147 kg of water in its lowest 42 cm "
                                               "(its draft is 30 cm), and the program computes hulls holding at "
                                               "most 2,147 kg there.")))
        << told.toStdString();
}
