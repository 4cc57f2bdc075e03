#include "core/general/UnitText.h"

#include "app/App.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogService.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <limits>

namespace {

struct TextCase {
    double value;
    const char* expected;
};

template <typename F>
void expectTexts(F function, std::initializer_list<TextCase> cases, const char* name)
{
    for (const TextCase& c : cases)
        EXPECT_EQ(function(c.value).toStdString(), c.expected) << name << "(" << c.value << ")";
}

const QString FeetInchFailure =
    QStringLiteral("Exception - CLASS: GeneralMethods * METHOD: sFeetInch\nGeneralMethods.sFeetInch");

}  // namespace

// 1000 mm is 3.28 ft; the pattern narrows at 10 and 1000 mm, and every
// negative length keeps three decimals.
TEST(UnitText, DecimalFeetByLength)
{
    expectTexts([](double mm) { return GeneralMethods::sDecimalFeet(int(mm)); },
                {{0, ""},
                 {9, "0.030'"},
                 {10, "0.03'"},
                 {999, "3.28'"},
                 {1000, "3.3'"},
                 {5000, "16.4'"},
                 {1000000, "3,280.8'"},
                 {-5, "-0.016'"},
                 {-2000, "-6.562'"}},
                "sDecimalFeet");
}

// 29.9 mm = 1.18 in, 30 mm = 1.2 in, 1500 mm = 59.06 in = 4' 11.06",
// 1815 mm = 71.46 in, 1825 mm = 71.85 in (rest carried into the feet),
// 1830 mm = 72.05 in, 3000 mm = 118.11 in.
TEST(UnitText, FeetAndInchesByLength)
{
    ScriptedDialogService dialogs;
    expectTexts(GeneralMethods::sFeetInch,
                {{0, ""},
                 {29.9, "1.18\""},
                 {30, "1.2\""},
                 {1499.9, "59.1\""},
                 {1500, "4' 11\""},
                 {1815, "5' 11\""},
                 {1825, "6' "},
                 {1830, "6' "},
                 {3000, "9' 10\""},
                 {1537, "5' 1\""},      // 60.51 in: a rest of 0.51 rounds up to 1"
                 {1536, "5' "},         // 60.47 in: a rest below 0.5 shows no inches
                 {-100, "-3.94\""},
                 {-5000, "-196.85\""}},
                "sFeetInch");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A length far beyond any hull's is still written, by the same steps: the
// wetted girth of a section solved with no depth to hold its area, which a
// design may open with, 399,607,819,246 mm = 15,732,591,812.34 in, that is
// 1,311,049,317 feet and a rest of 8.34 in; 1e12 mm = 39,370,080,000 in,
// 3,280,840,000 feet and no rest.
TEST(UnitText, FeetAndInchesOfLengthsBeyondAnyHull)
{
    ScriptedDialogService dialogs;
    expectTexts(GeneralMethods::sFeetInch,
                {{399607819246.04578, "1311049317' 8\""}, {1e12, "3280840000' "}}, "sFeetInch");
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The same girths in decimal feet, directly and by the preference:
// 399,607,819,246 mm = 15,732,591,812.34 in = 1,311,049,317.70 ft; 1e12 mm =
// 3,280,840,000 ft; -3e9 mm = -9,842,520 ft (three decimals, as every
// negative length).
TEST(UnitText, DecimalFeetOfLengthsBeyondAnyHull)
{
    App app;
    ScriptedDialogService dialogs;
    const struct {
        double mm;
        const char* expected;
    } cases[] = {{399607819246.04578, "1,311,049,317.7'"}, {1e12, "3,280,840,000.0'"}, {-3e9, "-9,842,520.000'"}};
    app.Prefer->Imperial = 2;
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralMethods::sDecimalFeet(static_cast<qint64>(c.mm)).toStdString(), c.expected) << c.mm;
        EXPECT_EQ(GeneralMethods::imperialTextFromMM(c.mm).toStdString(), c.expected) << c.mm;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// Past the widest whole number (1e21 mm is about 3.9e19 in) there are no
// whole inches to write.
TEST(UnitText, FeetAndInchesRefusesLengthsWithNoWholeInches)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double mm : {nan, inf, 1e21}) {
        ScriptedDialogService dialogs;
        LogCapture log;
        LogCapture::lines().clear();
        EXPECT_EQ(GeneralMethods::sFeetInch(mm), QString()) << mm;
        EXPECT_EQ(dialogs.messages, QStringList{FeetInchFailure}) << mm;
        EXPECT_EQ(LogCapture::lines(), QStringList{QStringLiteral("Exception - GeneralMethods.sFeetInch")}) << mm;
    }
}

TEST(UnitText, ImperialTextFollowsThePreference)
{
    App app;
    ScriptedDialogService dialogs;
    const struct {
        int imperial;
        int mm;
        const char* expected;
    } cases[] = {{0, 1500, ""},        {1, 1500, "4' 11\""}, {1, 29, "1.14\""}, {2, 1000, "3.3'"},
                 {2, 9, "0.030'"},      {3, 1500, ""},        {-1, 1500, ""},    {1, 0, ""},
                 {2, 0, ""}};
    for (const auto& c : cases) {
        app.Prefer->Imperial = c.imperial;
        EXPECT_EQ(GeneralMethods::imperialTextFromMM(c.mm).toStdString(), c.expected)
            << "Imperial " << c.imperial << ", " << c.mm << " mm";
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(UnitText, ImperialTextWithoutPreferencesIsReported)
{
    const QString failure = QStringLiteral("Exception - CLASS: GeneralMethods * METHOD: imperialTextFromMM");
    {
        ScriptedDialogService dialogs;
        LogCapture log;
        LogCapture::lines().clear();
        EXPECT_EQ(GeneralMethods::imperialTextFromMM(1500), QString());
        EXPECT_EQ(dialogs.messages, QStringList{failure});
        EXPECT_EQ(LogCapture::lines(), QStringList{failure});
    }
    {
        App app;
        app.Prefer.reset();
        ScriptedDialogService dialogs;
        EXPECT_EQ(GeneralMethods::imperialTextFromMM(1500), QString());
        EXPECT_EQ(dialogs.messages, QStringList{failure});
    }
}

// 6451 mm^2 = 9.999 in^2 (one decimal), 6452 mm^2 = 10.0006 in^2 (none).
TEST(UnitText, SquareInchesByArea)
{
    expectTexts([](double mm2) { return GeneralMethods::sDecimal_InchSquared(int(mm2)); },
                {{0, ""},
                 {6451, "10.0 in^2"},
                 {6452, "10 in^2"},
                 {1000, "1.6 in^2"},
                 {1000000, "1,550 in^2"},
                 {-1000, "-1.6 in^2"}},
                "sDecimal_InchSquared");
}

// 500 mm^2 = 0.0054 ft^2 = 0.775 in^2; 929 mm^2 = 0.0099998 ft^2 is still in
// square inches; 5000 mm^2 = 0.054 ft^2.
TEST(UnitText, SquareFeetByArea)
{
    expectTexts([](double mm2) { return GeneralMethods::sDecimalFootSquared(int(mm2)); },
                {{0, ""},
                 {500, "0.775 in^2"},
                 {929, "1.440 in^2"},
                 {930, "0.010 ft^2"},
                 {5000, "0.054 ft^2"},
                 {10000, "0.11 ft^2"},
                 {1000000, "10.8 ft^2"},
                 {10000000, "108 ft^2"},
                 {1000000000, "10,764 ft^2"},
                 {-500, "-0.775 in^2"}},
                "sDecimalFootSquared");
}

// Areas past the integer range of square millimetres, directly and by the
// preference, the fraction dropped: 3e9 mm^2 = 4,650,009 in^2 = 32,292 ft^2;
// 1e12 mm^2 = 1,550,003,000 in^2 = 10,764,100 ft^2 (at 0.001550003 in^2 and
// 0.0000107641 ft^2 to the mm^2, as the read-outs write them).
TEST(UnitText, AreasBeyondAnyHull)
{
    App app;
    ScriptedDialogService dialogs;
    const struct {
        double mm2;
        const char* squareInches;
        const char* squareFeet;
    } cases[] = {{3e9, "4,650,009 in^2", "32,292 ft^2"},
                 {3e9 + 0.75, "4,650,009 in^2", "32,292 ft^2"},
                 {1e12, "1,550,003,000 in^2", "10,764,100 ft^2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralMethods::sDecimal_InchSquared(static_cast<qint64>(c.mm2)).toStdString(), c.squareInches)
            << c.mm2;
        app.Prefer->Imperial = 1;
        EXPECT_EQ(GeneralMethods::imperialTextFromMM2(c.mm2).toStdString(), c.squareInches) << c.mm2;
        app.Prefer->Imperial = 2;
        EXPECT_EQ(GeneralMethods::imperialTextFromMM2(c.mm2).toStdString(), c.squareFeet) << c.mm2;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// An area that is no number has no whole square millimetres: it is told, and
// the twin is empty, in both forms.
TEST(UnitText, AreaThatIsNoNumberIsReported)
{
    const QString failure = QStringLiteral("Exception - CLASS: GeneralMethods * METHOD: imperialTextFromMM2");
    App app;
    for (const int imperial : {1, 2}) {
        for (const double mm2 : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            ScriptedDialogService dialogs;
            app.Prefer->Imperial = imperial;
            EXPECT_EQ(GeneralMethods::imperialTextFromMM2(mm2), QString()) << imperial << " " << mm2;
            EXPECT_EQ(dialogs.messages, QStringList{failure}) << imperial << " " << mm2;
        }
    }
}

// 1.5 kg = 3.31 lb; the patterns change at 2 and 10 kg, not at pounds.
TEST(UnitText, PoundsFromKilograms)
{
    expectTexts(GeneralMethods::sLbs,
                {{0, "0 lbs"},
                 {1.5, "3.31 lbs"},
                 {2, "4.4 lbs"},
                 {9.99, "22.0 lbs"},
                 {10, "22 lbs"},
                 {1000, "2,205 lbs"},
                 {-1, "-2.20 lbs"}},
                "sLbs");
}

// 0.5 cm^3 keeps four decimals; 150000 cm^3 = 330.69 lb has none. The
// thresholds test the cubic centimetres.
TEST(UnitText, PoundsFromCubicCentimetres)
{
    expectTexts(GeneralMethods::sLbsFromCM_Cube,
                {{0, "0 lbs"},
                 {0.5, "0.0011 lbs"},
                 {1, "0.002 lbs"},
                 {5, "0.01 lbs"},
                 {50, "0.1 lbs"},
                 {150000, "331 lbs"},
                 {-0.5, "-0.0011 lbs"}},
                "sLbsFromCM_Cube");
}

TEST(UnitText, CentimetresWithChosenDecimals)
{
    const struct {
        double mm;
        int decimals;
        const char* expected;
    } cases[] = {{1234, 0, "123"},           {1234, 1, "123.4"},           {1234, 2, "123.40"},
                 {1234, 3, "123.400"},       {1234.5678, 4, "123.4568"},   {1234.5678, 5, "123.45678"},
                 {1234.5678, 6, "123.456780"}, {1234, 7, "123.40"},        {1234, -1, "123.40"},
                 {0, 2, ".00"},              {0, 0, "0"},                  {-15, 0, "-2"},
                 {-15, 1, "-1.5"},           {5, 1, ".5"},                 {0, 1, ".0"},
                 {-4, 1, "-.4"},             {12345678, 0, "1234568"}};
    for (const auto& c : cases)
        EXPECT_EQ(GeneralMethods::sMm2Cm(c.mm, c.decimals).toStdString(), c.expected)
            << c.mm << " mm with " << c.decimals << " decimals";
}
