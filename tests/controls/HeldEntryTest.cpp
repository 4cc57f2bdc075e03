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

// A value held at a limit is told as held for a command the design kept;
// for one it refused, as a limit the design does not take either, so no
// value is offered that the design refused. A value taken at the nearest
// value the field keeps is told the same either way.
TEST(HeldEntry, AHoldTheDesignRefusedOffersNoValue)
{
    const struct {
        double typed;
        double held;
        bool inSteps;
        bool refused;
        const char* words;
    } cases[] = {
        {321, 322, false, false, "The field held the 321 cm typed to 322 cm, the least it takes here."},
        {321, 322, false, true,
         "The 321 cm typed is below 322 cm, the least the field takes here, and the design does not take 322 cm "
         "either."},
        {1000, 999.9, false, true,
         "The 1,000 cm typed is above 999.9 cm, the most the field takes here, and the design does not take "
         "999.9 cm either."},
        {12.3, 12.4, true, true, "The field took the 12.3 cm typed as 12.4 cm, the nearest value it keeps."},
    };
    for (const auto& c : cases) {
        const HeldEntry entry(c.typed, c.held, QStringLiteral("cm"), c.inSteps);
        EXPECT_EQ(HeldEntry::words(QStringLiteral("The change was undone."), c.refused).toStdString(), c.words);
    }
    // A station's limit the window held, told with why.
    const HeldEntry::Command command;
    HeldEntry::hold(300, 322, QStringLiteral("cm"), QStringLiteral("The leave keeps past the area."));
    EXPECT_EQ(HeldEntry::heldByTheWindow(true).toStdString(),
              "The 300 cm typed is below 322 cm, the least the field takes here, and the design does not take 322 cm "
              "either. The leave keeps past the area.");
}

// A value of up to 12 digits is named as the field shows it; one of 13 or
// more by its count of digits, from 10^12 on.
TEST(HeldEntry, AValueOfThirteenDigitsIsNamedByItsCount)
{
    const struct {
        double typed;
        const char* named;
    } cases[] = {
        {999999999999.0, "999,999,999,999 cm"},
        {1e12, "13-digit number"},
        {-1e12, "13-digit number"},
        {123456789012345.0, "15-digit number"},
    };
    for (const auto& c : cases) {
        const HeldEntry entry(c.typed, 496, QStringLiteral("cm"));
        const QString told = HeldEntry::words(QString());
        EXPECT_TRUE(told.startsWith(QStringLiteral("The field held the %1 typed to 496 cm").arg(QLatin1String(c.named))))
            << told.toStdString();
    }
}
