/*
 * Checks the texts that CurveAreaReadout makes from stored metric values: lengths, coefficients,
 * the centre of buoyancy and the imperial twins. Each test compares whole strings, so rounding,
 * digit counts and unit signs are all fixed by it. A blank string and an empty optional are
 * different answers, and the tests keep them apart.
 */
#include "windows/CurveAreaReadout.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// GoogleTest finds this by the argument's namespace, so it stands in the global one beside
// QString; failures then show readable text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

TEST(CurveAreaReadout, WaterlineLengthShowsTenthsOnlyWhenThereAreAny)
{
    EXPECT_EQ(CurveAreaReadout::waterlineLength(4750), QStringLiteral("475"));
    EXPECT_EQ(CurveAreaReadout::waterlineLength(4755), QStringLiteral("475.5"));
}

TEST(CurveAreaReadout, CoefficientsHaveNoLeadingZero)
{
    // 552.7 cm³ over a 1000 mm² x 1000 mm prism is 0.5527.
    EXPECT_EQ(CurveAreaReadout::prismatic(552.7, 1000, 1000), QStringLiteral(".553"));
    EXPECT_EQ(CurveAreaReadout::coefficient(0.5527), QStringLiteral(".553"));
    // 6873 mm² in a 100 x 100 mm box is 0.6873.
    EXPECT_EQ(CurveAreaReadout::midship(6873, 100, 100), QStringLiteral(".69"));
}

TEST(CurveAreaReadout, CentreOfBuoyancyInCentimetresAndAsAShareOfTheWaterline)
{
    EXPECT_EQ(CurveAreaReadout::centreOfBuoyancy(2712), QStringLiteral("271"));
    // The share is measured from the waterline's start at 200: (2712 - 200) / 4750 = 52.9%.
    EXPECT_EQ(CurveAreaReadout::centreShare(2712, 200, 4750), QStringLiteral("53%"));
    // The ratio takes the waterline in centimetres: 140505 / 475 = 295.8.
    EXPECT_EQ(CurveAreaReadout::displacementLengthRatio(140505, 4750), QStringLiteral("296"));
}

TEST(CurveAreaReadout, AZeroDivisorLeavesTheReadOutBlank)
{
    EXPECT_EQ(CurveAreaReadout::prismatic(120000, 0, 4750), QString());
    EXPECT_EQ(CurveAreaReadout::prismatic(120000, 51000, 0), QString());
    EXPECT_EQ(CurveAreaReadout::midship(51000, 0, 560), QString());
    EXPECT_EQ(CurveAreaReadout::midship(51000, 140, 0), QString());
    EXPECT_EQ(CurveAreaReadout::centreShare(2712, 200, 0), QString());
    EXPECT_EQ(CurveAreaReadout::displacementLengthRatio(140505, 0), QString());
}

TEST(CurveAreaReadout, OriginalParametersShowAtLeastTwoDigits)
{
    // The four shape figures are padded to two digits, while the last value turns from 3200 mm
    // into 320 cm.
    EXPECT_EQ(CurveAreaReadout::originalParameters(26, 91, 86, 38, 3200),
              QStringLiteral("bow 26; mid-bow 91; mid-stern 86; stern 38; LMA 320"));
    EXPECT_EQ(CurveAreaReadout::originalParameters(5, 91, 86, 38, 3200),
              QStringLiteral("bow 05; mid-bow 91; mid-stern 86; stern 38; LMA 320"));
}

// An area past the integer range of square millimetres is written as any
// other: 3e9 mm^2 is 4,650,009 in^2 or 32,292 ft^2.
TEST(CurveAreaReadout, AreaTwinsPastTheIntegerRange)
{
    EXPECT_EQ(CurveAreaReadout::imperialArea(1, 3e9), QStringLiteral("4,650,009 in^2"));
    EXPECT_EQ(CurveAreaReadout::imperialArea(2, 3e9 + 0.75), QStringLiteral("32,292 ft^2"));
}

TEST(CurveAreaReadout, ImperialTwinsFollowTheMode)
{
    // Mode 0 answers with a blank text, but the unknown mode 3 gives no text at all. Square feet
    // show two decimals here, unlike the large area above, which shows none.
    const struct {
        int mode;
        std::optional<QString> length, area, weight;
    } cases[] = {
        {0, QString(), QString(), QString()},
        // 4750 mm is 187.0 inches; 51000 mm² is 79.05 in² or 0.549 ft²;
        // 120000 cm³ of water weighs 264.6 lbs.
        {1, QStringLiteral("15' 7\""), QStringLiteral("79 in^2"), QStringLiteral("265 lbs")},
        {2, QStringLiteral("15.6'"), QStringLiteral("0.55 ft^2"), QStringLiteral("265 lbs")},
        {3, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurveAreaReadout::imperialLength(c.mode, 4750), c.length) << c.mode;
        EXPECT_EQ(CurveAreaReadout::imperialArea(c.mode, 51000), c.area) << c.mode;
        EXPECT_EQ(CurveAreaReadout::imperialDisplacement(c.mode, 120000), c.weight) << c.mode;
    }
}
