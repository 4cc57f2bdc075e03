/*
 * Checks the texts and figures that the stability analysis hands to the user: the read-outs of a
 * closed hull, the centres of a seated paddler turned by the heel, and the tab-separated report of
 * a sweep. Both tests of the report's lines start from the same SweepRecord, in millimetres and
 * kilograms, and compare fields by position. That position is fixed: 33 lines come first, then one
 * row for each heel from 0 to 90, so heel a stands at index 33 + a and the list has 124 lines.
 */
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
    // The centre of gravity text adds centimetres to a draft in millimetres: 12.34 + 140 / 10 =
    // 26.34, shown as 26.3 cm. The volume is the weight over 1000, and the texts are rounded, not
    // cut: 602.74 gives 603 kg.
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
    // Heights count from the waterline at y = 0, so the bottom lies at minus the draft and the
    // seat at -140 + 30 = -110.
    EXPECT_NEAR(upright.G.x(), 0, 1e-9);
    EXPECT_NEAR(upright.G.y(), 110, 1e-9);
    EXPECT_NEAR(upright.K.y(), -140, 1e-9);
    EXPECT_NEAR(upright.S.x(), 0, 1e-9);
    EXPECT_NEAR(upright.S.y(), -110, 1e-9);

    const SeatedCentres heeled = SeatedCentres::at(90, 110, 140, 30);
    // The heel turns a point (0, y) into (-y sin, y cos). At 90 degrees the centre of gravity at y
    // = 110 goes to x = -110, while the bottom at y = -140 goes to x = 140.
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
    // The argument is the last index, not the count: the loop below fills row 90 too.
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
    // The design's name is cut after 15 characters, here at the O; the time and the ending stay
    // whole.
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
    // Tabs separate the fields and each list entry is one line, so a tab in the note becomes two
    // spaces and a line break becomes a bar. Otherwise the note would shift the fields and rows
    // after it.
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
    // Index 78 is 33 + 45. The righting arm is 1.5 * 45 = 67.5 mm, and the centre of gravity 100
    // mm below the waterline swings out by 100 * sin 45 = 70.71 mm.
    const QStringList row45 = lines[78].split(QLatin1Char('\t'));
    ASSERT_EQ(row45.size(), 7);
    EXPECT_EQ(row45[0], QStringLiteral("45"));
    EXPECT_EQ(row45[1], QStringLiteral("6.750"));
    EXPECT_EQ(row45[4], QStringLiteral("7.071"));
    EXPECT_EQ(lines.last().section(QLatin1Char('\t'), 0, 0), QStringLiteral("90"));
}

// A sweep whose four table columns each change their own way with the heel:
// every row of the report holds, field by field, its own heel's righting
// arm, centre of buoyancy, centre of gravity turned by the heel and
// waterline, in centimetres, worked here from the sweep.
TEST(StabilityReport, EveryHeelRowHoldsItsOwnFiguresInTheirColumns)
{
    SweepRecord s = reported();
    // The divisors are powers of two, so the casts to float below lose nothing and the expected
    // values can be worked in double.
    const auto xCB = [](int a) { return -(a * a) / 64.0; };
    const auto yCB = [](int a) { return -50 + a / 4.0; };
    const auto waterline = [](int a) { return -12.5 + a / 8.0; };
    const auto gz = [](int a) { return 1.5 * a + (a * a) / 256.0; };
    for (int a = 0; a <= 90; ++a)
        s.table.set(a, float(xCB(a)), float(yCB(a)), float(waterline(a)), float(gz(a)));
    const QStringList lines = StabilityReport::lines(s, StabilityReport::Header{});
    ASSERT_EQ(lines.size(), 124);
    EXPECT_EQ(lines[32].split(QLatin1Char('\t')),
              QStringList({"Angle", "GZ cm", "xCB", "yCB", "xCG", "yCG", "Waterline Variance"}));
    // The centre of gravity's height over the design waterline, mm.
    const double d = s.htFromBottomOfBoat - s.rockMaxDrft;
    for (int a = 0; a <= 90; ++a) {
        SCOPED_TRACE(a);
        // At heel 40, for example, the arm is 60 + 1600 / 256 = 66.25 mm or 6.625 cm, xCB is -2.5
        // cm, yCB is -4 cm and the waterline -0.75 cm.
        const QStringList fields = lines[33 + a].split(QLatin1Char('\t'));
        ASSERT_EQ(fields.size(), 7);
        EXPECT_EQ(fields[0], QString::number(a));
        const double radians = a * 3.14159265358979 / 180;
        // The upright row takes the flat hull's centre and the upright waterline.
        const double expected[6] = {
            gz(a) * (a > 0) / 10,
            xCB(a) * (a > 0) / 10,
            (a > 0 ? yCB(a) : s.flatCentroidY) / 10,
            -d * std::sin(radians) / 10,
            d * std::cos(radians) / 10,
            (a > 0 ? waterline(a) : s.allWaterline) / 10,
        };
        // Field 0 is the angle, hence f + 1. The tolerance is half a unit of the third decimal,
        // plus a little for the arithmetic.
        for (int f = 0; f < 6; ++f)
            EXPECT_NEAR(QString(fields[f + 1]).remove(QLatin1Char(',')).toDouble(), expected[f], 0.0005 + 1e-6)
                << "field " << f + 1 << " " << fields[f + 1].toStdString();
    }
}

TEST(StabilityReport, MessageNamesTheFile)
{
    EXPECT_EQ(StabilityReport::savedMessage(QStringLiteral("mine.txt")),
              QStringLiteral("Stability data on this design saved as a text file \n\nmine.txt\n\nThis file may be "
                             "examined with a spreadsheet or a word processor."));
}
