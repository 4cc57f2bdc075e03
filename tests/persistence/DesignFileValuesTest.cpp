#include "persistence/DesignFileValues.h"

#include "core/DesignStoreIndex.h"
#include "design/DesignFixtures.h"

#include <gtest/gtest.h>

namespace {

const QString holder = QStringLiteral("The design file");

QString fault(const std::array<int, 61>& values)
{
    return DesignFileValues::valuesFault(values, holder, DesignFileValues::Units::AsTheFileHoldsThem);
}

}  // namespace

// Each of the five curves has four shape factors, and each below 1 is
// refused by name; the value after a curve's four factors is no factor.
TEST(DesignFileValues, EveryShapeFactorBelowOneIsRefusedAndOnlyThose)
{
    EXPECT_EQ(fault(DesignFixtures::tutor().values), QString());
    const std::pair<int, const char*> curves[] = {{6, "the curve of areas"},
                                                  {12, "the seam width"},
                                                  {18, "the waterline width"},
                                                  {26, "the seam height"},
                                                  {32, "the rocker"}};
    for (const auto& [first, curve] : curves) {
        for (int k = 0; k < 4; ++k) {
            for (const int factor : {0, -3}) {
                std::array<int, 61> values = DesignFixtures::tutor().values;
                values[static_cast<size_t>(first + k)] = factor;
                EXPECT_EQ(fault(values), QStringLiteral("The design file gives shape factor %1 of %2 as %3; the "
                                                        "program works with shape factors of 1 and more.")
                                             .arg(k + 1)
                                             .arg(QLatin1String(curve))
                                             .arg(factor))
                    << curve << " " << k + 1 << " " << factor;
            }
            std::array<int, 61> values = DesignFixtures::tutor().values;
            values[static_cast<size_t>(first + k)] = 1;
            EXPECT_EQ(fault(values), QString()) << curve << " " << k + 1;
        }
    }
}

// The ends' least half-widths: the plan view takes full widths of 0 to 4 cm
// for them, half-widths of 0 to 20 mm, and a file holding one beyond those
// is refused with its figure; 0 and 20 mm are designs.
TEST(DesignFileValues, EachEndHalfWidthBeyondTheFieldsRangeIsRefused)
{
    const int greatestHalf = 40 / 2;
    const std::pair<int, const char*> halves[] = {{DesignStore::iMinSeamHalf, "the minimum seam half-width"},
                                                  {DesignStore::iMinKeelHalf, "the minimum keel half-width"}};
    for (const auto& [row, words] : halves) {
        for (const int half : {0, greatestHalf}) {
            std::array<int, 61> values = DesignFixtures::tutor().values;
            values[static_cast<size_t>(row)] = half;
            EXPECT_EQ(fault(values).toStdString(), "") << words << " " << half;
        }
        for (const int half : {-1, greatestHalf + 1, 200}) {
            std::array<int, 61> values = DesignFixtures::tutor().values;
            values[static_cast<size_t>(row)] = half;
            EXPECT_EQ(fault(values).toStdString(),
                      QStringLiteral("The design file gives %1 of %2 mm; the program works with 0 to %3 mm.")
                          .arg(QLatin1String(words))
                          .arg(half)
                          .arg(greatestHalf)
                          .toStdString())
                << words << " " << half;
        }
    }
}

// The side family follows the rocker's factors; every family the sections
// know, the hollow one coded 0 among them, is a design.
TEST(DesignFileValues, EverySideFamilyIsTaken)
{
    for (const int family : {0, 1, 2, 3}) {
        std::array<int, 61> values = DesignFixtures::tutor().values;
        values[36] = family;
        EXPECT_EQ(fault(values), QString()) << family;
    }
}

// A point beyond either end of the hull is named by its place in its list,
// counted from 1, and its station; a point on an end is in the hull.
TEST(DesignFileValues, APointOffTheHullIsNamedByItsPlaceInItsList)
{
    DesignFileContent tutor;
    tutor.values = DesignFixtures::tutor().values;
    tutor.deck = DesignFixtures::tutor().deck;
    const int length = tutor.values[DesignStore::iLength];
    const struct {
        int index, station;
        const char* named;
    } cases[] = {
        {0, -15, "deck point 1 at station -1.5 cm"},
        {1, length + 15, "deck point 2 at station 501.5 cm"},
        {4, length, nullptr},
        {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        DesignFileContent content = tutor;
        content.deck[c.index].setX(c.station);
        const QString fault = DesignFileValues::pointsOffHull(holder, content);
        if (c.named)
            EXPECT_TRUE(fault.startsWith(holder + QStringLiteral(" puts ") + QLatin1String(c.named))) << fault.toStdString();
        else
            EXPECT_EQ(fault, QString());
    }
}

// A hull is 200 to 9999 mm long, both ends taken; a length outside is
// refused with the range, in millimetres as a file holds it or in
// centimetres (200 mm = 20 cm, 9999 mm = 999.9 cm) as the windows show it,
// their thousands grouped.
TEST(DesignFileValues, HullsOf200To9999MillimetresAreTakenAndOthersRefusedWithTheRange)
{
    const struct {
        int length;
        const char* inFile;
        const char* inWindows;
    } cases[] = {
        {199, "199 mm", "19.9 cm"},
        {200, nullptr, nullptr},
        {201, nullptr, nullptr},
        {9998, nullptr, nullptr},
        {9999, nullptr, nullptr},
        {10000, "10,000 mm", "1,000 cm"},
        {0, "0 mm", "0 cm"},
    };
    for (const auto& c : cases) {
        std::array<int, 61> values = DesignFixtures::tutor().values;
        values[DesignStore::iLength] = c.length;
        const QString refused = DesignFileValues::lengthFault(c.length);
        const QString shown = DesignFileValues::valuesFault(values, QStringLiteral("The design"),
                                                            DesignFileValues::Units::AsTheWindowsShowThem);
        if (!c.inFile) {
            EXPECT_EQ(refused, QString()) << c.length;
            continue;
        }
        EXPECT_EQ(refused, QStringLiteral("The design file gives the length %1; a design is 200 to 9999 mm long.")
                               .arg(QLatin1String(c.inFile)))
            << c.length;
        EXPECT_EQ(shown, QStringLiteral("The design gives the length %1; a design is 20 to 999.9 cm long.")
                             .arg(QLatin1String(c.inWindows)))
            << c.length;
    }
}

// Numbers of five digits or more are grouped by thousands, a sign kept in
// front of the groups.
TEST(DesignFileValues, LongNumbersAreGroupedWithTheirSign)
{
    const struct {
        const char* whole;
        const char* shown;
    } cases[] = {
        {"1234", "1234"}, {"12345", "12,345"}, {"-12345", "-12,345"}, {"+123456", "+123,456"}, {"-1234567", "-1,234,567"},
        {"12a45", "12a45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignFileValues::number(QString::fromLatin1(c.whole)), QString::fromLatin1(c.shown)) << c.whole;
}
