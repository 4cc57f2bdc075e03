#include "analysis/KaperBoat.h"
#include "support/DesignWriteFixture.h"
#include "core/AppFolders.h"
#include "design/WriteReadCore.h"
#include "geometry/TutorDesign.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A model with the friction example's length and surface and a light hull,
// its tables filled in the callers' order.
class KaperModel : public testing::Test {
protected:
    void fill(double ewl, double dispLB, double cp = 0.55)
    {
        model.ManuallyFillNecessaryForKaper(16.5, ewl, 30.0, dispLB, 1.8, cp, 0.5, 10.0);
        model.FillTable1A();
        model.FillTable1B();
        model.FillTable1C();
        model.FillTable2();
        model.FillTable3();
    }

    ScriptedDialogService dialogs;
    KaperBoat model;
};

TEST_F(KaperModel, ANewModelIsUnsetWithEmptyTablesAndElevenZeroRows)
{
    for (double input : {model.BOA, model.BWL, model.Cb, model.Cp, model.Cx, model.DispLB, model.EWL, model.Draft,
                         model.HalfAngleBow, model.HalfAngleStern, model.LOA, model.LWL, model.WS, model.LCB})
        EXPECT_EQ(input, -99.0);
    EXPECT_EQ(model.table1A[16][13], 0.0);
    EXPECT_EQ(model.table3[0][0], 0.0);
    ASSERT_EQ(model.Resist.UBound(), 10);
    for (int row = 0; row <= 10; ++row)
        EXPECT_EQ(model.Resist.get1(row) + model.Resist.get2(row), 0);
}

TEST_F(KaperModel, FillingTheInputsTouchesNoTableAndEmptyingKeepsThem)
{
    fill(16.0, 250.0);
    const double cell = model.table3[7][5];
    model.ManuallyFillNecessaryForKaper(16.5, 16.2, 18.0, 250.0, 1.9, 0.55, 0.52, 12.0);
    EXPECT_EQ(model.EWL, 16.2);
    EXPECT_EQ(model.LCB, 0.52);
    EXPECT_EQ(model.HalfAngleBow, 12.0);
    EXPECT_EQ(model.LOA, -99.0);
    EXPECT_EQ(model.table3[7][5], cell);
    model.EmptyKaperParameters();
    EXPECT_EQ(model.EWL, -99.0);
    EXPECT_EQ(model.table3[7][5], cell);
}

TEST_F(KaperModel, FrictionFollowsTheIttcLine)
{
    fill(16.0, 250.0);
    EXPECT_EQ(model.rdSpeedLengthRatio(4.0), 1.0);
    EXPECT_NEAR(model.rdReynolds(4.0), 8.444987e6, 1.0);
    EXPECT_NEAR(model.rdCoefficientFriction(model.rdReynolds(4.0)), 0.00309006, 5e-9);
    EXPECT_NEAR(model.rdFrictionalResistance(4.0), 4.20521, 5e-6);
    EXPECT_NEAR(model.rdFrictionalResistance(1.5), 0.708594, 5e-7);
    EXPECT_NEAR(model.rdFrictionalResistance(6.5), 10.2116, 5e-5);
    EXPECT_NEAR(model.rdCv(), 0.00095367, 5e-9);
    EXPECT_NEAR(model.rdFroudeKnotsFeet(4.0), 0.297557344, 1e-12);
    model.ManuallyFillNecessaryForKaper(10.0, 10.0, 30.0, 2240.0, 1.8, 0.55, 0.5, 10.0);
    EXPECT_NEAR(model.rdDisplacementLengthRatio(), 1000.0, 1e-9);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(KaperModel, TheConstantTablesHoldTheirCornersAndPeaks)
{
    struct Expected {
        const KaperBoat::Grid& table;
        double corners[4];
        double peak;
    };
    model.table1A[3][3] = 7.0;
    model.FillTable1A();
    model.FillTable1B();
    model.FillTable1C();
    for (const Expected& e : {Expected{model.table1A, {1.00, 1.52, 1.48, 1.00}, 1.80},
                              Expected{model.table1B, {1.00, 1.40, 1.45, 1.00}, 2.17},
                              Expected{model.table1C, {1.00, 1.41, 1.47, 1.00}, 2.47}}) {
        EXPECT_EQ(e.table[0][0], e.corners[0]);
        EXPECT_EQ(e.table[0][13], e.corners[1]);
        EXPECT_EQ(e.table[16][0], e.corners[2]);
        EXPECT_EQ(e.table[16][13], e.corners[3]);
        EXPECT_EQ(e.table[16][6], e.peak);
    }
    EXPECT_EQ(model.table1A[0][4], 1.01);
    EXPECT_EQ(model.table1A[3][3], 1.16);
}

// Every cell of the three tables, held by the sums of each row and each
// column of the method's printed tables (in hundredths) and by what holds
// across them: no value below 1.00, every column's smallest exactly 1.00, the
// three slowest and the two fastest columns alike, the peak at Cp 0.64 and
// SLR 1.0.
TEST_F(KaperModel, EveryCellOfTheConstantTablesIsTheMethodsValue)
{
    struct Expected {
        const char* name;
        const KaperBoat::Grid& table;
        int rowSums[KaperBoat::kCpRows];
        int columnSums[KaperBoat::kColumns];
        double peak;
    };
    model.FillTable1A();
    model.FillTable1B();
    model.FillTable1C();
    const Expected tables[] = {
        {"1A", model.table1A,
         {1760, 1736, 1714, 1694, 1648, 1652, 1603, 1573, 1601, 1614, 1605, 1645, 1656, 1712, 1715, 1813, 1819},
         {2186, 2186, 2186, 2163, 1807, 1846, 2091, 2027, 2114, 1991, 1993, 1992, 1989, 1989},
         1.80},
        {"1B", model.table1B,
         {1687, 1654, 1626, 1608, 1576, 1569, 1564, 1557, 1578, 1600, 1606, 1642, 1693, 1739, 1749, 1842, 1875},
         {2137, 2137, 2137, 2063, 1765, 1952, 2310, 2156, 1931, 1911, 1918, 1924, 1912, 1912},
         2.17},
        {"1C", model.table1C,
         {1691, 1640, 1624, 1594, 1571, 1557, 1565, 1562, 1594, 1615, 1614, 1675, 1727, 1774, 1787, 1891, 1936},
         {2144, 2144, 2144, 1978, 1761, 1997, 2511, 2250, 1946, 1910, 1898, 1906, 1914, 1914},
         2.47},
    };
    for (const Expected& e : tables) {
        double largest = 0.0;
        for (int i = 0; i < KaperBoat::kCpRows; ++i) {
            double sum = 0.0;
            for (int j = 0; j < KaperBoat::kColumns; ++j) {
                sum += e.table[i][j];
                largest = std::max(largest, e.table[i][j]);
                EXPECT_GE(e.table[i][j], 1.00) << e.name << " row " << i << " column " << j;
            }
            EXPECT_NEAR(sum, e.rowSums[i] / 100.0, 1e-9) << e.name << " row " << i;
            EXPECT_EQ(e.table[i][0], e.table[i][1]) << e.name << " row " << i;
            EXPECT_EQ(e.table[i][0], e.table[i][2]) << e.name << " row " << i;
            EXPECT_EQ(e.table[i][12], e.table[i][13]) << e.name << " row " << i;
        }
        for (int j = 0; j < KaperBoat::kColumns; ++j) {
            double sum = 0.0;
            double smallest = 100.0;
            for (int i = 0; i < KaperBoat::kCpRows; ++i) {
                sum += e.table[i][j];
                smallest = std::min(smallest, e.table[i][j]);
            }
            EXPECT_NEAR(sum, e.columnSums[j] / 100.0, 1e-9) << e.name << " column " << j;
            EXPECT_EQ(smallest, 1.00) << e.name << " column " << j;
        }
        EXPECT_EQ(largest, e.peak) << e.name;
        EXPECT_EQ(e.table[16][6], e.peak) << e.name;
    }
}

TEST_F(KaperModel, TableTwoBlendsByTheVolumetricCoefficient)
{
    // 1000 Cv = DispLB / 64 / 16^3 * 1000, so 262.144 lb gives 1.0.
    struct Case {
        double dispLB;
        double expectedPeak;  // at Cp 0.64, SLR 1.0
    };
    for (const Case& c : {Case{250.0, 1.80}, Case{327.68, 1.985}, Case{458.752, 2.32}, Case{1000.0, 2.47}}) {
        fill(16.0, c.dispLB);
        EXPECT_NEAR(model.table2[16][6], c.expectedPeak, 1e-12) << c.dispLB;
    }
    fill(16.0, 250.0);
    for (int i = 0; i < KaperBoat::kCpRows; ++i)
        for (int j = 0; j < KaperBoat::kColumns; ++j)
            EXPECT_EQ(model.table2[i][j], model.table1A[i][j]);
}

// On a 16 ft waterline the ratio v / 4 passes 1.7 above 6.8 knots: the
// columns of 7.0, 7.5 and 8.0 knots hold the marker 99 in every Cp row.
TEST_F(KaperModel, TableThreeResamplesAtTheSpeedsAndMarksThoseBeyond)
{
    fill(16.0, 400.0);
    for (int i = 0; i < KaperBoat::kCpRows; ++i) {
        EXPECT_EQ(model.table3[i][0], model.table2[i][0]);
        EXPECT_NEAR(model.table3[i][9], model.table2[i][11], 1e-12);
        EXPECT_NEAR(model.table3[i][10], model.table2[i][12] + 0.25 * (model.table2[i][13] - model.table2[i][12]),
                    1e-12);
        for (int j : {11, 12, 13})
            EXPECT_EQ(model.table3[i][j], 99.0) << "row " << i << ", column " << j;
    }
}

TEST_F(KaperModel, TheLookupBlendsCpRowsAndFallsBackToSlowerSpeeds)
{
    fill(16.0, 400.0, 0.555);
    EXPECT_NEAR(model.rdInfoFromTable3(4.0), (model.table3[7][5] + model.table3[8][5]) / 2.0, 1e-12);
    for (double cp : {0.64, 0.70}) {
        model.Cp = cp;
        EXPECT_NEAR(model.rdInfoFromTable3(4.0), 0.01 * model.table3[15][5] + 0.99 * model.table3[16][5], 1e-9);
    }
    model.Cp = KaperBoat::kUnset;
    EXPECT_EQ(model.rdInfoFromTable3(8.0), model.table3[0][10]);

    fill(12.0, 400.0, 0.555);
    EXPECT_EQ(model.table3[0][9], KaperBoat::kBeyondTables);
    EXPECT_EQ(model.rdInfoFromTable3(6.5), model.table3[7][8]);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    for (double knots : {1.0, 9.0}) {
        dialogs.messages.clear();
        EXPECT_EQ(model.rdInfoFromTable3(knots), 0.0);
        EXPECT_EQ(dialogs.messages, QStringList{"Exception: KaperBoat rdInfoFromTable3"});
    }
}

// Every speed of the lookup on waterlines whose tables end at different
// speeds: a speed within the tables blends the two Cp rows at its own
// column; a speed beyond them (ratio v / sqrt(EWL) above 1.7) reads the
// lower row at the fastest speed below it that lies within them, wherever
// that is (one, two or many columns down, or column 0); with none within
// them the lookup fails with its message.
TEST_F(KaperModel, EachSpeedBeyondTheTablesReadsTheFastestSlowerSpeedWithin)
{
    for (double ewl : {16.0, 12.0, 9.0, 4.0, 1.0, 0.5}) {
        fill(ewl, 400.0, 0.555);  // rows 7 and 8, half way
        const double root = std::sqrt(ewl);
        for (int column = 0; column < KaperBoat::kColumns; ++column) {
            const double knots = 1.5 + 0.5 * column;
            SCOPED_TRACE(testing::Message() << "EWL " << ewl << " ft, " << knots << " knots");
            int within = column;
            while (within >= 0 && (1.5 + 0.5 * within) / root > 1.7)
                --within;
            dialogs.messages.clear();
            const double read = model.rdInfoFromTable3(knots);
            if (within < 0) {
                EXPECT_EQ(read, 0.0);
                EXPECT_EQ(dialogs.messages, QStringList{"Exception: KaperBoat rdInfoFromTable3"});
            } else if (within == column) {
                EXPECT_NEAR(read, (model.table3[7][column] + model.table3[8][column]) / 2.0, 1e-12);
                EXPECT_TRUE(dialogs.messages.isEmpty());
            } else {
                EXPECT_EQ(read, model.table3[7][within]) << "column " << within;
                EXPECT_TRUE(dialogs.messages.isEmpty());
            }
        }
    }
}

// The first speed, 1.5 knots, reaches the tables' last ratio 1.7 at an
// effective waterline of (1.5 / 1.7)² = 0.7785 ft: a hull shorter than that
// has no speed with a multiplier, a longer one has the slow speeds.
TEST_F(KaperModel, OnlyAWaterlineShorterThanTheFirstSpeedAllowsIsBeyondTheTablesEverywhere)
{
    const struct {
        double ewl;
        bool beyond;
    } cases[] = {{0.0, true}, {0.5, true}, {0.77, true}, {0.79, false}, {12.0, false}, {16.0, false}};
    for (const auto& c : cases) {
        fill(c.ewl, 5.0);
        EXPECT_EQ(model.beyondTablesAtEverySpeed(), c.beyond) << c.ewl;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(KaperModel, AZeroLengthMarksEveryColumnAndEveryLookupFails)
{
    fill(0.0, 250.0);
    EXPECT_EQ(model.table2, model.table1C);
    EXPECT_EQ(model.table3[8][0], 99.0);
    EXPECT_EQ(model.rdInfoFromTable3(1.5), 0.0);
    EXPECT_EQ(dialogs.messages, QStringList{"Exception: KaperBoat rdInfoFromTable3"});
}

TEST_F(KaperModel, TheWormFactorFallsRisesAndJumpsAtOneAndAHalf)
{
    EXPECT_NEAR(model.rdWorm(0.0), 1.99804, 5e-6);
    EXPECT_NEAR(model.rdWorm(0.841532), 0.4, 5e-6);
    EXPECT_NEAR(model.rdWorm(std::nextafter(1.5, 0.0)), 1.79175, 5e-6);
    EXPECT_NEAR(model.rdWorm(1.5), 1.56623, 5e-6);
}

TEST_F(KaperModel, ResiduaryResistanceMultipliesItsTermsByTheTableWormAndBand)
{
    fill(16.0, 250.0);
    // D + B + E = 0.446429 + 0.171730 + 0.0138919, times W 0.530132 and band 1.
    EXPECT_NEAR(model.rdResidualResistance(4.0), 0.335070 * model.rdInfoFromTable3(4.0), 5e-6);
    // Speed-length ratio 1.625: W 1.68989 and band 0.75.
    EXPECT_NEAR(model.rdResidualResistance(6.5), 5.50952 * model.rdInfoFromTable3(6.5), 5e-5);
}

// The speed band factor at and about its bounds: 1 up to a speed-length
// ratio of 1.4 inclusive, 0.85 strictly between 1.4 and 1.6, 0.75 from 1.6 up
// to 3 exclusive, 1 again from 3. The residuary resistance is formed here by
// its own steps, each term from the hull's inputs and the worm factor from
// its formula, and only the table multiplier is the model's; over a 4 ft
// waterline (square root 2) a ratio is half the speed, exactly, so 2.8 knots
// gives the double nearest 1.4 itself.
TEST_F(KaperModel, TheSpeedBandFactorHoldsAtItsBounds)
{
    fill(4.0, 250.0);
    const auto byTheSteps = [this](double v, double f) {
        const double s = v / 2.0;
        const double a = 3.65 * s + 0.07;
        const double worm = s < 1.5 ? 0.8 * std::cos(a) + 1.2 : 0.5599999999999999 * std::cos(a) + 1.152;
        // LCB 0.5: the centre-of-buoyancy factor is 1.
        const double d = (4.0 * (250.0 * 0.00044642857)) * std::pow(v, 4.0) / 16.0;
        const double b = (0.002 * std::sqrt(1.8 / 4.0)) * std::pow(4.0 * s, 4.0);
        const double e = (0.005 * std::sin(10.0 * 0.017453293)) * std::pow(4.0 * s, 2.0);
        return (d + b + e) * worm * model.rdInfoFromTable3(v) * f;
    };
    const struct {
        const char* ratio;
        double knots;
        double band;
    } cases[] = {
        {"1.4 itself", 2.8, 1.0},
        {"just below 1.4", std::nextafter(2.8, 0.0), 1.0},
        {"just above 1.4", std::nextafter(2.8, 9.0), 0.85},
        {"1.5", 3.0, 0.85},
        {"just below 1.6", std::nextafter(3.2, 0.0), 0.85},
        {"1.6 itself", 3.2, 0.75},
        {"2.5", 5.0, 0.75},
        {"just below 3", std::nextafter(6.0, 0.0), 0.75},
        {"3 itself", 6.0, 1.0},
    };
    for (const auto& c : cases) {
        const double expected = byTheSteps(c.knots, c.band);
        ASSERT_GT(expected, 0.0) << c.ratio;
        EXPECT_NEAR(model.rdResidualResistance(c.knots), expected, 1e-12 * expected) << c.ratio;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(KaperModel, TheResistanceArrayHoldsThousandthsAtElevenSpeeds)
{
    fill(16.0, 250.0);
    EXPECT_TRUE(model.FillResistArray());
    EXPECT_EQ(model.Resist.get1(0), 709);
    EXPECT_EQ(model.Resist.get1(5), 4205);
    EXPECT_EQ(model.Resist.get1(10), 10212);
    for (int row = 0; row <= 10; ++row)
        EXPECT_EQ(model.Resist.get2(row),
                  std::lround(model.rdResidualResistance(1.5 + 0.5 * row) * 1000.0)) << row;
}

TEST_F(KaperModel, AResistanceThatIsNotANumberIsStoredAsZeroAndReported)
{
    fill(16.0, 250.0);
    ASSERT_TRUE(model.FillResistArray());
    fill(0.0, 250.0);
    dialogs.messages.clear();
    EXPECT_FALSE(model.FillResistArray());
    for (int row = 0; row <= 10; ++row)
        EXPECT_EQ(model.Resist.get2(row), 0) << row;
}

TEST_F(KaperModel, TheSpreadsheetFileHoldsEveryListAndNeverReplacesAFile)
{
    fill(16.0, 400.0);
    const QDateTime at(QDate(2026, 12, 17), QTime(9, 5, 7));
    ASSERT_TRUE(model.ReproduceTamskSpreadsheet(at));
    EXPECT_EQ(dialogs.messages, QStringList{"Data is on disk now"});
    QFile file(QDir(AppFolders::dataSubfolder("TamskData")).filePath("261217_090507ArrayMakeCode"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    file.close();
    ASSERT_EQ(lines.size(), 119);  // 118 lines, each ended
    EXPECT_EQ(lines[0], "Pass back data to match with Tamsk spreadsheet");
    EXPECT_EQ(lines[16], "0.250\t0.375\t0.500\t0.625\t0.750\t0.875\t1.000\t1.125\t1.250\t1.375\t1.500\t1.625\t"
                         "1.750\t1.875\t2.000\t2.125\t");
    EXPECT_EQ(lines[17], "\r");
    EXPECT_EQ(lines[19].section('\t', 0, 0), "1.00");
    const QStringList fit = lines[98].split('\t');
    const QStringList offsets = lines[99].split('\t');
    EXPECT_EQ(fit.mid(0, 3), (QStringList{"WFit", "0.38", "0.50"}));
    EXPECT_EQ(offsets.mid(0, 3), (QStringList{"InDelta", "0.75", "1.00"}));
    ASSERT_GE(fit.size(), 8);
    ASSERT_GE(offsets.size(), 8);
    EXPECT_EQ(fit[7], "0.88");
    EXPECT_EQ(offsets[7], "-0.25");
    // The last row of table 3 (Cp 0.64): the columns of 7.0 to 8.0 knots lie
    // beyond the tables on this 16 ft waterline and print the marker; 6.5
    // knots (ratio 1.625) lies within them.
    const QStringList lastRow = lines[117].split('\t');
    ASSERT_EQ(lastRow.size(), 16);  // the Cp, 14 columns, the closing tab
    EXPECT_EQ(lastRow[0], "0.64");
    EXPECT_NE(lastRow[11], "99.000");
    EXPECT_EQ(lastRow.mid(12, 3), (QStringList{"99.000", "99.000", "99.000"}));

    dialogs.messages.clear();
    model.EWL = 20.0;
    EXPECT_FALSE(model.ReproduceTamskSpreadsheet(at));
    EXPECT_EQ(dialogs.messages, QStringList{"Exception: KaperBoat ReproduceTamskSpreadsheet"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()).split('\n'), lines);
}

TEST_F(KaperModel, TheSpreadsheetIsRefusedOutsideTheCpRowsAndForLongHulls)
{
    const QDateTime at(QDate(2026, 12, 17), QTime(10, 0, 0));
    struct Case {
        double ewl;
        double cp;
    };
    for (const Case& c : {Case{16.0, 0.64}, Case{16.0, 0.47}, Case{25.0, 0.55}}) {
        fill(c.ewl, 400.0, c.cp);
        dialogs.messages.clear();
        EXPECT_FALSE(model.ReproduceTamskSpreadsheet(at)) << c.ewl << " " << c.cp;
        EXPECT_EQ(dialogs.messages, QStringList{"Exception: KaperBoat ReproduceTamskSpreadsheet"});
    }
    EXPECT_FALSE(QDir(AppFolders::dataSubfolder("TamskData")).exists("261217_100000ArrayMakeCode"));
}

class KaperTutor : public TutorDesign {};

TEST_F(KaperTutor, TheTutorsEffectiveWaterlineIs4698Millimetres)
{
    KaperBoat model;
    EXPECT_EQ(model.rdEWL(&kayak), 4698);
    store(WriteReadCore::iTwkWtrInUse, 1);
    store(WriteReadCore::iTwkCrvArInUse, 1);
    EXPECT_EQ(model.rdEWL(&kayak), 4698);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(KaperTutor, AFullBowOrNoAreaKeepsTheWholeWaterline)
{
    KaperBoat model;
    store(WriteReadCore::iCA_LocMaxArea, stored(WriteReadCore::iEnter));
    EXPECT_EQ(model.rdEWL(&kayak), 4750);
    kayak.defaultKayak(fixtureWrite());
    store(WriteReadCore::iCA_MaxArea, 0);
    EXPECT_EQ(model.rdEWL(&kayak), 4750);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A bow shape factor of 0 keeps the area at nothing until the sweep's last
// step, 100, where it is the largest: the sweep runs all 101 steps. There,
// with the waterline entered at the bow end, the distance is the whole bow
// length, 3200 mm, so the candidate is (3200 - 3200) / (2 - (1 + fw)) = 0
// and the waterline is shortened by the whole bow: 4950 - 3200 = 1750 mm.
TEST_F(KaperTutor, TheSweepsLastStepCountsWhenTheAreaRisesOnlyThere)
{
    KaperBoat model;
    store(WriteReadCore::iEnter, 0);
    store(WriteReadCore::iCA_B, 0);
    EXPECT_EQ(model.rdEWL(&kayak), 1750);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('|').toStdString();
}

TEST(KaperWithoutDesign, TheEffectiveWaterlineIsZeroWithAMessage)
{
    ScriptedDialogService dialogs;
    KaperBoat model;
    EXPECT_EQ(model.rdEWL(nullptr), 0);
    EXPECT_EQ(dialogs.messages, QStringList{"Exception: KaperBoat rdEWL"});
}

}  // namespace
