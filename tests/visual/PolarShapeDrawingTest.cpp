/*
 * Checks what one station puts on the canvas, and in which order. colouredStation builds a
 * four-point outline with edges in shades of red, fills in green and the two lines in blue, so a
 * stroke's colour tells its part and, for edges and fills, its half. Draw_ppXY works on the
 * projected points, so an outline has to be projected before it is drawn, and again after it is
 * heeled. Vertices 0 to 3 are the left half and 4 to 7 its mirror image.
 */
#include "core/DrawWhat.h"
#include "visual/PolarRecordingCanvas.h"
#include "visual/PolarShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A wet station: keel (row 0), waterline (row 1), seam (row 2), deck top
// (row 3), each part in its own colour.
PolarShape colouredStation(int waterRow = 1)
{
    PolarShape s;
    s.rawXY.myRedim(3);
    s.rawXY.set(0, 0.0f, -100.0f, -1.0f);
    s.rawXY.set(1, 80.0f, 0.0f, -1.0f);
    s.rawXY.set(2, 100.0f, 60.0f, -1.0f);
    s.rawXY.set(3, 0.0f, 120.0f, -1.0f);
    s.eWaterLeft = waterRow;
    s.eSeamLeft = 2;
    s.zDistance = 100;
    s.cHullLeft = QColor(1, 0, 0);
    s.cHullRight = QColor(2, 0, 0);
    s.cSideLeft = QColor(3, 0, 0);
    s.cSideRight = QColor(4, 0, 0);
    s.cDeckLeft = QColor(5, 0, 0);
    s.cDeckRight = QColor(6, 0, 0);
    s.cHullFillLeft = QColor(0, 1, 0);
    s.cHullFillRight = QColor(0, 2, 0);
    s.cSideFillLeft = QColor(0, 3, 0);
    s.cSideFillRight = QColor(0, 4, 0);
    s.cDeckFillLeft = QColor(0, 5, 0);
    s.cDeckFillRight = QColor(0, 6, 0);
    s.cSeamLine = QColor(0, 0, 7);
    s.cWaterline = QColor(0, 0, 8);
    s.rawXY_to_SphereXY(0, 0);
    return s;
}

DrawWhat everything()
{
    DrawWhat w;
    // SeamJunction is left out, as Draw_ppXY draws nothing for it.
    w.HullEdge = w.SideEdge = w.DeckEdge = w.HullFill = w.SideFill = w.DeckFill = w.SeamLine = w.WaterLine = true;
    return w;
}

QList<QColor> colours(const PolarRecordingCanvas& c)
{
    QList<QColor> out;
    for (const auto& s : c.strokes)
        out.append(s.colour);
    return out;
}

TEST(PolarShapeDrawing, FillsThenLinesThenTheEdgesOfTheNearHalfLast)
{
    const PolarShape s = colouredStation();
    struct Case {
        int longitude;
        bool leftFirst;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{179, true}, Case{180, false}, Case{300, false}}) {
        PolarRecordingCanvas canvas;
        s.Draw_ppXY(canvas, everything(), c.longitude);
        const QList<QColor> left{QColor(1, 0, 0), QColor(3, 0, 0), QColor(5, 0, 0)};
        const QList<QColor> right{QColor(2, 0, 0), QColor(4, 0, 0), QColor(6, 0, 0)};
        // The fills go hull, side, deck, the right half before the left at each longitude tested;
        // the longitude changes just the order of the edges.
        QList<QColor> expected{QColor(0, 2, 0), QColor(0, 1, 0), QColor(0, 4, 0), QColor(0, 3, 0),
                               QColor(0, 6, 0), QColor(0, 5, 0), QColor(0, 0, 7), QColor(0, 0, 8)};
        // The left edges come first strictly between 0 and 180 degrees. At 0, at 180 and at 300
        // the right ones do, so the left ones end up on top.
        expected += c.leftFirst ? left + right : right + left;
        EXPECT_EQ(colours(canvas), expected) << c.longitude;
    }
}

TEST(PolarShapeDrawing, PolygonsCloseThroughTheMidWaterAndMidSeamPoints)
{
    const PolarShape s = colouredStation();
    PolarRecordingCanvas canvas;
    DrawWhat w;
    w.HullFill = w.SideFill = w.DeckFill = true;
    s.Draw_ppXY(canvas, w, 0);
    // The polygons come as hull right, hull left, side right, side left, deck right, deck left;
    // the stroke indices below count on that order.
    ASSERT_EQ(canvas.strokes.size(), 6);
    const double midWaterY = s.midWaterY();
    const double midSeamY = s.midSeamY();
    // Hull right: vertices 4, 5 and the mid-water point.
    EXPECT_EQ(canvas.strokes[0].points.size(), 6);
    EXPECT_EQ(canvas.strokes[0].points[2], -80.0);
    EXPECT_EQ(canvas.strokes[0].points[5], midWaterY);
    // Side left: the mid-water point, vertices 1 and 2, the mid-seam point.
    EXPECT_EQ(canvas.strokes[3].points,
              (QList<double>{0.0, midWaterY, 80.0, s.projected().get2(1), 100.0, s.projected().get2(2), 0.0,
                             midSeamY}));
    // Deck left: vertices 2, 3 and the mid-seam point.
    EXPECT_EQ(canvas.strokes[5].points.size(), 6);
}

// Heeled 20 degrees, the side and deck fills of both halves close on the
// middle of the heeled seam: the seam points (100, 60) and (-100, 60) turned
// about the centre, whose middle is (0, 60) turned, 60 from the centre and
// off the upright centreline.
TEST(PolarShapeDrawing, HeeledFillsCloseOnTheHeeledMidSeam)
{
    PolarShape s = colouredStation();
    s.rawXY_to_rawTiltXY(20);
    // Replaces the upright projection that colouredStation made; without this call the drawing
    // would still show the upright station.
    s.rawTiltXY_to_SphereXY(0, 0);
    const int n = s.rawXY.numElement();
    // n is 4, so rows 2 and 6 are the two seam points. Turned by 20 degrees, their middle lies 60
    // * sin 20 = 20.52 mm to one side and 56.38 mm up.
    const double midX = (s.projected().get1(2) + s.projected().get1(n + 2)) / 2;
    const double midY = (s.projected().get2(2) + s.projected().get2(n + 2)) / 2;
    EXPECT_NEAR(std::hypot(midX, midY), 60.0, 0.01);
    EXPECT_NEAR(std::abs(midX), 60 * std::sin(20 * std::numbers::pi / 180), 0.01);
    PolarRecordingCanvas canvas;
    DrawWhat w;
    w.SideFill = w.DeckFill = true;
    s.Draw_ppXY(canvas, w, 0);
    ASSERT_EQ(canvas.strokes.size(), 4);
    for (const auto& stroke : canvas.strokes) {
        SCOPED_TRACE(stroke.colour.name().toStdString());
        ASSERT_GE(stroke.points.size(), 2);
        // The last x, y pair of a fill is the point it closes on, for side and deck alike.
        EXPECT_NEAR(stroke.points[stroke.points.size() - 2], midX, 1e-3);
        EXPECT_NEAR(stroke.points.last(), midY, 1e-3);
    }
}

TEST(PolarShapeDrawing, DryStationDrawsNoHullAndItsSideStartsAtTheKeel)
{
    // With -1 as the waterline row there is no hull part, and the side takes in rows 0 to 2, from
    // the keel to the seam.
    const PolarShape s = colouredStation(-1);
    PolarRecordingCanvas canvas;
    s.Draw_ppXY(canvas, everything(), 0);
    for (const auto& stroke : canvas.strokes) {
        EXPECT_NE(stroke.colour, QColor(0, 1, 0));
        EXPECT_NE(stroke.colour, QColor(0, 0, 8));
        EXPECT_NE(stroke.colour, QColor(1, 0, 0));
    }
    // Side fills: keel, waterline vertex, seam, mid-seam; side edges: two segments a half.
    EXPECT_EQ(canvas.strokes[0].colour, QColor(0, 4, 0));
    EXPECT_EQ(canvas.strokes[0].points.size(), 8);
    // With no hull fill before it, the right side's fill is the first stroke; its second number is
    // the height of its first point, vertex 4, the right half's keel.
    EXPECT_EQ(canvas.strokes[0].points[1], s.projected().get2(4));
    EXPECT_EQ(colours(canvas).count(QColor(3, 0, 0)), 2);
}

TEST(PolarShapeDrawing, NoSwitchesDrawNothing)
{
    const PolarShape s = colouredStation();
    PolarRecordingCanvas canvas;
    DrawWhat w;
    // The junction runs from station to station, so a station drawn by itself has no stroke for
    // it.
    w.SeamJunction = true;
    s.Draw_ppXY(canvas, w, 0);
    EXPECT_TRUE(canvas.strokes.isEmpty());
}

}  // namespace
