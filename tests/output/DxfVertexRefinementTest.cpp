#include "DxfFaceMesh.h"
#include "DxfMeshFixture.h"

#include "output/DxfText.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

class SampledTestHull : public testing::Test {
protected:
    SampledTestHull()
    {
        mesh.testHullEndToEnd();
        mesh.SetAccuracyProfileXS(2.0, 1.0);
        mesh.AddEnoughBulkheads();
        mesh.DimensionXS_Arrays();
        mesh.TestFillActXS();
        mesh.CheckPointToLine = true;
    }

    // The refinement as a plain loop over the searches, every pass from
    // scratch: what the faster refinement must reproduce.
    static void refineByFullPasses(DXF& m, double accuracy)
    {
        int deck = 1, side = 2, bottom = 1;
        for (;;) {
            double worst = -1;
            int part = 0, sample = -1;
            for (int b = 0; b < m.GetTotBulk(); ++b) {
                m.BiggestDiscrepancyDeckXS(b, worst, part, sample);
                m.BiggestDiscrepancySideXS(b, worst, part, sample);
                m.BiggestDiscrepancyUnderWaterXS(b, worst, part, sample);
            }
            if (part == 1) {
                m.SetNewVertexDK(sample);
                ++deck;
            } else if (part == 2) {
                m.SetNewVertexSD(sample);
                ++side;
            } else if (part == 3) {
                m.SetNewVertexUW(sample);
                ++bottom;
            }
            if (part == 0 || worst < accuracy)
                break;
        }
        m.SetNumDK(deck);
        m.SetNumSD(side);
        m.SetNumUW(bottom);
        if (deck > 1)
            m.FillDK();
        if (side > 2)
            m.FillSD();
        if (bottom > 1)
            m.FillUW();
    }

    ScriptedDialogService dialogs;
    OpenMesh mesh;
};

TEST(DxfOutlineSamples, StoreLayoutAndRefusals)
{
    ScriptedDialogService dialogs;
    OpenMesh mesh;
    mesh.TotBulk = 12;
    mesh.TotUW = 7;
    mesh.OffsetUW = 3;
    mesh.SetActDK_Y(0, 0, 1.0);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception:DXF:SetActDK_Y"}));
    mesh.DimensionXS_Arrays();
    EXPECT_EQ(mesh.GetXSActCount(1), 2400);
    EXPECT_EQ(mesh.GetXSActCount(2), 2400);
    EXPECT_EQ(mesh.GetXSActCount(3), 1400);
    mesh.SetActDK_Y(3, 199, 5.5);
    EXPECT_EQ(mesh.GetActDK_Y(3, 199), 5.5);
    EXPECT_EQ(mesh.GetActSD_Y(3, 199), 0.0);
    mesh.SetActUW_Y(3, 0, -4.0);
    EXPECT_EQ(mesh.XSActUW.at(0), -4.0);
    // The bulkheads just before and just past the underwater ones store
    // nothing and say nothing.
    dialogs.messages.clear();
    mesh.SetActUW_Y(2, 0, -9.0);
    mesh.SetActUW_Y(2, 199, -9.0);
    mesh.SetActUW_Y(10, 0, -9.0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
    EXPECT_EQ(std::count(mesh.XSActUW.cbegin(), mesh.XSActUW.cend(), -9.0), 0);
    EXPECT_EQ(mesh.GetActUW_Y(2, 0), DXF::missing);
    EXPECT_EQ(mesh.GetActUW_Y(10, 0), DXF::missing);
    EXPECT_EQ(dialogs.messages, QStringList({"Error:GetActUW_Y at bow", "Error:GetActUW_Y at stern"}));
    mesh.DimensionXS_Arrays();
    EXPECT_EQ(mesh.GetActDK_Y(3, 199), 5.5);
}

TEST(DxfVertexLists, InsertionKeepsOrder)
{
    DXF mesh;
    mesh.SetNewVertexSD(3);
    mesh.SetNewVertexSD(150);
    mesh.SetNewVertexSD(120);
    EXPECT_EQ(mesh.GetVertexSD(), QList<int>({3, 120, 150}));
}

TEST_F(SampledTestHull, FasterRefinementPicksTheSameVertices)
{
    for (const bool toLine : {true, false}) {
        OpenMesh reference;
        reference.testHullEndToEnd();
        reference.SetAccuracyProfileXS(2.0, 1.0);
        reference.AddEnoughBulkheads();
        reference.DimensionXS_Arrays();
        reference.TestFillActXS();
        reference.CheckPointToLine = toLine;
        refineByFullPasses(reference, 1.0);

        OpenMesh fast;
        fast.testHullEndToEnd();
        fast.SetAccuracyProfileXS(2.0, 1.0);
        fast.AddEnoughBulkheads();
        fast.DimensionXS_Arrays();
        fast.TestFillActXS();
        fast.CheckPointToLine = toLine;
        fast.AddEnoughVertices();

        EXPECT_EQ(fast.GetVertexDK(), reference.GetVertexDK()) << toLine;
        EXPECT_EQ(fast.GetVertexSD(), reference.GetVertexSD()) << toLine;
        EXPECT_EQ(fast.GetVertexUW(), reference.GetVertexUW()) << toLine;
        EXPECT_FALSE(fast.GetVertexDK().isEmpty());
        EXPECT_FALSE(fast.GetVertexSD().isEmpty());
        EXPECT_FALSE(fast.GetVertexUW().isEmpty());
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

TEST_F(SampledTestHull, FilledListsHoldTheVerticesAtTheirSamples)
{
    QList<double> lowerX, lowerY;
    for (int b = 0; b < mesh.GetTotBulk(); ++b) {
        lowerX << mesh.GetSD_ValueX(b, 1);
        lowerY << mesh.GetSD_ValueY(b, 1);
    }
    mesh.AddEnoughVertices();
    EXPECT_EQ(mesh.GetNumDK(), 1 + mesh.GetVertexDK().size());
    EXPECT_EQ(mesh.GetNumSD(), 2 + mesh.GetVertexSD().size());
    EXPECT_EQ(mesh.GetNumUW(), 1 + mesh.GetVertexUW().size());
    for (int b = 0; b < mesh.GetTotBulk(); ++b) {
        const Dou2Array& deck = mesh.GetDK(b);
        const Dou2Array& side = mesh.GetSD(b);
        ASSERT_EQ(deck.uBound(), mesh.GetNumDK() - 1);
        ASSERT_EQ(side.uBound(), mesh.GetNumSD() - 1);
        EXPECT_EQ(deck.get1(0), 0.0);
        const double seamX = side.get1(0);
        ASSERT_FALSE(mesh.GetVertexDK().isEmpty());
        const int j = mesh.GetVertexDK().first();
        EXPECT_NEAR(deck.get1(1), seamX * (j + 1) / 201.0, 1e-9);
        EXPECT_EQ(deck.get2(1), mesh.GetActDK_Y(b, j));
        EXPECT_EQ(side.get1(side.uBound()), lowerX.at(b));
        EXPECT_EQ(side.get2(side.uBound()), lowerY.at(b));
    }
    for (int u = 0; u < mesh.GetTotUW(); ++u) {
        const Dou2Array& bottom = mesh.GetUW(u);
        ASSERT_EQ(bottom.uBound(), mesh.GetNumUW() - 1);
        EXPECT_EQ(bottom.get1(bottom.uBound()), 20.0);
        // The first underwater vertex sits in row 0.
        const int b = u + mesh.OffsetUW;
        ASSERT_FALSE(mesh.GetVertexUW().isEmpty());
        EXPECT_EQ(bottom.get2(0), mesh.XSActUW.at(static_cast<qsizetype>(u) * 200 + mesh.GetVertexUW().first())) << b;
    }
}

TEST_F(SampledTestHull, RefinementStopsBelowTheAccuracyOrWhenNoSampleIsLeft)
{
    mesh.SetAccuracyProfileXS(2.0, 1.0);
    mesh.AddEnoughVertices();
    double worst = -1;
    int part = 0, sample = -1;
    for (int b = 0; b < mesh.GetTotBulk(); ++b) {
        mesh.BiggestDiscrepancyDeckXS(b, worst, part, sample);
        mesh.BiggestDiscrepancySideXS(b, worst, part, sample);
        mesh.BiggestDiscrepancyUnderWaterXS(b, worst, part, sample);
    }
    // The pass before the last insertion was already below it.
    EXPECT_LT(worst, 1.0);

    OpenMesh every;
    every.testHullEndToEnd();
    every.DimensionXS_Arrays();
    every.TestFillActXS();
    every.SetAccuracyProfileXS(-1.0, -1.0);
    every.AddEnoughVertices();
    EXPECT_EQ(every.GetVertexDK().size(), 200);
    EXPECT_EQ(every.GetVertexSD().size(), 200);
    EXPECT_EQ(every.GetVertexUW().size(), 200);
    EXPECT_EQ(every.GetNumSD(), 202);
}

TEST(DxfVertexRefinement, APartWithoutSpanGivesNoCandidate)
{
    ScriptedDialogService dialogs;
    OpenMesh mesh;
    mesh.testHullEndToEnd();
    // The side of the first bulkhead ends where it starts: no chord to
    // measure by, no number that is not a number.
    mesh.SD[0].set(1, mesh.SD[0].get1(0), mesh.SD[0].get2(1));
    mesh.DimensionXS_Arrays();
    mesh.TestFillActXS();
    for (int j = 0; j < DXF::TOTAL_VERTEX_NUMBER; ++j)
        mesh.SetActSD_Y(0, j, 100.0 - j);
    double worst = -1;
    int part = 0, sample = -1;
    mesh.BiggestDiscrepancySideXS(0, worst, part, sample);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(worst, -1.0);
    mesh.SetAccuracyProfileXS(2.0, 1.0);
    mesh.AddEnoughVertices();
    for (int k = 0; k <= mesh.GetSD(0).uBound(); ++k) {
        EXPECT_FALSE(std::isnan(mesh.GetSD_ValueX(0, k)));
        EXPECT_FALSE(std::isnan(mesh.GetSD_ValueY(0, k)));
    }
}

TEST(DxfVertexRefinement, OfEqualGapsTheFirstMetKeepsThePlace)
{
    // The deck of the first bulkhead flat at the seam height, so that every
    // chord is level; a few samples raised 3 mm above it.
    const struct {
        QList<int> vertices;
        QList<int> raised;
        int winner;
        double gap;
    } cases[] = {
        {{}, {50, 120}, 50, 3.0},
        {{}, {0, 199}, 0, 3.0},
        {{}, {}, 0, 0.0},  // every gap 0: the first candidate of the pass
        {{100}, {120, 150}, 120, 3.0},
        {{0}, {}, 1, 0.0},  // a vertex is never a candidate
    };
    for (const bool toLine : {false, true}) {
        for (const auto& c : cases) {
            ScriptedDialogService dialogs;
            OpenMesh mesh;
            mesh.testHullEndToEnd();
            mesh.DimensionXS_Arrays();
            mesh.TestFillActXS();
            mesh.CheckPointToLine = toLine;
            const double seam = mesh.SD[0].get2(0);
            mesh.DK[0].set(0, 0.0, seam);
            for (int j = 0; j < DXF::TOTAL_VERTEX_NUMBER; ++j)
                mesh.SetActDK_Y(0, j, c.raised.contains(j) ? seam + 3.0 : seam);
            for (int v : c.vertices)
                mesh.SetNewVertexDK(v);
            double worst = -1;
            int part = 0, sample = -1;
            mesh.BiggestDiscrepancyDeckXS(0, worst, part, sample);
            EXPECT_EQ(part, 1) << c.winner << " " << toLine;
            EXPECT_EQ(sample, c.winner) << toLine;
            EXPECT_NEAR(worst, c.gap, 1e-9) << c.winner << " " << toLine;
            EXPECT_TRUE(dialogs.messages.isEmpty());
        }
    }
}

TEST_F(SampledTestHull, WalkChecksAreLoggedOncePerBuild)
{
    // Sides that run outwards below the seam break the walk's order at
    // every bulkhead and many samples.
    for (int b = 0; b < mesh.GetTotBulk(); ++b)
        mesh.SD[b].set(1, mesh.SD[b].get1(0) + 30.0, mesh.SD[b].get2(1));
    mesh.TestFillActXS();
    LogCapture log;
    LogCapture::lines().clear();
    mesh.AddEnoughVertices();
    EXPECT_EQ(LogCapture::lines(), QStringList({"BUG BiggestDiscrepancySideXS"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    mesh.FreeXSMemory();
    LogCapture::lines().clear();
    mesh.testHullEndToEnd();
    mesh.DimensionXS_Arrays();
    mesh.TestFillActXS();
    for (int b = 0; b < mesh.GetTotBulk(); ++b)
        mesh.SD[b].set(1, mesh.SD[b].get1(0) + 30.0, mesh.SD[b].get2(1));
    mesh.AddEnoughVertices();
    EXPECT_EQ(LogCapture::lines(), QStringList({"BUG BiggestDiscrepancySideXS"}));
}

// A side may sag below its lower end (the Bezier side does near a stern whose
// keel stands close to the seam height): the refinement measures it like any
// outline, follows the sag with its vertices and says nothing.
TEST_F(SampledTestHull, ASideSaggingBelowItsLowerEndIsRefinedSilently)
{
    const int b = mesh.GetTotBulk() - 1;
    const double lowerY = mesh.GetSD_ValueY(b, 1);
    for (int j = 0; j < DXF::TOTAL_VERTEX_NUMBER; ++j)
        mesh.SetActSD_Y(b, j, lowerY - 10.0 * std::sin(M_PI * (j + 1) / 201.0));
    LogCapture log;
    mesh.AddEnoughVertices();
    EXPECT_EQ(LogCapture::lines().join('\n').toStdString(), "");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // With an accuracy of 1 mm the chain reaches within 1 mm of the sag's
    // bottom, 10 mm below the lower end.
    double lowest = mesh.GetSD_ValueY(b, 0);
    for (int k = 1; k < mesh.GetNumSD(); ++k)
        lowest = std::min(lowest, mesh.GetSD_ValueY(b, k));
    EXPECT_LT(lowest, lowerY - 9.0);
}

TEST_F(SampledTestHull, ReleaseEmptiesTheListsAndKeepsTheCounts)
{
    mesh.AddEnoughVertices();
    const int bulkheads = mesh.GetTotBulk();
    const int side = mesh.GetNumSD();
    mesh.FreeProfileMemory();
    mesh.FreeXSMemory();
    EXPECT_EQ(mesh.GetTotBulk(), bulkheads);
    EXPECT_EQ(mesh.GetNumSD(), side);
    EXPECT_TRUE(mesh.GetBZList().isEmpty());
    EXPECT_TRUE(mesh.GetVertexDK().isEmpty() && mesh.GetVertexSD().isEmpty() && mesh.GetVertexUW().isEmpty());
    EXPECT_EQ(mesh.GetXSActCount(1), 0);
    EXPECT_EQ(mesh.GetUpperBoundProfileDkSmKl(), -1);
    EXPECT_EQ(mesh.GetUpperBoundProfileWa(), -1);
    EXPECT_THROW(mesh.GetBZ(0), std::exception);
    mesh.FreeProfileMemory();
    mesh.FreeXSMemory();
    EXPECT_EQ(mesh.GetTotBulk(), bulkheads);
}

}  // namespace

namespace {

// The refined test hull written whole, both halves, is one closed surface,
// every face wound alike: the keel band along the flat in the water runs at
// each bulkhead at the height of its underwater strips' last vertex, the
// keel corner, and meets them edge to edge.
TEST_F(SampledTestHull, TheRefinedHullsFacesCloseOverTheKeelBand)
{
    mesh.AddEnoughVertices();
    ASSERT_GT(mesh.GetNumUW(), 1) << "the keel corner has another underwater vertex above it";
    mesh.SetBothSides(true);
    DxfText whole;
    mesh.WriteHullFaces(whole, DXF::AxisOrder::HalfWidthPositionHeight);
    const DxfFaceMesh faces(whole.allLines());
    ASSERT_GT(faces.faceCount(), 0);
    EXPECT_EQ(faces.edgesNotOnceEachWay(), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

}  // namespace

namespace {

// The corners (half-width, height, position) of the 3DFACE entities of a
// written text whose axes are as the mesh keeps them.
std::vector<std::array<double, 3>> faceCorners(const QStringList& lines)
{
    std::vector<std::array<double, 3>> corners;
    for (qsizetype i = 0; i + 5 < lines.size(); i += 2) {
        const int code = lines[i].toInt();
        if (code >= 10 && code <= 13 && lines[i + 2].toInt() == code + 10 && lines[i + 4].toInt() == code + 20)
            corners.push_back({lines[i + 1].toDouble(), lines[i + 3].toDouble(), lines[i + 5].toDouble()});
    }
    return corners;
}

// Along the keel flat in the water the underwater faces close onto the
// centreline with the keel band: at each bulkhead between the waterline's
// ends it runs at the depth of the keel corner, the last vertex of that
// bulkhead's underwater list (the vertex above it lies higher).
TEST_F(SampledTestHull, TheKeelBandRunsAtTheKeelCornersDepthAtEachUnderwaterBulkhead)
{
    mesh.AddEnoughVertices();
    ASSERT_GT(mesh.GetNumUW(), 1);
    DxfText underwater;
    mesh.WriteUnderwaterFaces(underwater);
    const std::vector<std::array<double, 3>> corners = faceCorners(underwater.allLines());
    int bulkheads = 0;
    for (int b = mesh.GetEnterNB() + 1; b < mesh.GetLeaveNB(); ++b) {
        const Dou2Array& list = mesh.GetUW(b - mesh.OffsetUW);
        const double keel = list.get2(list.uBound());
        ASSERT_LT(keel, list.get2(list.uBound() - 1)) << "bulkhead " << b;
        const bool onCentreline = std::any_of(corners.begin(), corners.end(), [&](const std::array<double, 3>& c) {
            return c[0] == 0.0 && std::fabs(c[1] - keel) < 1e-9 && c[2] == mesh.GetBZ(b);
        });
        EXPECT_TRUE(onCentreline) << "bulkhead " << b << " at " << mesh.GetBZ(b) << " mm, keel " << keel;
        ++bulkheads;
    }
    EXPECT_GT(bulkheads, 10);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
}

}  // namespace
