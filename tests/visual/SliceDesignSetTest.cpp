#include "GreyPlanes.h"

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "visual/DesignSliceSections.h"
#include "visual/SlicePlanePainter.h"
#include "visual/SliceRecordingCanvas.h"
#include "visual/SliceStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The slice stacks over the shared design set, one plane every millimetre,
// so every plane the window's sliders can ask for is drawn.
class SliceOverDesigns : public testing::TestWithParam<DesignVariant> {
protected:
    SliceOverDesigns()
    {
        DesignSet::apply(kayak, GetParam());
        dialogs.messages.clear();
        canvas.setImageSize(QSize(1010, 180));
        canvas.xMin = -10;
        canvas.xMax = stored(WriteReadCore::iLength) + 10;
        canvas.yMin = -(stored(WriteReadCore::iRockMaxDrft) + 10);
        canvas.yMax = kayak.SV->iHighestDeck + 10;
        canvas.InitialDimension();
    }
    int stored(int index) const { return kayak.kayakCore->coreNow_Int.get2(index); }

    ScriptedDialogService dialogs;
    Kayak kayak;
    SliceRecordingCanvas canvas;
    GreyPlanes grey;
};

TEST_P(SliceOverDesigns, EveryPlaneFindsItsWholeOutline)
{
    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    stack.DrawDeckSlabs(canvas, grey, 1);
    stack.DrawHullSlabs(canvas, grey, 1, true, QColor(200, 220, 255));
    stack.DrawSagittalSlabs(canvas, grey, 1, true, QColor(200, 220, 255));
    EXPECT_FALSE(canvas.lines.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

INSTANTIATE_TEST_SUITE_P(DesignSet, SliceOverDesigns, testing::ValuesIn(DesignSet::designs()),
                         [](const testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });

// On the centreline the hull trace of a hull whose keel flat stands clear
// of the water near the bow runs along that flat: at station 10 mm it lies
// at the keel's height, the section's draft turned upwards.
TEST(SliceKeelFlat, CentrePlaneRunsAlongAKeelFlatAboveTheWater)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    const auto& designs = DesignSet::designs();
    const auto hollow = std::find_if(designs.begin(), designs.end(), [](const DesignVariant& v) {
        return v.name == QStringLiteral("hollow side, keel end width 10");
    });
    ASSERT_NE(hollow, designs.end());
    DesignSet::apply(kayak, *hollow);
    dialogs.messages.clear();
    DesignSliceSections sections(kayak);
    const CrossSection& bow = sections.stored(1);
    ASSERT_LT(bow.rDraft, 0.0);
    ASSERT_DOUBLE_EQ(bow.rMinHalfKeel, 10.0);

    SliceRecordingCanvas canvas;
    canvas.setImageSize(QSize(1010, 180));
    canvas.xMin = -10;
    canvas.xMax = 5010;
    canvas.yMin = -200;
    canvas.yMax = 400;
    canvas.InitialDimension();
    GreyPlanes grey;
    SlicePlanePainter painter(canvas, grey, sections);
    EXPECT_EQ(painter.DrawSagittalPlane(0.0, 300), 0);
    // Both traces start at station 10: the deck first, then the hull.
    QList<double> heightsAt10;
    for (const auto& line : canvas.lines)
        if (line.x1 == 10.0)
            heightsAt10.append(line.y1);
    ASSERT_EQ(heightsAt10.size(), 2);
    EXPECT_NEAR(heightsAt10[1], -bow.rDraft, 1e-9);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

}  // namespace
