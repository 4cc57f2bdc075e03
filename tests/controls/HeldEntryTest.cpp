#include "controls/HeldEntry.h"

#include <gtest/gtest.h>

// While a field commits, what its window tells of the edit either names the
// value typed, as the field showed it, or is told first that the design's
// rules moved it. A value named as part of a longer number or of another
// unit is not the value typed.
TEST(HeldEntry, TheOutcomeNamesTheValueTypedOnlyWhenItNamesItWhole)
{
    const QString moved = QStringLiteral("The design's rules moved the 12 cm typed.");
    const struct {
        const char* told;
        bool names;
    } cases[] = {
        {"12 cm", true},
        {"Seam width 12 cm.", true},
        {"The seam width is 12 cm, as typed.", true},
        {"Seam width 12 cm; the station 12 cm²", true},
        {"Seam width 12 cm²", false},
        {"Seam width 112 cm.", false},
        {"Seam width 3.12 cm.", false},
        {"Seam width 1,12 cm.", false},
        {"Seam width 12 cms", false},
        {"Seam width 14 cm.", false},
    };
    const HeldEntry entry(12, 12, QStringLiteral("cm"));
    for (const auto& c : cases)
        EXPECT_EQ(HeldEntry::words(QString::fromUtf8(c.told)), c.names ? QString() : moved) << c.told;
}

// A plain number names no unit to find it by, and nothing typed tells
// nothing.
TEST(HeldEntry, APlainNumberOrNoCommitTellsNothingBefore)
{
    EXPECT_EQ(HeldEntry::words(QStringLiteral("Seam width 14 cm.")), QString());
    const HeldEntry entry(12, 12, QString());
    EXPECT_EQ(HeldEntry::words(QStringLiteral("Shape factor 14.")), QString());
}
