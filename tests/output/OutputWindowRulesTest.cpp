// The output window's rules that need no window: the stations of a section
// range, the paper scale's length texts and the suggested file names.
#include "output/OutputFileName.h"
#include "output/PaperScale.h"
#include "output/SectionRange.h"

#include <gtest/gtest.h>

namespace {

QVector<int> cm(const QVector<int>& mm)
{
    QVector<int> out;
    for (int v : mm)
        out << v / 10;
    return out;
}

TEST(SectionRangeStations, CountsAndStationsOfTheRange)
{
    const struct {
        int start, end, interval, length;
        int count;
        int first, last;
    } cases[] = {
        {0, 520, 5, 5200, 103, 5, 515},  {0, 520, 1, 5200, 519, 1, 519}, {100, 200, 30, 5200, 4, 100, 190},
        {0, 200, 30, 5200, 6, 30, 180},  {500, 520, 10, 5200, 2, 500, 510}, {0, 3, 5, 5200, 1, 1, 1},
        {250, 250, 5, 5200, 1, 250, 250}, {0, 500, 5, 5000, 99, 5, 495},
        // From the bow tip, an end one interval aft is no longer closer to
        // the bow than the interval: the first section stands one interval
        // aft of the tip, not at 1 cm.
        {0, 4, 5, 5200, 1, 1, 1},         {0, 5, 5, 5200, 1, 5, 5},        {0, 6, 5, 5200, 1, 5, 5},
        {0, 30, 30, 5200, 1, 30, 30},
    };
    for (const auto& c : cases) {
        const QVector<int> s = cm(SectionRange::stations(c.start, c.end, c.interval, c.length));
        ASSERT_EQ(s.size(), c.count) << c.start << " " << c.end << " " << c.interval;
        EXPECT_EQ(s.first(), c.first);
        EXPECT_EQ(s.last(), c.last);
    }
}

TEST(SectionRangeStations, FieldLimitsFollowTheLength)
{
    EXPECT_EQ(SectionRange::startMax(5200), 519);
    EXPECT_EQ(SectionRange::endMax(5200), 520);
    EXPECT_EQ(SectionRange::intervalMax(5200), 104);
    EXPECT_EQ(SectionRange::intervalMax(12000), 200);
}

TEST(PaperScaleTexts, LengthOnPaperOfA5000mmHull)
{
    const struct {
        int step;
        const char* name;
        const char* metric;
        const char* feetInch;
        const char* decimalFeet;
    } cases[] = {
        {1, "1/16 Size", "31.3", "12.3\"", "1.02'"},     {2, "1/10 Size", "50", "19.7\"", "1.64'"},
        {3, "1/8 Size", "62.5", "24.6\"", "2.05'"},      {4, "1/6 Size", "83.3", "32.8\"", "2.73'"},
        {5, "1/5 Size", "100", "39.4\"", "3.3'"},        {6, "1/4 Size", "125", "49.2\"", "4.1'"},
        {7, "1/2 Size", "250", "8' 2\"", "8.2'"},        {8, "2/3 Size", "333.3", "10' 11\"", "10.9'"},
        {9, "3/4 Size", "375", "12' 4\"", "12.3'"},      {10, "Lifesize", "500", "16' 5\"", "16.4'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PaperScale::name(c.step), c.name);
        const QString base = QStringLiteral("Length: ") + c.metric + QStringLiteral(" cm");
        EXPECT_EQ(PaperScale::lengthText(c.step, 5000, 0), base);
        EXPECT_EQ(PaperScale::lengthText(c.step, 5000, 1), base + QStringLiteral("      ") + c.feetInch);
        EXPECT_EQ(PaperScale::lengthText(c.step, 5000, 2), base + QStringLiteral("      ") + c.decimalFeet);
    }
    // A step beyond either end of the scale is that end.
    EXPECT_EQ(PaperScale::name(0), "1/16 Size");
    EXPECT_EQ(PaperScale::name(11), "Lifesize");
    EXPECT_EQ(PaperScale::lengthText(11, 5000, 0), "Length: 500 cm");
    EXPECT_EQ(PaperScale::lengthText(1, 5004, 0), "Length: 31.3 cm");
    EXPECT_EQ(PaperScale::lengthText(10, 5004, 0), "Length: 500.4 cm");
}

TEST(SuggestedNames, DateKindNameAndTag)
{
    const QDateTime at(QDate(2024, 1, 31), QTime(9, 5));
    EXPECT_EQ(OutputFileName::suggested(at, QString(), "RazivEvoza", 13, "_xsHVPF"), "240131_0905RazivEvoza_xsHVPF");
    EXPECT_EQ(OutputFileName::suggested(at, "XYP_", "A very long design name", 15), "240131_0905XYP_A very long des");
    EXPECT_EQ(OutputFileName::suggested(at, "XYZ_", "../up:\\x\ty", 15), "240131_0905XYZ_..upxy");
}

}  // namespace
