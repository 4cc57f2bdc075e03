/*
 * Checks the conversions between the text of a numeric field and the stored number, in both
 * directions. Whole units, tenths and half widths each have a reader and a writer, and they share
 * one convention: an empty text stands for -1, and -1 is written as an empty text. Numbers too
 * large for an int end at its limits, and two further helpers tidy typed decimals.
 */
#include "controls/EntryText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

TEST(EntryText, ReadsTheLeadingNumber)
{
    // Reading stops at the first character that cannot continue the number: "1,234" gives 1 and
    // "1.2.3" gives 1.2. An exponent counts only with digits after it, so "2e3" is 2000 but "2e+"
    // stays 2. A text with no number at its start gives 0.
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"12", 12},       {"12.34", 12.34}, {"  7abc", 7},  {"abc", 0},    {"", 0},
                 {".", 0},         {"12.", 12},      {".5", 0.5},    {"-3.5", -3.5}, {"+4", 4},
                 {"1.2.3", 1.2},   {"2e3", 2000},    {"2e", 2},      {"2e+", 2},     {"1,234", 1},
                 {"0450", 450}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(EntryText::leadingNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
    EXPECT_EQ(EntryText::leadingNumber(QStringLiteral("1e999")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(EntryText::leadingNumber(QStringLiteral("-1e999")), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(EntryText::leadingNumber(QStringLiteral("1e-999")), 0.0);
    // A field never typed in holds a null text, which reads as 0 as well.
    EXPECT_EQ(EntryText::leadingNumber(QString()), 0.0);
}

TEST(EntryText, OutOfRangeNumbersEndAtTheIntegerRange)
{
    // Converting a double outside the int range is undefined in C++, so such values are held at
    // INT_MAX or INT_MIN, and NaN becomes 0.
    EXPECT_EQ(EntryText::truncatedInt(1e12), INT_MAX);
    EXPECT_EQ(EntryText::truncatedInt(-1e12), INT_MIN);
    EXPECT_EQ(EntryText::truncatedInt(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(EntryText::truncatedInt(std::nan("")), 0);
    EXPECT_EQ(EntryText::truncatedInt(45.9), 45);
    EXPECT_EQ(EntryText::truncatedInt(-45.9), -45);
    // Halves round away from zero on both sides, while truncation drops the fraction towards zero.
    EXPECT_EQ(EntryText::roundedInt(2.5), 3);
    EXPECT_EQ(EntryText::roundedInt(-2.5), -3);
    EXPECT_EQ(EntryText::wholeUnitsFromText(QStringLiteral("99999999999999"), 10), INT_MAX);
}

TEST(EntryText, WholeDisplayUnits)
{
    EXPECT_EQ(EntryText::wholeUnitsFromText(QStringLiteral("12"), 10), 120);
    EXPECT_EQ(EntryText::wholeUnitsFromText(QStringLiteral("45"), 100), 4500);
    EXPECT_EQ(EntryText::wholeUnitsFromText(QStringLiteral("85"), 1000), 85000);
    // Empty and unreadable differ: no text gives -1, but "x" is read as the number 0.
    EXPECT_EQ(EntryText::wholeUnitsFromText(QString(), 10), -1);
    EXPECT_EQ(EntryText::wholeUnitsFromText(QStringLiteral("x"), 10), 0);
    // The remainder is cut, not rounded: 4567 / 10 shows 456, so reading that text back gives 4560
    // and not the stored value.
    EXPECT_EQ(EntryText::wholeUnitsText(4567, 10), QStringLiteral("456"));
    EXPECT_EQ(EntryText::wholeUnitsText(4599, 100), QStringLiteral("45"));
    EXPECT_EQ(EntryText::wholeUnitsText(85000, 1000), QStringLiteral("85"));
    EXPECT_EQ(EntryText::wholeUnitsText(-1, 10), QString());
}

TEST(EntryText, CentimetresWithOneDecimal)
{
    const struct {
        int mm;
        const char* text;
    } shown[] = {{120, "12"}, {123, "12.3"}, {5, "0.5"}, {0, "0"}, {6000, "600"}, {1001, "100.1"}};
    // Each pair is checked both ways, so showing a millimetre value and reading it back leaves it
    // unchanged.
    for (const auto& c : shown) {
        EXPECT_EQ(EntryText::tenthsText(c.mm), QString::fromLatin1(c.text)) << c.mm;
        EXPECT_EQ(EntryText::tenthsFromText(QString::fromLatin1(c.text)), c.mm) << c.text;
    }
    EXPECT_EQ(EntryText::tenthsText(-1), QString());
    EXPECT_EQ(EntryText::tenthsFromText(QString()), -1);
    EXPECT_EQ(EntryText::tenthsFromText(QStringLiteral(".")), 0);
}

TEST(EntryText, HalfWidthsShownAsFullWidths)
{
    EXPECT_EQ(EntryText::halfWidthFromText(QStringLiteral("60")), 300);
    // The text is a full width in centimetres, the result half of it in millimetres: 30.1 is 301
    // mm, whose half, 150.5, rounds up to 151. Written back, 151 doubles to 302 and shows "30.2",
    // so an odd millimetre typed does not survive the round trip.
    EXPECT_EQ(EntryText::halfWidthFromText(QStringLiteral("30.1")), 151);
    EXPECT_EQ(EntryText::halfWidthFromText(QStringLiteral("30.3")), 152);
    EXPECT_EQ(EntryText::halfWidthFromText(QStringLiteral("12.")), 60);
    EXPECT_EQ(EntryText::halfWidthFromText(QString()), -1);
    EXPECT_EQ(EntryText::halfWidthText(300), QStringLiteral("60"));
    EXPECT_EQ(EntryText::halfWidthText(151), QStringLiteral("30.2"));
    EXPECT_EQ(EntryText::halfWidthText(152), QStringLiteral("30.4"));
    EXPECT_EQ(EntryText::halfWidthText(-1), QString());
}

TEST(EntryText, KeepsOnePointAndOneCharacterAfterIt)
{
    EXPECT_EQ(EntryText::keepOneAfterPoint(QStringLiteral("30.15")), QStringLiteral("30.1"));
    EXPECT_EQ(EntryText::keepOneAfterPoint(QStringLiteral("1.2.3")), QStringLiteral("1.2"));
    EXPECT_EQ(EntryText::keepOneAfterPoint(QStringLiteral("12.")), QStringLiteral("12."));
    // Characters past the first decimal are cut without rounding, so 0.05 becomes "0.0" and not
    // "0.1".
    EXPECT_EQ(EntryText::keepOneAfterPoint(QStringLiteral("0.05")), QStringLiteral("0.0"));
    EXPECT_EQ(EntryText::keepOneAfterPoint(QStringLiteral("..5")), QStringLiteral(".5"));
    EXPECT_EQ(EntryText::keepOneAfterPoint(QStringLiteral("42")), QStringLiteral("42"));
}

TEST(EntryText, RealFieldCleaningAndDisplay)
{
    // Unlike the cut above, surplus decimals are rounded: "3.999" at two places gives "4.00". A
    // second point is dropped and its digits close up, so "1.2.3" becomes "1.23". Fewer decimals
    // than the limit are not padded, and an empty text becomes "0".
    const struct {
        const char* typed;
        int afterDecimal;
        const char* cleaned;
    } cleaning[] = {{"3.14159", 2, "3.14"}, {"3.1", 2, "3.1"},  {"3.", 2, "3"},      {"3.0", 2, "3.0"},
                    {"1.2.3", 2, "1.23"},   {".5", 2, "0.5"},   {"3.999", 2, "4.00"}, {"..5", 2, "0.5"},
                    {"3.7", 0, "4"},        {"12.36", 1, "12.4"}, {"", 2, "0"}};
    for (const auto& c : cleaning)
        EXPECT_EQ(EntryText::oneOrNoDecimal(QString::fromLatin1(c.typed), c.afterDecimal), QString::fromLatin1(c.cleaned))
            << c.typed;

    // Here a fraction is padded to the full count of places, while a whole value shows no
    // decimals.
    EXPECT_EQ(EntryText::realText(3.1, 2), QStringLiteral("3.10"));
    EXPECT_EQ(EntryText::realText(4.0, 2), QStringLiteral("4"));
    EXPECT_EQ(EntryText::realText(0.45, 3), QStringLiteral("0.450"));
    EXPECT_EQ(EntryText::realText(0.5, 2), QStringLiteral("0.50"));
}
