/*
 * Checks the station model of a hull, and the order and frame in which it draws itself. Outlines
 * are loaded station by station, the range, longitude, latitude and heel are set, and
 * DrawPolarKayak then sets the canvas's box and draws the stations, which the recording canvas
 * keeps as a list of strokes. The fixture loads stations 1 to 59 and leaves station 0 without an
 * outline, which the test of skipped stations relies on.
 */
#include "core/TwoSingleArray.h"
#include "design/Kayak.h"
#include "geometry/Sideview.h"
#include "design/WriteReadCore.h"
#include "support/DesignSet.h"
#include "support/ScriptedDialogService.h"
#include "visual/PolarKayak.h"
#include "visual/PolarRecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

// Half outline keel, waterline, seam, deck top.
TwoSingleArray outline(float seamX)
{
    // 3 is the highest index, not the size, so the outline has four points and a right-half point
    // is found at its left index + 4.
    TwoSingleArray o(3);
    o.set(0, 0.0f, -100.0f);
    o.set(1, seamX - 20.0f, 0.0f);
    o.set(2, seamX, 60.0f);
    o.set(3, 0.0f, 120.0f);
    return o;
}

// The view of a design is as tall as its hull from the keel's deepest point
// to the deck's highest, and as wide as its seam at the widest.
TEST(PolarKayakModel, ADesignsViewSpansTheKeelToTheDeckTop)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    DesignSet::apply(kayak, DesignSet::designs().front());
    const Str1Int1Array& store = kayak.kayakCore->coreNow_Int;
    const int draft = store.get2(WriteReadCore::iRockMaxDrft);
    ASSERT_GT(draft, 0);
    ASSERT_GT(kayak.SV->iHighestDeck, 0);
    const PolarKayak view = PolarKayak::forDesign(60, kayak);
    // The draft is stored as a positive number although the keel lies below the waterline, so the
    // height is a sum and not a difference.
    EXPECT_EQ(view.tallest(), draft + kayak.SV->iHighestDeck);
    EXPECT_EQ(view.widest(), store.get2(WriteReadCore::iSeamMaxWth));
}

TEST(PolarKayakModel, ConstructionDefaultsTheRangeFromTheStationCount)
{
    struct Case {
        int n, end;
    };
    // In these cases the end is 20 less than the station count. With 20 stations it is 0, below
    // the start of 20, and the constructor leaves the range that way round.
    for (const Case& c : {Case{500, 480}, Case{40, 20}, Case{20, 0}}) {
        const PolarKayak k(c.n, 400, 550);
        EXPECT_EQ(k.uBound(), c.n - 1);
        EXPECT_EQ(k.start(), 20);
        EXPECT_EQ(k.interval(), 20);
        EXPECT_EQ(k.end(), c.end) << c.n;
    }
    const PolarKayak k(500, 400, 550);
    EXPECT_TRUE(k.drawWhat().HullEdge && k.drawWhat().SideEdge && k.drawWhat().DeckEdge);
    EXPECT_FALSE(k.drawWhat().HullFill || k.drawWhat().SeamJunction || k.drawWhat().WaterLine);
    EXPECT_EQ(k.tilt(), 0);
    EXPECT_EQ(k.longitude(), 0);
}

TEST(PolarKayakModel, LongitudeIsKeptFromZeroTo359)
{
    PolarKayak k(10, 0, 0);
    for (const auto& [in, out] : {std::pair{-180, 180}, {-1, 359}, {180, 180}, {0, 0}}) {
        k.SetLongitude(in);
        EXPECT_EQ(k.longitude(), out) << in;
    }
}

TEST(PolarKayakModel, FillingAStationSetsBothHalvesIndices)
{
    PolarKayak k(100, 0, 0);
    // The highest index 43 means 44 points, and the right half's indices are the left's plus 44:
    // 12 gives 56 and 27 gives 71.
    TwoSingleArray o(43);
    k.FillRawXY(7, o, 12, 27);
    const PolarShape& s = k.station(7);
    EXPECT_EQ(s.rawXY.numElement(), 44);
    EXPECT_EQ(s.rawXY.get3(43), -1.0f);
    EXPECT_EQ(s.eWaterLeft, 12);
    EXPECT_EQ(s.eSeamLeft, 27);
    EXPECT_EQ(s.eWaterRight, 56);
    EXPECT_EQ(s.eSeamRight, 71);
    EXPECT_EQ(s.zDistance, 70);
    // A waterline index of -1 marks a dry station. The shift of 44 is applied to it too, so the
    // right index becomes 43 and the mark can be read from the left index alone.
    k.FillRawXY(8, o, -1, 27);
    EXPECT_EQ(k.station(8).eWaterRight, 43);
    k.FillRawXY(9, TwoSingleArray(), -1, 0);
    EXPECT_EQ(k.station(9).rawXY.numElement(), 0);
    EXPECT_EQ(k.station(9).eSeamRight, 0);
}

TEST(PolarKayakModel, ColoursReachOnlyTheirField)
{
    PolarKayak k(5, 0, 0);
    k.ColorWaterSeam(QColor(128, 0, 255), QColor(0, 128, 64));
    EXPECT_EQ(k.station(0).cWaterline, QColor(0, 0, 0));
    EXPECT_EQ(k.station(4).cWaterline, QColor(128, 0, 255));
    EXPECT_EQ(k.station(4).cSeamLine, QColor(0, 128, 64));
    k.ColorHSD_LR_EF(2, QColor(9, 9, 9), 1, 1, 1);
    EXPECT_EQ(k.station(2).cSideFillRight, QColor(9, 9, 9));
    EXPECT_EQ(k.station(2).cSideFillLeft, QColor(245, 245, 245));
    EXPECT_EQ(k.station(2).cSideRight, QColor(0, 0, 0));
    // 3 names no part of the section, so the call must leave the station's edge colours as they
    // were.
    const PolarShape before = k.station(3);
    k.ColorHSD_LR_EF(3, QColor(9, 9, 9), 3, 0, 0);
    EXPECT_EQ(k.station(3).cHullLeft, before.cHullLeft);
    EXPECT_EQ(k.station(3).cDeckLeft, before.cDeckLeft);
    // The switches go by position: the first, sixth and eighth are on here and must come out as
    // HullEdge, DeckFill and WaterLine.
    k.SetPolarDrawWhat(true, false, false, false, false, true, false, true, false);
    const DrawWhat& w = k.drawWhat();
    EXPECT_TRUE(w.HullEdge && w.DeckFill && w.WaterLine);
    EXPECT_FALSE(w.SideEdge || w.DeckEdge || w.HullFill || w.SideFill || w.SeamLine || w.SeamJunction);
}

// A model of 60 stations, all loaded, each station's seam colour naming its
// index, so the recorded drawing shows the station order.
class PolarKayakDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 1; i < 60; ++i) {
            kayak.FillRawXY(i, outline(100.0f), 1, 2);
            kayak.station(i).cSeamLine = QColor(i, 0, 0);
        }
        // With the seam line as the one switch on, a loaded station leaves a single stroke, which
        // drawnOrder needs to read one index per station.
        kayak.SetPolarDrawWhat(false, false, false, false, false, false, true, false, false);
        canvas.setImageSize(QSize(797, 717));
    }
    QList<int> drawnOrder() const
    {
        QList<int> order;
        for (const auto& s : canvas.strokes)
            order.append(s.colour.red());
        return order;
    }
    PolarKayak kayak{60, 300, 500};
    PolarRecordingCanvas canvas;
};

TEST_F(PolarKayakDrawing, StationOrderFollowsTheViewingDirection)
{
    kayak.SetStartEndInterval(10, 35, 10);
    struct Case {
        int longitude;
        QList<int> order;
    };
    // From 90 to 270, both included, the stations run from the highest down. Later strokes cover
    // earlier ones, so this order decides which station lies on top. The range 10 to 35 by 10 ends
    // at 30, as 40 would pass its end.
    for (const Case& c : {Case{89, {10, 20, 30}}, Case{90, {30, 20, 10}}, Case{270, {30, 20, 10}},
                          Case{271, {10, 20, 30}}, Case{0, {10, 20, 30}}}) {
        canvas.strokes.clear();
        kayak.SetLongitude(c.longitude);
        kayak.DrawPolarKayak(canvas, 1);
        EXPECT_EQ(drawnOrder(), c.order) << c.longitude;
    }
}

TEST_F(PolarKayakDrawing, FittedBoxIsTheProjectionRoundedOutPlusFourMillimetres)
{
    kayak.SetStartEndInterval(20, 20, 1);
    kayak.DrawPolarKayak(canvas, 1);
    EXPECT_EQ(canvas.xMin, -104);
    EXPECT_EQ(canvas.xMax, 104);
    // The station is 200 mm along, so the keel sinks to about -100.0000086, is rounded out to -101
    // and with 4 more gives -105. The deck top sinks as little, still rounds up to 120 and gives
    // 124.
    EXPECT_EQ(canvas.yMin, -105);  // the end-on view carries the station's distance by -4.3e-8 per mm
    EXPECT_EQ(canvas.yMax, 124);
    EXPECT_GT(canvas.xToPixel, 0.0);
}

TEST_F(PolarKayakDrawing, ConstantBoxIsASquareOfTheLargestSize)
{
    kayak.SetStartEndInterval(20, 30, 5);
    kayak.SetLongitude(45);
    kayak.SetLatitude(30);
    kayak.DrawPolarKayak(canvas, 0);
    // 500 is the larger of the model's two sizes, 300 and 500; turning the view must not change
    // the box's size.
    EXPECT_NEAR(canvas.xMax - canvas.xMin, 500, 1);
    EXPECT_NEAR(canvas.yMax - canvas.yMin, 500, 1);
}

// Seen from the side, station k stands 10 k mm along and the outline keeps
// its heights: stations 20 to 30 span 200 to 300 mm, keel -100 to deck top
// 120. The constant square (500 mm, the widest) is centred on that middle.
TEST_F(PolarKayakDrawing, ConstantBoxIsCentredOnTheDrawnStations)
{
    kayak.SetStartEndInterval(20, 30, 5);
    kayak.SetLongitude(90);
    kayak.SetLatitude(0);
    kayak.DrawPolarKayak(canvas, 0);
    // The middle is (250, 10), so the box runs from 0 to 500 across and from -240 to 260 in
    // height.
    const double middleX = (200.0 + 300.0) / 2.0;
    const double middleY = (-100.0 + 120.0) / 2.0;
    EXPECT_NEAR(canvas.xMin, middleX - 250.0, 1.0);
    EXPECT_NEAR(canvas.xMax, middleX + 250.0, 1.0);
    EXPECT_NEAR(canvas.yMin, middleY - 250.0, 1.0);
    EXPECT_NEAR(canvas.yMax, middleY + 250.0, 1.0);
}

TEST_F(PolarKayakDrawing, SeamJunctionJoinsTheDrawnStationsOverEverything)
{
    kayak.SetStartEndInterval(10, 35, 10);
    kayak.SetSeamJunctionLeftRightColor(QColor(0, 200, 0), QColor(0, 0, 200));
    kayak.SetPolarDrawWhat(false, false, false, false, false, false, true, false, true);
    kayak.SetLongitude(180);
    kayak.DrawPolarKayak(canvas, 1);
    // Three seam lines come first, then the two gaps between stations 10, 20 and 30, each bridged
    // by a left and a right line.
    ASSERT_EQ(canvas.strokes.size(), 3 + 4);
    EXPECT_EQ(canvas.strokes[3].colour, QColor(0, 200, 0));
    EXPECT_EQ(canvas.strokes[4].colour, QColor(0, 0, 200));
    double lx = 0, ly = 0, rx = 0, ry = 0;
    // At longitude 180 the seam lines run from station 30 down, yet the junction still begins at
    // station 10.
    kayak.station(10).GetSeamJunction(lx, ly, rx, ry);
    EXPECT_EQ(canvas.strokes[3].points[0], lx);
    EXPECT_EQ(canvas.strokes[4].points[0], rx);
}

TEST_F(PolarKayakDrawing, StationsWithoutOutlineAreSkippedAndTheBoxStays)
{
    PolarKayak blank(60, 300, 500);
    canvas.xMin = -7;
    canvas.xMax = 9;
    canvas.yMin = -3;
    canvas.yMax = 5;
    blank.SetStartEndInterval(0, 40, 20);
    blank.SetPolarDrawWhat(true, true, true, true, true, true, true, true, true);
    blank.DrawPolarKayak(canvas, 1);
    EXPECT_TRUE(canvas.strokes.isEmpty());
    EXPECT_EQ(canvas.xMin, -7);
    EXPECT_EQ(canvas.yMax, 5);
    // The stern end (index 0) is never loaded: the range from it draws the others only.
    kayak.SetStartEndInterval(0, 40, 20);
    kayak.DrawPolarKayak(canvas, 1);
    EXPECT_EQ(drawnOrder(), (QList<int>{20, 40}));
}

TEST_F(PolarKayakDrawing, HeelProjectsTheHeeledCopy)
{
    kayak.SetStartEndInterval(20, 20, 1);
    kayak.SetTilt(10);
    kayak.DrawPolarKayak(canvas, 1);
    EXPECT_EQ(kayak.station(20).tiltDegrees(), 10);
    const PolarShape& s = kayak.station(20);
    // Rows 2 and 6 are the left and right seam points, level with each other when upright. Heel
    // lifts one and lowers the other, so equal heights would mean that the upright outline had
    // been projected.
    EXPECT_NE(s.projected().get2(2), s.projected().get2(6));
}

}  // namespace
