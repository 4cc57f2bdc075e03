#include "output/DXF.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double tolerance = 0.001;

class TestHull : public testing::Test {
protected:
    TestHull() { mesh.TestFillAct(); }

    int sampleAt(int z) const { return static_cast<int>(mesh.ActPreZmm.indexOf(z)); }

    ScriptedDialogService dialogs;
    DXF mesh;
};

TEST(DxfQuarterEllipse, ValuesAtTheEndsAndBetween)
{
    EXPECT_NEAR(DXF::rTestSinvalue_StartDeltaCosvalue(20, 230, 0.0), 250.0, 1e-12);
    EXPECT_NEAR(DXF::rTestSinvalue_StartDeltaCosvalue(0, -100, 1.0), 0.0, 1e-12);
    EXPECT_NEAR(DXF::rTestSinvalue_StartDeltaCosvalue(300, 50, 0.5), 300 + 25 * std::sqrt(3.0), 1e-9);
}

TEST_F(TestHull, BulkheadsAndCounts)
{
    EXPECT_EQ(mesh.GetBZList(), QList<int>({200, 2800, 3100, 3200, 3300, 4950}));
    EXPECT_EQ(mesh.GetTotBulk(), 6);
    EXPECT_EQ(mesh.GetEnterNB(), 0);
    EXPECT_EQ(mesh.GetLeaveNB(), 5);
    EXPECT_EQ(mesh.GetTotUW(), 4);
    EXPECT_EQ(mesh.OffsetUW, 1);
    EXPECT_EQ(mesh.GetNumDK(), 1);
    EXPECT_EQ(mesh.GetNumSD(), 2);
    EXPECT_EQ(mesh.GetNumUW(), 1);
    EXPECT_EQ(mesh.ActPreZmm.size(), 499);
    EXPECT_EQ(mesh.OffsetActPreWa, 20);
    EXPECT_EQ(mesh.ActWaX.size(), 474);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(TestHull, ProfileExtremesAndKeelEnds)
{
    EXPECT_NEAR(mesh.ActDkY.at(sampleAt(3400)), 350.0, tolerance);
    EXPECT_NEAR(mesh.ActSmY.at(sampleAt(2800)), 200.0, tolerance);
    EXPECT_NEAR(mesh.ActSmX.at(sampleAt(3300)), 300.0, tolerance);
    EXPECT_NEAR(mesh.ActWaX.at(sampleAt(3100) - mesh.OffsetActPreWa), 250.0, tolerance);
    EXPECT_NEAR(mesh.ActKlY.at(sampleAt(3200)), -100.0, tolerance);
    EXPECT_NEAR(mesh.ActKlY.at(sampleAt(200)), 0.0, tolerance);
    EXPECT_NEAR(mesh.ActKlY.at(sampleAt(4950)), 0.0, tolerance);
    EXPECT_NEAR(mesh.ActKlY.at(0), 285.0, tolerance);
    EXPECT_NEAR(mesh.ActKlY.at(498), 200.0, tolerance);
}

// Between its ends and its extreme each line of the test hull is a quarter
// ellipse: at the station where the distance from the extreme is 0.6 of the
// quarter's length, it lies 0.8 of its rise from its end (0.6² + 0.8² = 1).
// Outside the waterline the keel runs straight to the bow's and stern's
// heights, 300 and 250 mm.
TEST_F(TestHull, EachLineLiesOnItsQuarterEllipsesBetweenItsEndsAndItsExtreme)
{
    const struct {
        const char* line;
        const QList<double>& values;
        int offset;
        int z;
        double expected;
    } cases[] = {
        // 0.6 of 3400 before the deck's extreme at 3400, 0.6 of 1600 after it.
        {"deck", mesh.ActDkY, 0, 1360, 300 + 0.8 * 50},
        {"deck", mesh.ActDkY, 0, 4360, 250 + 0.8 * 100},
        {"seam height", mesh.ActSmY, 0, 1120, 300 - 0.8 * 100},
        {"seam height", mesh.ActSmY, 0, 4120, 250 - 0.8 * 50},
        {"seam width", mesh.ActSmX, 0, 1320, 50 + 0.8 * 250},
        {"seam width", mesh.ActSmX, 0, 4320, 50 + 0.8 * 250},
        // The waterline from its enter at 200 to its extreme at 3100 and on
        // to its leave at 4950.
        {"waterline", mesh.ActWaX, mesh.OffsetActPreWa, 1360, 20 + 0.8 * 230},
        {"waterline", mesh.ActWaX, mesh.OffsetActPreWa, 4210, 20 + 0.8 * 230},
        {"keel", mesh.ActKlY, 0, 1400, -0.8 * 100},
        {"keel", mesh.ActKlY, 0, 4250, -0.8 * 100},
        // Half way from the bow to the enter, 20 mm of the 50 past the leave.
        {"keel out of the water", mesh.ActKlY, 0, 100, 150},
        {"keel out of the water", mesh.ActKlY, 0, 4970, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << " at " << c.z << " mm");
        const int sample = sampleAt(c.z);
        ASSERT_GE(sample, c.offset);
        EXPECT_NEAR(c.values.at(sample - c.offset), c.expected, tolerance);
    }
}

TEST_F(TestHull, VertexListsOfTheFirstBulkheads)
{
    // The waterline ends take their lower side point from the keel width
    // out of the water: the keel half-width at height 0.
    for (const int b : {0, 5}) {
        EXPECT_NEAR(mesh.GetSD_ValueX(b, 1), 20.0, tolerance) << b;
        EXPECT_NEAR(mesh.GetSD_ValueY(b, 1), 0.0, tolerance) << b;
    }
    const int b = 2;  // 3100 mm
    EXPECT_NEAR(mesh.GetDK_ValueY(b, 0), 349.805, tolerance);
    EXPECT_NEAR(mesh.GetSD_ValueX(b, 0), 299.540, tolerance);
    EXPECT_NEAR(mesh.GetSD_ValueY(b, 0), 200.467, tolerance);
    EXPECT_NEAR(mesh.GetSD_ValueX(b, 1), 250.0, tolerance);
    EXPECT_NEAR(mesh.GetSD_ValueY(b, 1), 0.0, tolerance);
    EXPECT_NEAR(mesh.GetUW(b - mesh.OffsetUW).get1(0), 20.0, tolerance);
    EXPECT_NEAR(mesh.GetUW(b - mesh.OffsetUW).get2(0), -99.944, tolerance);
}

TEST_F(TestHull, SectionSamplesOfTheBulkheadAt3100)
{
    mesh.DimensionXS_Arrays();
    mesh.TestFillActXS();
    const int b = 2;
    const struct {
        int sample;
        double deck, side, underwater;
    } cases[] = {{0, 349.803, 180.495, -9.957}, {100, 329.582, 26.571, -86.697}, {199, 215.345, 0.002, -99.943}};
    for (const auto& c : cases) {
        EXPECT_NEAR(mesh.GetActDK_Y(b, c.sample), c.deck, tolerance) << c.sample;
        EXPECT_NEAR(mesh.GetActSD_Y(b, c.sample), c.side, tolerance) << c.sample;
        EXPECT_NEAR(mesh.GetActUW_Y(b, c.sample), c.underwater, tolerance) << c.sample;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

// The underwater samples are read from the first underwater bulkhead to
// the last, each a quarter ellipse down to its keel depth d: the middle
// sample, 101 steps of 201 in from the waterline, lies d·√(1 - (100/201)²)
// below it. A bulkhead before or after them holds none and says so.
TEST_F(TestHull, UnderwaterSamplesAreReadFromTheFirstUnderwaterBulkheadToTheLast)
{
    mesh.DimensionXS_Arrays();
    mesh.TestFillActXS();
    const int first = mesh.OffsetUW;
    const int last = mesh.OffsetUW + mesh.GetTotUW() - 1;
    for (const int b : {first, last}) {
        const Dou2Array& list = mesh.GetUW(b - mesh.OffsetUW);
        const double d = std::fabs(list.get2(list.uBound()));
        EXPECT_NEAR(mesh.GetActUW_Y(b, 100), -d * std::sqrt(1 - (100.0 / 201) * (100.0 / 201)), tolerance) << b;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
    EXPECT_EQ(mesh.GetActUW_Y(first - 1, 100), DXF::missing);
    EXPECT_EQ(mesh.GetActUW_Y(last + 1, 100), DXF::missing);
    EXPECT_EQ(dialogs.messages, QStringList({"Error:GetActUW_Y at bow", "Error:GetActUW_Y at stern"}));
}

TEST_F(TestHull, ASecondLoadGivesTheSameMesh)
{
    const QList<double> deck = mesh.GetPreDkY();
    mesh.TestFillAct();
    EXPECT_EQ(mesh.GetBZList(), QList<int>({200, 2800, 3100, 3200, 3300, 4950}));
    EXPECT_EQ(mesh.GetPreDkY(), deck);
}

}  // namespace
