/*
 * Checks the side view's seam and rocker drawing in two ways: as world lines in millimetres caught
 * by a recording canvas, and as pixels on a plain one. Both kinds of test start from the fixture's
 * design, whose stored numbers some tests change before drawing. The plain canvas tests of seam,
 * rocker and whole profile also set iHighestDeck first, as it enters the vertical fit. Recorded
 * lines are picked out by index, so the order in which the curves are drawn is part of what is
 * checked.
 */
#include "geometry/Sideview.h"

#include "TutorDesign.h"
#include "controls/CanvasSurface.h"
#include "controls/cnIsotropic.h"

#include <QList>


namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor green(0, 160, 0);

struct Line {
    double x1, y1, x2, y2;
    QColor colour;
};

// An equal-scale canvas that records the world lines drawn on it.
class RecordingIso : public cnIsotropic {
public:
    void DrawRealLine(double x1, double y1, double x2, double y2) override
    {
        // The colour is read at the moment of the call, so each line keeps the colour it was drawn
        // in even after the drawing code restores the old one.
        lines.append({x1, y1, x2, y2, foreColor()});
    }
    QList<Line> lines;
};

class ProfileDrawing : public TutorDesign {
protected:
    Sideview& sv() { return *kayak.SV; }

    bool anyColoured(const CanvasSurface& c, int column) const
    {
        // Relies on the canvas being white before drawing; one pixel of another colour is enough.
        for (int y = 0; y < c.height(); ++y)
            if (c.pixel(column, y) != white)
                return true;
        return false;
    }
};

void expectPoint(double x, double y, double ex, double ey, double tolerance)
{
    EXPECT_NEAR(x, ex, tolerance);
    EXPECT_NEAR(y, ey, tolerance);
}

}  // namespace

TEST_F(ProfileDrawing, TheSeamLineOnAPlainCanvas)
{
    CanvasSurface canvas;
    canvas.setImageSize(QSize(1001, 301));
    sv().iHighestDeck = 390;  // with the draft of 140: 530 mm to fit
    sv().DrawSideSeamline(canvas, green, 30);
    // 1000 pixel steps span 5000 mm, or 0.2 a millimetre. The low point at 2900 mm lands on column
    // 580, and its 179 mm drop from the bow is 35.8 pixels, from row 145 to 181.
    EXPECT_EQ(canvas.pixel(0, 145), green);
    EXPECT_EQ(canvas.pixel(1000, 175), green);
    EXPECT_EQ(canvas.pixel(580, 181), green);
    EXPECT_EQ(canvas.pixel(0, 144), white);
    EXPECT_EQ(canvas.foreColor(), black);
}

TEST_F(ProfileDrawing, TheSeamLineInWorldMillimetres)
{
    RecordingIso canvas;
    sv().DrawSideSeamIso(canvas, green);
    // An assert, since the indexing below needs all 200 lines: 100 from each tip, both halves
    // ending at the low point.
    ASSERT_EQ(canvas.lines.size(), 200);
    const Line& first = canvas.lines.front();
    expectPoint(first.x1, first.y1, 0, 329, 1e-9);
    expectPoint(canvas.lines[99].x2, canvas.lines[99].y2, 2900, 150, 1e-9);
    expectPoint(canvas.lines[100].x1, canvas.lines[100].y1, 5000, 179, 1e-9);
    expectPoint(canvas.lines.back().x2, canvas.lines.back().y2, 2900, 150, 1e-9);
    for (const Line& l : canvas.lines)
        EXPECT_EQ(l.colour, green);
    EXPECT_EQ(canvas.foreColor(), black);
}

TEST_F(ProfileDrawing, TheUntweakedRockerInWorldMillimetres)
{
    RecordingIso canvas;
    sv().drawRockerIsoOrig(canvas, green);
    EXPECT_EQ(sv().iStartBowMultiplyDelta, 7);
    EXPECT_EQ(sv().iStartSternMultiplyDelta, 10);
    // 94 bow arc lines and its closing line, 91 and 1 at the stern, 34 on
    // each end curve.
    ASSERT_EQ(canvas.lines.size(), 95 + 92 + 34 + 34);

    const Line& tangent = canvas.lines[0];
    expectPoint(tangent.x1, tangent.y1, 200, 0, 1e-9);
    expectPoint(tangent.x2, tangent.y2, 210.79, -1.69, 0.005);
    const Line& bowClose = canvas.lines[94];
    expectPoint(bowClose.x1, bowClose.y1, 2700, -140, 1e-9);
    expectPoint(bowClose.x2, bowClose.y2, 2700, -140, 1e-9);
    const Line& sternTangent = canvas.lines[95];
    expectPoint(sternTangent.x1, sternTangent.y1, 4950, 0, 1e-9);
    expectPoint(sternTangent.x2, sternTangent.y2, 4930.18, -33.60, 0.005);

    const Line& bowEnd = canvas.lines[187];
    expectPoint(bowEnd.x1, bowEnd.y1, 0, 330, 1e-9);
    expectPoint(bowEnd.x2, bowEnd.y2, 0, 330, 1e-9);
    expectPoint(canvas.lines[188].x2, canvas.lines[188].y2, 0.33, 322.22, 0.005);
    expectPoint(canvas.lines[220].x2, canvas.lines[220].y2, 200, 0, 1e-9);
    expectPoint(canvas.lines.back().x2, canvas.lines.back().y2, 5000, 180, 1e-9);
    EXPECT_EQ(canvas.foreColor(), black);
}

TEST_F(ProfileDrawing, TheUntweakedRockerOnAPlainCanvas)
{
    CanvasSurface canvas;
    canvas.setImageSize(QSize(1000, 200));
    sv().iHighestDeck = 300;
    sv().drawRockerCanvasOrig(canvas, green, 30);
    EXPECT_EQ(canvas.pixel(0, 74), green);
    EXPECT_EQ(canvas.pixel(40, 140), green);
    EXPECT_EQ(canvas.pixel(539, 168), green);
    EXPECT_EQ(canvas.foreColor(), black);
}

TEST_F(ProfileDrawing, AFailedRockerDrawingIsReportedOnce)
{
    RecordingIso canvas;
    shortenStoreBelow(35);
    sv().drawRockerIsoOrig(canvas, green);
    EXPECT_TRUE(canvas.lines.isEmpty());
    // The colour was already set when the drawing failed, and the step that puts it back was not
    // reached.
    EXPECT_EQ(canvas.foreColor(), green);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception - CLASS: Sideview * METHOD: drawRockerIsoOrig"}));
}

TEST_F(ProfileDrawing, TheSlowRockerStopsAtTheLastWholeTenMillimetres)
{
    for (int length : {5000, 4995}) {
        store(1, length);
        CanvasSurface canvas;
        canvas.setImageSize(QSize(1001, 301));
        sv().SlowDrawRocker(canvas, green);
        // At 4995 mm the last step is 4990, which scales to about column 999 and leaves column
        // 1000 white.
        EXPECT_EQ(anyColoured(canvas, 1000), length == 5000) << length;
        EXPECT_TRUE(anyColoured(canvas, 0));
        EXPECT_EQ(canvas.foreColor(), black);
    }
}

TEST_F(ProfileDrawing, TheRockerDispatchFollowsTheTweak)
{
    RecordingIso canvas;
    store(56, 1);
    sv().drawRockerIso(canvas, green);
    EXPECT_TRUE(canvas.lines.isEmpty());
    EXPECT_EQ(sv().iStartBowMultiplyDelta, -1);

    store(56, 0);
    sv().drawRockerIso(canvas, green);
    // Lines pile up across calls, so 255 also depends on the tweaked call having added none.
    EXPECT_EQ(canvas.lines.size(), 255);

    CanvasSurface plain;
    plain.setImageSize(QSize(1000, 200));
    sv().iHighestDeck = 300;
    store(56, 1);
    sv().drawRockerCanvas(plain, green, 30);
    EXPECT_EQ(plain.pixel(539, 168), white);
    store(56, 0);
    sv().drawRockerCanvas(plain, green, 30);
    EXPECT_EQ(plain.pixel(539, 168), green);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ProfileDrawing, TheWholeProfileAtOnce)
{
    RecordingIso iso;
    sv().DrawSideIso(iso, black, green, green);
    EXPECT_EQ(iso.lines.size(), 200 + 255);
    EXPECT_TRUE(dialogs.messages.isEmpty());

    CanvasSurface canvas;
    canvas.setImageSize(QSize(1001, 301));
    sv().iHighestDeck = 390;
    sv().DrawSideview(canvas, black, green, green);
    EXPECT_EQ(dialogs.messages, QStringList({"Do not expect to be calling this."}));
    EXPECT_EQ(canvas.pixel(580, 181), green);
}
