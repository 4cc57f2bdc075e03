// The tutor lengthened to 800 cm in the plan view climbs to its stern over a
// long overhang: over the last bulkheads its keel stands within a few
// millimetres of the seam. There the Bezier side's seam control point (a share
// of the seam's height above the waterline below the seam) lies lower than
// the side's start at the keel, and the side sags below its keel corner before
// it rises to it: a side outline whose samples lie below its lower end. Create DXF has to take that as an
// ordinary outline, silently.
#include "DxfExportFixture.h"
#include "support/DesignWriteFixture.h"
#include "DxfFaceMesh.h"

#include "core/MathMethods.h"
#include "design/LengthChange.h"
#include "output/DxfProfileLoader.h"
#include "output/DxfSectionLoader.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The side's seam control point lies well below the keel corner at the last
// bulkhead, 10 mm before the stern: the side sags more than a millimetre
// below that corner.
constexpr double SagBelowKeelCornerMM = 1.0;

class LongOverhang : public TutorExport, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        // As the plan view's length field commits 800 cm.
        LengthChange change(kayak);
        change.store(fixtureWrite(), 8000);
        kayak.LocationConsistent(fixtureWrite());
        change.moveDeckStern(fixtureWrite());
        change.solveSections();
        dialogs.messages.clear();
        mesh.SetAccuracyFromSlider(GetParam());
        mesh.SetBothSides(true);
    }

    // The side's samples and vertices of the last bulkhead, the one nearest
    // the stern.
    int last() const { return mesh.GetTotBulk() - 1; }
    double lowerEndHeight() const { return mesh.GetSD(last()).get2(mesh.GetSD(last()).uBound()); }
    double lowestSample() const
    {
        double lowest = mesh.GetActSD_Y(last(), 0);
        for (int j = 1; j < DXF::TOTAL_VERTEX_NUMBER; ++j)
            lowest = std::min(lowest, mesh.GetActSD_Y(last(), j));
        return lowest;
    }

    // What a step prints, as a Qt message or straight to the streams.
    struct Printed {
        std::string out;
        std::string err;
        QStringList log;
    };
    template <typename Build>
    Printed printedBy(Build build)
    {
        LogCapture log;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        build();
        Printed printed{testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr(),
                        LogCapture::lines()};
        return printed;
    }
};

TEST_P(LongOverhang, TheSideSaggingBelowItsKeelCornerIsRefinedSilently)
{
    const Printed printed = printedBy([this] {
        ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
        mesh.AddEnoughBulkheads();
        DxfSectionLoader::FillXS_Arrays(mesh, kayak);
    });
    EXPECT_EQ(printed.log.join('\n').toStdString() + printed.out + printed.err, "");
    ASSERT_EQ(mesh.GetBZ(last()), 7990);
    // The case itself: samples of the side lie below its lower end.
    const double keelCorner = lowerEndHeight();
    ASSERT_LT(lowestSample(), keelCorner - SagBelowKeelCornerMM);

    const Printed refined = printedBy([this] { mesh.AddEnoughVertices(); });
    EXPECT_EQ(refined.log.join('\n').toStdString(), "");
    EXPECT_EQ(refined.out, "");
    EXPECT_EQ(refined.err, "");
    // The faceted side follows the sag: a vertex lies below the keel corner,
    // and every sample lies within the accuracy of the chord between the
    // vertices around it.
    const Dou2Array& side = mesh.GetSD(last());
    double lowestVertex = side.get2(0);
    for (int k = 1; k <= side.uBound(); ++k)
        lowestVertex = std::min(lowestVertex, side.get2(k));
    EXPECT_LT(lowestVertex, keelCorner - SagBelowKeelCornerMM);
    const double step = (side.get1(0) - side.get1(side.uBound())) / 201.0;
    for (int j = 0; j < DXF::TOTAL_VERTEX_NUMBER; ++j) {
        const double x = side.get1(0) - (j + 1) * step;
        int k = 1;
        while (k < side.uBound() && side.get1(k) > x)
            ++k;
        const double gap = MathMethods::rDistancePointLine2D(x, mesh.GetActSD_Y(last(), j), side.get1(k - 1),
                                                             side.get2(k - 1), side.get1(k), side.get2(k));
        EXPECT_LT(gap, mesh.GetAccuracyXS() + 1e-9) << "sample " << j;
    }
}

TEST_P(LongOverhang, CreateDxfWritesAClosedMeshAndPrintsNothing)
{
    DxfExport::Outcome outcome = DxfExport::Outcome::Failed;
    const Printed printed = printedBy([&] { outcome = build(); });
    EXPECT_EQ(printed.log.join('\n').toStdString(), "");
    EXPECT_EQ(printed.out, "");
    EXPECT_EQ(printed.err, "");
    ASSERT_EQ(outcome, DxfExport::Outcome::Written) << qPrintable(dialogs.messages.join('\n'));
    // Only the saved report.
    EXPECT_EQ(dialogs.messages,
              QStringList(mesh.rsSavedMessage(QStringLiteral("Data (DXF format) on this design saved."))));
    const DxfFaceMesh faces(QString::fromLatin1(written(chooser.answer)).split(QStringLiteral("\r\n")));
    ASSERT_GT(faces.faceCount(), 0);
    EXPECT_EQ(faces.edgesNotOnceEachWay(), 0);
}

// The finest refinement and the one the output window opens with.
INSTANTIATE_TEST_SUITE_P(Slider, LongOverhang, testing::Values(100, 50),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 100 ? std::string("Finest") : std::string("AsTheWindowOpens");
                         });

}  // namespace
