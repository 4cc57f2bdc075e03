#include "GreyPlanes.h"

#include "core/Palette.h"
#include "geometry/TutorDesign.h"
#include "geometry/XsecGroup.h"
#include "visual/DesignSliceSections.h"
#include "visual/SliceRecordingCanvas.h"
#include "visual/SliceStack.h"

namespace {

class SliceTutor : public TutorDesign {
protected:
    SliceTutor()
    {
        solveTutor();
        canvas.setImageSize(QSize(1010, 180));
    }
    void hullBox()
    {
        canvas.xMin = -10;
        canvas.xMax = stored(WriteReadCore::iLength) + 10;
        canvas.yMin = -295;
        canvas.yMax = 295;
        canvas.InitialDimension();
    }
    SliceRecordingCanvas canvas;
};

TEST_F(SliceTutor, WaterTintFollowsTheWaterlineFromEnterToLeave)
{
    ASSERT_EQ(stored(WriteReadCore::iEnter), 200);
    ASSERT_EQ(stored(WriteReadCore::iLeave), 4950);
    hullBox();
    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    stack.DrawHullWater(canvas, QColor(200, 220, 255));
    ASSERT_EQ(canvas.fills.size(), 477);
    const double w = kayak.XG->axXS[20].rWatHalfWth;
    const QList<double> first{200, 0, 200, w, 200, -w, 200, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_DOUBLE_EQ(canvas.fills.first()[k], first[k]) << k;
    EXPECT_EQ(canvas.fills.last()[2], 4950.0);
    EXPECT_EQ(canvas.fills.last()[3], 0.0);
    EXPECT_EQ(canvas.foreColor(), QColor(0, 0, 0));
}

TEST_F(SliceTutor, StacksDrawTheirPlanesAndLeaveTheDesignsSpecificSectionAlone)
{
    hullBox();
    kayak.XG->iPointXS = -99999;
    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    GreyPlanes grey;
    stack.DrawDeckSlabs(canvas, grey, 10);
    stack.DrawHullSlabs(canvas, grey, 20, true, QColor(200, 220, 255));
    EXPECT_EQ(kayak.XG->iPointXS, -99999);
    EXPECT_FALSE(canvas.lines.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    EXPECT_EQ(stack.hullBottom(), -std::max(stored(WriteReadCore::iSeamHtBow), stored(WriteReadCore::iSeamHtStern)));
}

TEST_F(SliceTutor, SideStackDrawsBothTraces)
{
    canvas.xMin = -10;
    canvas.xMax = stored(WriteReadCore::iLength) + 10;
    canvas.yMin = -150;
    canvas.yMax = kayak.SV->iHighestDeck + 10;
    canvas.InitialDimension();
    DesignSliceSections sections(kayak);
    SliceStack stack(kayak, sections);
    GreyPlanes grey;
    stack.DrawSagittalSlabs(canvas, grey, 20, true, QColor(200, 220, 255));
    EXPECT_FALSE(canvas.lines.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

}  // namespace
