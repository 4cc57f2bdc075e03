#include "DxfExportFixture.h"
#include "DxfFaceMesh.h"

#include "geometry/PolyKayak.h"
#include "output/DxfProfileLoader.h"
#include "output/DxfSectionLoader.h"
#include "output/DxfText.h"
#include "support/DesignSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include "support/BitIdentity.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

// Create DXF over the designs beyond the tutor, both sides at the finest
// slider, read back as another program reads the faces.
class DxfDesignSet : public TutorExport, public testing::WithParamInterface<DesignVariant> {
protected:
    void SetUp() override
    {
        DesignSet::apply(kayak, GetParam());
        dialogs.messages.clear();
        mesh.SetBothSides(true);
        mesh.SetAccuracyFromSlider(100);
    }

    double hullVolumeCM3()
    {
        EXPECT_TRUE(kayak.PolyVorn->BuildFor(kayak));
        return kayak.PolyVorn->TotalVolumeCM3;
    }
};

TEST_P(DxfDesignSet, WholeHullIsClosedWoundAlikeAndHoldsTheHullsVolume)
{
    ASSERT_EQ(build(), DxfExport::Outcome::Written) << qPrintable(dialogs.messages.join('\n'));
    const DxfFaceMesh faces(QString::fromLatin1(written(chooser.answer)).split(QStringLiteral("\r\n")));
    ASSERT_GT(faces.faceCount(), 0);
    EXPECT_EQ(faces.edgesNotOnceEachWay(), 0);
    // Faces wound against their neighbours subtract their share instead of
    // adding it, so only a mesh wound alike holds the hull's volume.
    const double hull = hullVolumeCM3();
    EXPECT_NEAR(std::abs(faces.signedVolume()) / 1000.0, hull, 0.002 * hull);
}

TEST_P(DxfDesignSet, UnderwaterBodyIsWoundAlike)
{
    ASSERT_TRUE(DxfProfileLoader::FillProfileArrays(mesh, kayak));
    mesh.AddEnoughBulkheads();
    DxfSectionLoader::FillXS_Arrays(mesh, kayak);
    mesh.AddEnoughVertices();
    DxfText out;
    mesh.WriteUnderwaterFaces(out);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join('\n'));
    // The underwater body is open at the waterline: its faces only have to
    // meet their neighbours along edges that run opposite ways.
    const DxfFaceMesh faces(out.allLines());
    ASSERT_GT(faces.faceCount(), 0);
    EXPECT_EQ(faces.edgesRunTwiceTheSameWay(), 0);
}

INSTANTIATE_TEST_SUITE_P(Designs, DxfDesignSet, testing::ValuesIn(DesignSet::designs()),
                         [](const testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });

}  // namespace
