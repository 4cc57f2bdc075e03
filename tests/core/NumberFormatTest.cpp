/*
 * Checks number formatting by pattern with one parameterised test. Each row holds a value, a
 * pattern and the exact text wanted, and the body gets one row a run from GetParam. The rows stand
 * in the instantiation at the end, so a new case needs only a new row there.
 */
#include "core/NumberFormat.h"

#include <gtest/gtest.h>

#include <ostream>

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// FormatCase; otherwise a row is printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " as " << c.pattern;
}

class NumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NumberFormatTest, FormatsAsThePatternShows)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(NumberFormat::format(c.value, QString::fromLatin1(c.pattern)).toStdString(), c.expected)
        << c.value << " with " << c.pattern;
}

// Halves go away from zero by the decimal digits: 2.675 is stored slightly below itself, yet gives
// 2.68. A negative that rounds to zero loses its sign (-0.04 gives 0.0). Before a point, 0 forces
// a digit and # does not: 0.50 against .5.
INSTANTIATE_TEST_SUITE_P(
    Patterns, NumberFormatTest,
    ::testing::Values(FormatCase{0, "-#", "0"}, FormatCase{-42, "-#", "-42"}, FormatCase{123456, "-#", "123456"},
                      FormatCase{1.5, "-#", "2"}, FormatCase{-1.5, "-#", "-2"}, FormatCase{2.5, "#", "3"},
                      FormatCase{3.14159, "-0000#.0000", "00003.1416"},
                      FormatCase{-3.14159, "-0000#.0000", "-00003.1416"},
                      FormatCase{123456.5, "-0000#.0000", "123456.5000"},
                      FormatCase{1234567.891, "###,##0.00", "1,234,567.89"},
                      FormatCase{0.5, "###,##0.00", "0.50"}, FormatCase{999.995, "###,##0.00", "1,000.00"},
                      FormatCase{12.34, "-###0.0", "12.3"}, FormatCase{-0.04, "-###0.0", "0.0"},
                      FormatCase{7, "0#", "07"}, FormatCase{12, "0#", "12"}, FormatCase{42, "-0000#", "00042"},
                      FormatCase{2.675, "#.##", "2.68"}, FormatCase{2.5, "#.##", "2.5"},
                      FormatCase{3, "#.##", "3"}, FormatCase{-5, "#", "-5"},
                      FormatCase{0.5527, ".000", ".553"}, FormatCase{0.6873, ".00", ".69"},
                      FormatCase{1.25, ".00", "1.25"}, FormatCase{0.5, "-#.0", ".5"},
                      FormatCase{-0.5, "-#.0", "-.5"}, FormatCase{0, "#.00", ".00"},
                      FormatCase{0.25, "###.0", ".3"}, FormatCase{0.4, "-#.#", ".4"},
                      FormatCase{0.53, "###%", "53%"},
                      FormatCase{0.5326, "###%", "53%"}, FormatCase{1.004, "###%", "100%"}));
