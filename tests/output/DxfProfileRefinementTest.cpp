#include "DxfMeshFixture.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class TestHullProfile : public testing::Test {
protected:
    TestHullProfile() { mesh.TestFillAct(); }
    int sampleAt(int z) const { return static_cast<int>(mesh.ActPreZmm.indexOf(z)); }

    ScriptedDialogService dialogs;
    OpenMesh mesh;
};

TEST_F(TestHullProfile, PredictionRunsStraightBetweenBulkheads)
{
    // Bulkheads at 3100 and 3200 mm: the prediction between them is the
    // straight line through their deck heights.
    const double a = mesh.GetDK_ValueY(2, 0);
    const double b = mesh.GetDK_ValueY(3, 0);
    EXPECT_DOUBLE_EQ(mesh.PreDkY.at(sampleAt(3100)), a);
    EXPECT_DOUBLE_EQ(mesh.PreDkY.at(sampleAt(3200)), b);
    EXPECT_NEAR(mesh.PreDkY.at(sampleAt(3140)), a + 0.4 * (b - a), 1e-9);
    // Before the first bulkhead on the line from the bow point.
    EXPECT_NEAR(mesh.PreDkY.at(sampleAt(100)), 300 + (a - 300) * 0 + (mesh.GetDK_ValueY(0, 0) - 300) * 100 / 200.0, 1e-9);
    // The keel is exactly 0 at the leave bulkhead, the waterline starts
    // from the keel half-width at the entry.
    EXPECT_EQ(mesh.PreKlY.at(sampleAt(4950)), 0.0);
    const double firstNode = mesh.GetSD_ValueX(1, 1);  // 2800 mm, under water
    EXPECT_NEAR(mesh.PreWaX.at(0), 20 + (firstNode - 20) * 10 / 2600.0, 1e-9);
}

TEST_F(TestHullProfile, PredictedDeckAtSinglePositions)
{
    EXPECT_EQ(mesh.rPredictedDeckY(5001), -1.0);
    EXPECT_DOUBLE_EQ(mesh.rPredictedDeckY(5000), 250.0);
    EXPECT_DOUBLE_EQ(mesh.rPredictedDeckY(0), 300.0);
    for (int b = 0; b < mesh.GetTotBulk(); ++b)
        EXPECT_DOUBLE_EQ(mesh.rPredictedDeckY(mesh.GetBZ(b)), mesh.GetDK_ValueY(b, 0)) << b;
    mesh.rPredictedDeckY(2900);
    EXPECT_EQ(mesh.GetLowIndex(), 1);
    // Three bulkheads ahead of the cursor: the segment 3200..3300.
    const double v = mesh.rPredictedDeckY(3250);
    EXPECT_EQ(mesh.GetLowIndex(), 3);
    EXPECT_NEAR(v, (mesh.GetDK_ValueY(3, 0) + mesh.GetDK_ValueY(4, 0)) / 2, 1e-9);
}

// Wherever the cursor was left, the predicted deck at a position is the
// straight line through the deck heights of the bulkheads either side of it
// (the bow's 300 mm at 0 before the first, the stern's 250 mm at 5000 after
// the last): along the hull bow to stern and back, and by jumps.
TEST_F(TestHullProfile, PredictedDeckIsTheLineThroughTheBulkheadsEitherSideWhereverTheCursorStood)
{
    QList<int> z{0};
    QList<double> y{300.0};
    for (int b = 0; b < mesh.GetTotBulk(); ++b) {
        z.append(mesh.GetBZ(b));
        y.append(mesh.GetDK_ValueY(b, 0));
    }
    z.append(5000);
    y.append(250.0);
    const auto line = [&](int at) {
        qsizetype k = 1;
        while (z[k] < at)
            ++k;
        return y[k - 1] + (y[k] - y[k - 1]) * (at - z[k - 1]) / (z[k] - z[k - 1]);
    };
    QList<int> walk;
    for (int at = 5; at <= 4995; at += 10)
        walk.append(at);
    for (int at = 4995; at >= 5; at -= 10)
        walk.append(at);
    walk << 3250 << 3260 << 3150 << 3290 << 2850 << 3210 << 3205 << 4000 << 150 << 3305;
    for (const int at : walk)
        EXPECT_NEAR(mesh.rPredictedDeckY(at), line(at), 1e-9) << at;
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(TestHullProfile, DiscrepancyTiesAndEmptyProfiles)
{
    mesh.predictExactly();
    EXPECT_EQ(mesh.jWhereBiggestProfileDelta(), 10);
    EXPECT_EQ(mesh.GetDiscrepancy(), 0.0);

    // Equal gaps on the keel and the deck: the deck wins; two equal deck
    // gaps: the one nearer the bow.
    mesh.PreKlY[5] += 7.0;
    mesh.PreDkY[300] += 7.0;
    mesh.PreDkY[100] += 7.0;
    EXPECT_EQ(mesh.jWhereBiggestProfileDelta(), mesh.ActPreZmm.at(100));
    EXPECT_DOUBLE_EQ(mesh.GetDiscrepancy(), 7.0);

    DXF empty;
    EXPECT_EQ(empty.jWhereBiggestProfileDelta(), 0);
    EXPECT_EQ(empty.GetDiscrepancy(), -1.0);
}

TEST(DxfProfileDiscrepancy, PointToLineScalesByTheCosineOfTheSlopeAngle)
{
    // A straight deck rising 1 mm per mm: slope 1, the gap from the line is
    // the vertical gap times 1/sqrt(2). A steep deck keeps a positive factor.
    const struct {
        double slope;
        double factor;
    } cases[] = {{1.0, 0.70710678}, {2.0, 0.4472136}, {10.0, 0.0995037}};
    for (const auto& c : cases) {
        OpenMesh mesh;
        mesh.zStern = 100;
        mesh.zEnter = 20;
        mesh.zLeave = 80;
        mesh.DimensionActPreArrays();
        for (int i = 0; i < mesh.ActDkY.size(); ++i)
            mesh.ActDkY[i] = c.slope * mesh.ActPreZmm.at(i);
        mesh.predictExactly();
        mesh.PreDkY[4] -= 10.0;
        mesh.CheckPointToLine = true;
        EXPECT_EQ(mesh.jWhereBiggestProfileDelta(), 50);
        EXPECT_NEAR(mesh.GetDiscrepancy(), 10.0 * c.factor, 1e-6) << c.slope;
        // The first sample keeps its plain gap.
        mesh.PreDkY[4] += 10.0;
        mesh.PreDkY[0] -= 10.0;
        EXPECT_EQ(mesh.jWhereBiggestProfileDelta(), 10);
        EXPECT_NEAR(mesh.GetDiscrepancy(), 10.0, 1e-9);
    }
}

TEST_F(TestHullProfile, InsertionRefusals)
{
    const struct {
        int z;
        const char* message;
    } cases[] = {
        {5000, "Trying to place a bulkhead beyond the length of the kayak: Methods@AddBulkhead"},
        {0, "Trying to place a bulkhead before the box of the kayak: Methods@AddBulkhead"},
        {100, "Trying to place a bulkhead before the first one which is the most bow ward possible: Methods@AddBulkhead"},
        {4980, "Trying to place a bulkhead after the last one which is the most stern ward possible: Methods@AddBulkhead"},
        {3100, "Trying to place a bulkhead that is already present: Methods@AddBulkhead"},
    };
    for (const auto& c : cases) {
        dialogs.messages.clear();
        mesh.AddBulkhead(c.z);
        EXPECT_EQ(dialogs.messages, QStringList({QString::fromLatin1(c.message)})) << c.z;
        EXPECT_EQ(mesh.GetTotBulk(), 6);
    }
}

TEST_F(TestHullProfile, InsertionKeepsTheBookkeeping)
{
    // Under water: a new underwater list (keel half-width, keel height).
    mesh.AddBulkhead(1000);
    EXPECT_EQ(mesh.GetBZList(), QList<int>({200, 1000, 2800, 3100, 3200, 3300, 4950}));
    EXPECT_EQ(mesh.GetEnterNB(), 0);
    EXPECT_EQ(mesh.GetLeaveNB(), 6);
    EXPECT_EQ(mesh.GetTotUW(), 5);
    EXPECT_EQ(mesh.OffsetUW, 1);
    EXPECT_EQ(mesh.GetUW(0).get1(0), 20.0);
    EXPECT_EQ(mesh.GetUW(0).get2(0), mesh.ActKlY.at(sampleAt(1000)));
    EXPECT_EQ(mesh.GetSD_ValueY(1, 1), 0.0);
    // Ahead of the entry, as bow bulkheads are, only when the first
    // bulkhead lies further forward.
    mesh.BZ[0] = 10;
    mesh.EnterNB = 0;
    // Behind the leave: nothing but the lists and the count.
    mesh.BZ[6] = 4950;
    mesh.AddBulkhead(4900);
    EXPECT_EQ(mesh.GetLeaveNB(), 7);
    EXPECT_EQ(mesh.GetTotUW(), 6);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(TestHullProfile, BowInsertionMovesTheWaterlineIndices)
{
    OpenMesh bow;
    bow.zStern = 5000;
    bow.zEnter = 200;
    bow.zLeave = 4950;
    bow.xEnterLeave = 20;
    bow.xBow = 50;
    bow.yBow = 300;
    bow.xStern = 50;
    bow.yStern = 250;
    bow.DimensionActPreArrays();
    for (int i = 0; i < bow.ActKlY.size(); ++i)
        bow.ActKlY[i] = bow.ActPreZmm.at(i) < 200 ? 300.0 * (200 - bow.ActPreZmm.at(i)) / 200 : -50.0;
    bow.BZ = {10, 200, 3000, 4950, 4990};
    bow.PrepareBulkhead();
    bow.PrepareDK_SD_UW();
    bow.AddBulkhead(100);
    EXPECT_EQ(bow.GetEnterNB(), 2);
    EXPECT_EQ(bow.GetLeaveNB(), 4);
    EXPECT_EQ(bow.OffsetUW, 3);
    EXPECT_EQ(bow.GetTotUW(), 1);
    EXPECT_DOUBLE_EQ(bow.GetSD_ValueY(1, 1), 150.0);
    EXPECT_DOUBLE_EQ(bow.GetSD_ValueX(1, 1), 35.0);
    bow.AddBulkhead(4970);
    EXPECT_EQ(bow.GetLeaveNB(), 4);
    EXPECT_EQ(bow.GetTotBulk(), 7);
}

TEST_F(TestHullProfile, BulkheadRefinementStopsBelowTheAccuracy)
{
    mesh.testHullEndToEnd();
    mesh.SetAccuracyProfileXS(1.0, 2.0);
    mesh.AddEnoughBulkheads();
    EXPECT_LT(mesh.GetDiscrepancy(), 1.0);
    // The last search found a gap below the accuracy; the profile now
    // follows the actual one everywhere within the gap found before the
    // last insertion.
    mesh.jWhereBiggestProfileDelta();
    EXPECT_LT(mesh.GetDiscrepancy(), 1.0);
    const QList<int> bulkheads = mesh.GetBZList();
    EXPECT_TRUE(std::is_sorted(bulkheads.begin(), bulkheads.end()));
    EXPECT_EQ(bulkheads.at(mesh.GetEnterNB()), 200);
    EXPECT_EQ(bulkheads.at(mesh.GetLeaveNB()), 4950);
    EXPECT_EQ(mesh.GetTotUW(), mesh.GetLeaveNB() - mesh.GetEnterNB() - 1);
    EXPECT_EQ(mesh.GetUWCount(), mesh.GetTotUW());
}

TEST_F(TestHullProfile, ARefusedInsertionEndsTheRefinement)
{
    // The worst gap lies on the leave bulkhead, where the keel is predicted
    // at 0: its insertion is refused, and a second pass would only repeat it.
    mesh.testHullEndToEnd();
    mesh.ActKlY[sampleAt(4950)] = -500.0;
    mesh.SetAccuracyProfileXS(1.0, 2.0);
    mesh.AddEnoughBulkheads();
    EXPECT_EQ(mesh.GetTotBulk(), 8);
    EXPECT_EQ(dialogs.messages, QStringList({"Trying to place a bulkhead that is already present: Methods@AddBulkhead"}));
}

TEST_F(TestHullProfile, BulkheadRefinementStopsAfter198Passes)
{
    mesh.testHullEndToEnd();
    mesh.SetAccuracyProfileXS(-1.0, 2.0);
    mesh.AddEnoughBulkheads();
    // Eight bulkheads and one insertion per pass.
    EXPECT_EQ(mesh.GetTotBulk(), 8 + 198);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

}  // namespace
