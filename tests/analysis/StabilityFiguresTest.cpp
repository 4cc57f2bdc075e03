#include "analysis/HullVolumeTexts.h"
#include "analysis/SeatedCentres.h"
#include "analysis/StabilityReport.h"
#include "analysis/SweepRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

TEST(HullVolumeTexts, ReadOutsOfTheClosedHull)
{
    const HullVolumeTexts imperial = HullVolumeTexts::of(602.74, 12.34, 140, true);
    EXPECT_EQ(imperial.testWeightCap, 540);
    EXPECT_EQ(imperial.kilograms, QStringLiteral("603 kg"));
    EXPECT_EQ(imperial.cubicMetres, QStringLiteral("0.603 m^3"));
    EXPECT_EQ(imperial.cubicFeet, QStringLiteral("21.29 ft^3"));
    EXPECT_EQ(imperial.pounds, QStringLiteral("1,329 lbs"));
    EXPECT_EQ(imperial.centreOfGravity, QStringLiteral("Center of gravity of boat with no paddler 26.3 cm"));

    const HullVolumeTexts metric = HullVolumeTexts::of(1234.4, 0, 0, false);
    EXPECT_EQ(metric.kilograms, QStringLiteral("1234 kg"));
    EXPECT_EQ(metric.cubicMetres, QStringLiteral("1.234 m^3"));
    EXPECT_TRUE(metric.cubicFeet.isEmpty());
    EXPECT_TRUE(metric.pounds.isEmpty());
    EXPECT_EQ(HullVolumeTexts::of(9.99, 0, 0, false).testWeightCap, 0);
}

TEST(SeatedCentres, CentreOfGravitySeatAndBottom)
{
    // 250 mm above the bottom, draft 140, seat 30 mm above the bottom.
    const SeatedCentres upright = SeatedCentres::at(0, 110, 140, 30);
    EXPECT_NEAR(upright.G.x(), 0, 1e-9);
    EXPECT_NEAR(upright.G.y(), 110, 1e-9);
    EXPECT_NEAR(upright.K.y(), -140, 1e-9);
    EXPECT_NEAR(upright.S.x(), 0, 1e-9);
    EXPECT_NEAR(upright.S.y(), -110, 1e-9);

    const SeatedCentres heeled = SeatedCentres::at(90, 110, 140, 30);
    EXPECT_NEAR(heeled.G.x(), -110, 1e-4);
    EXPECT_NEAR(heeled.K.x(), 140, 1e-4);
    EXPECT_NEAR(heeled.S.x(), 110, 1e-4);
    EXPECT_NEAR(heeled.S.y(), 0, 1e-4);
}

namespace {

SweepRecord reported()
{
    SweepRecord s;
    s.name = QStringLiteral("RazivEvoza");
    s.length = 5005;
    s.enter = 200;
    s.leave = 4950;
    s.seamMaxWth = 580;
    s.wtrLnMaxWth = 530;
    s.rockMaxDrft = 140;
    s.designWt = 120.6;
    s.testWeightKg = 90;
    s.allWaterline = -12.5;
    s.flatCentroidY = -60;
    s.seatOverDraft = 60;
    s.htFromBottomOfBoat = 40;
    s.htFromSeat = -20;
    s.table.myRedim(90);
    for (int a = 0; a <= 90; ++a)
        s.table.set(a, -2.0f * a, -50.0f, -12.5f, 1.5f * a);
    return s;
}

}  // namespace

TEST(StabilityReport, SuggestedNameCarriesTheTimeAndTheDesign)
{
    const QDateTime at(QDate(2026, 12, 15), QTime(22, 30));
    EXPECT_EQ(StabilityReport::suggestedName(at, QStringLiteral("RazivEvoza")),
              QStringLiteral("261215_2230RazivEvoza_Stbl"));
    EXPECT_EQ(StabilityReport::suggestedName(at, QStringLiteral("ABCDEFGHIJKLMNOPQRS")),
              QStringLiteral("261215_2230ABCDEFGHIJKLMNO_Stbl"));
}

TEST(StabilityReport, LinesOfTheFile)
{
    StabilityReport::Header h;
    h.fileName = QStringLiteral("mine.txt");
    h.created = QStringLiteral("12/15/26  22:30:00");
    h.note = QStringLiteral("first\tline\r\nsecond");
    const QStringList lines = StabilityReport::lines(reported(), h);
    ASSERT_EQ(lines.size(), 124);
    EXPECT_EQ(lines[0], QStringLiteral("Stbl: STABILITY DATA"));
    EXPECT_EQ(lines[1], QStringLiteral("File Name\tmine.txt"));
    EXPECT_EQ(lines[4], QStringLiteral("Stability Note\tfirst  line | second"));
    struct Case {
        int line;
        const char* value;
    };
    for (const Case c : {Case{18, ".033"}, Case{19, "2.205"}, Case{21, "6.0"}, Case{22, "4.0"}, Case{23, "-2.0"},
                         Case{24, "90.0"}, Case{25, "12.8"}, Case{26, "500"}, Case{28, "475"}})
        EXPECT_EQ(lines[c.line - 1].section(QLatin1Char('\t'), 1), QLatin1String(c.value)) << "line " << c.line;
    // Heel 0: d = 40 - 140 = -100 mm below the design waterline.
    EXPECT_EQ(lines[33], QStringLiteral("0\t0\t0\t-6.000\t0\t-10.000\t-1.25"));
    const QStringList row45 = lines[78].split(QLatin1Char('\t'));
    ASSERT_EQ(row45.size(), 7);
    EXPECT_EQ(row45[0], QStringLiteral("45"));
    EXPECT_EQ(row45[1], QStringLiteral("6.750"));
    EXPECT_EQ(row45[4], QStringLiteral("7.071"));
    EXPECT_EQ(lines.last().section(QLatin1Char('\t'), 0, 0), QStringLiteral("90"));
}

TEST(StabilityReport, MessageNamesTheFile)
{
    EXPECT_EQ(StabilityReport::savedMessage(QStringLiteral("mine.txt")),
              QStringLiteral("Stability data on this design saved as a text file \n\nmine.txt\n\nThis file may be "
                             "examined with a spreadsheet or a word processor."));
}
