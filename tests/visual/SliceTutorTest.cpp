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

// A stored section whose deck outline gives no point at any height.
class NoDeckPoint : public CrossSection {
public:
    explicit NoDeckPoint(const CrossSection& s)
        : CrossSection(s)
    {
    }
    double rChosenDeckX_Y(double) const override { return -99999.0; }
};

// The design's sections, one stored station answering no deck point.
class OneDeckPointMissing : public SliceSections {
public:
    OneDeckPointMissing(DesignSliceSections& sections, int missing)
        : sections(sections)
        , missing(missing)
        , broken(sections.stored(missing))
    {
    }
    int stationCount() const override { return sections.stationCount(); }
    int lengthMM() const override { return sections.lengthMM(); }
    const CrossSection& stored(int i) const override { return i == missing ? broken : sections.stored(i); }
    const CrossSection& solvedAt(int mm) override { return sections.solvedAt(mm); }
    double waterHalfWidthAt(int mm) override { return sections.waterHalfWidthAt(mm); }
    double seamHeightAt(int mm) override { return sections.seamHeightAt(mm); }

private:
    DesignSliceSections& sections;
    int missing;
    NoDeckPoint broken;
};

// A deck point the outline cannot give leaves each plane's line open there,
// and the stack tells once how many points it left out: one for each plane
// that cuts that station.
TEST_F(SliceTutor, TheDeckStackTellsTheCountOfPointsItLeftOut)
{
    hullBox();
    DesignSliceSections design(kayak);
    const int station = 250;
    OneDeckPointMissing sections(design, station);
    SliceStack stack(kayak, sections);
    const CrossSection& s = design.stored(station);
    int cutting = 0;
    for (int v : SliceStack::planeValues(stack.deckBottom(), stack.deckTop(), 10)) {
        if (s.rSeamHt <= v && v <= s.rDeckHt)
            ++cutting;
    }
    ASSERT_GT(cutting, 1);
    GreyPlanes grey;
    stack.DrawDeckSlabs(canvas, grey, 10);
    EXPECT_EQ(dialogs.messages,
              QStringList({QStringLiteral("Some slice outlines could not be found (%1 points); the deck stack leaves "
                                          "their lines open there.")
                               .arg(cutting)}));
}

}  // namespace
