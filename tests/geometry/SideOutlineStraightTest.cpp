#include "TutorDesign.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"

#include <cmath>

namespace {

const double kNoPoint = -99999;
const double kDeg = 0.017453293;

class StraightSide : public TutorDesign {
protected:
    // A section drawing water (keel 100 below), waterline point (250, 0).
    CrossSection make(double B, double H, double w, int fair, double W = 250, double d = 100)
    {
        store(37, fair);
        CrossSection s;
        s.attachDesign(&kayak);
        s.iPoint = 2000;
        s.rWatHalfWth = W;
        s.rMinHalfKeel = 20;
        s.rDraft = d;
        s.rSeamHalfWth = B;
        s.rSeamHt = H;
        s.rActualWatAng = w;
        return s;
    }

    static double distance(const Dou2Array& list, int i, double cx, double cy)
    {
        return std::hypot(list.get1(i) - cx, list.get2(i) - cy);
    }

    // Every row lies on the outline as both functions read it, and the
    // half-breadth function inverts the height function.
    void expectListOnFunctions(const CrossSection& s, const Dou2Array& list, double x0, double y0, double tol)
    {
        for (int i = 0; i <= list.uBound(); ++i) {
            const double x = list.get1(i), y = list.get2(i);
            if (x > x0 + 0.01 && x < s.rSeamHalfWth - 0.01) {
                EXPECT_NEAR(s.rStraightSideY_X(x), y, tol) << s.iPoint << " row " << i;
                EXPECT_NEAR(s.rStraightSideX_Y(s.rStraightSideY_X(x)), x, tol) << s.iPoint << " row " << i;
            }
            if (y > y0 + 0.01 && y < s.rSeamHt - 0.01) {
                EXPECT_NEAR(s.rStraightSideX_Y(y), x, tol) << s.iPoint << " row " << i;
            }
        }
    }
};

struct CanvasRow {
    int index;
    double x;
    double y;
};

TEST_F(StraightSide, WorkedCanvasRowsOfTheThreeShapes)
{
    struct Case {
        const char* name;
        double B;
        double w;
        int fair;
        int last;
        std::vector<CanvasRow> rows;
    } cases[] = {
        {"upward bend", 290, 1.2, 40, 19,
         {{0, 250, 0}, {9, 251.2854, 3.8834}, {10, 288.5669, 139.3891}, {19, 290, 150}}},
        {"upward bend, reduced start radius", 290, 0.3, 100, 19,
         {{9, 284.9694, 45.0917}, {10, 289.8825, 145.1548}}},
        {"outward bend", 330, 1.5, 60, 19,
         {{0, 250, 0}, {1, 250.3530, 3.5109}, {9, 260.3353, 29.6427}, {10, 319.5144, 116.1131},
          {18, 329.8666, 146.0018}, {19, 330, 150}}},
        {"line and arc", 290, 1.3, 40, 10, {{0, 250, 0}, {1, 288.5510, 139.3315}, {10, 290, 150}}},
    };
    for (const Case& c : cases) {
        const CrossSection s = make(c.B, 150, c.w, c.fair);
        cnIsotropic canvas;
        s.ProvideSideArrayStraight(canvas);
        ASSERT_EQ(canvas.D2A.uBound(), c.last) << c.name;
        for (const CanvasRow& row : c.rows) {
            EXPECT_NEAR(canvas.D2A.get1(row.index), row.x, 1e-4) << c.name << " point " << row.index;
            EXPECT_NEAR(canvas.D2A.get2(row.index), row.y, 1e-4) << c.name << " point " << row.index;
        }
        expectListOnFunctions(s, canvas.D2A, 250, 0, 1e-6);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dialogs.beeps, 0);
}

TEST_F(StraightSide, FlankAngleChoosesTheShapeAndTheRadii)
{
    // P0 (250, 0), seam (275, 150), fairing 100: the flank rises at
    // 1.3959225169759342 rad (79.98 degrees).
    struct Case {
        double waterDeg;
        int last;
        double R;
        double r;
    } cases[] = {
        {79.5, 10, 100, 0},        // single flank
        {80, 10, 74.995, 0},       // single flank, radius limited since the flank is flatter
        {85, 19, 74.995, 74.995},  // reverse curve
        {60, 19, 100, 100},        // same-turn curve
    };
    for (const Case& c : cases) {
        const double w = c.waterDeg * kDeg;
        const CrossSection s = make(275, 150, w, 100);
        cnIsotropic canvas;
        s.ProvideSideArrayStraight(canvas);
        const Dou2Array& list = canvas.D2A;
        ASSERT_EQ(list.uBound(), c.last) << c.waterDeg;
        // The last ten points lie on the seam arc, centred level with the seam.
        for (int i = c.last - 9; i <= c.last; ++i)
            EXPECT_NEAR(distance(list, i, 275 - c.R, 150), c.R, 1e-9) << c.waterDeg << " point " << i;
        if (c.last == 10) {
            // With the full radius the flank touches the seam arc at its
            // tangent point T.
            if (c.R == 100) {
                EXPECT_NEAR(std::atan2(list.get2(1), list.get1(1) - 250), 1.3959225169759342, 1e-3) << c.waterDeg;
            }
        } else {
            // The first ten on the bend arc, which leaves P0 at the water angle.
            const double sign = c.waterDeg > 80 ? 1 : -1;
            const double c1x = 250 + sign * c.r * std::sin(w), c1y = -sign * c.r * std::cos(w);
            for (int i = 0; i < 10; ++i)
                EXPECT_NEAR(distance(list, i, c1x, c1y), c.r, 1e-9) << c.waterDeg << " point " << i;
        }
        expectListOnFunctions(s, list, 250, 0, 1e-6);
    }

    // The seam barely outside P0: the bend radius shrinks to 5 / (1.1 - sin 60).
    const CrossSection narrow = make(255, 150, 60 * kDeg, 100);
    cnIsotropic canvas;
    narrow.ProvideSideArrayStraight(canvas);
    const double r = 5 / (1.1 - std::sin(60 * kDeg));
    EXPECT_NEAR(r, 21.37, 0.005);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(distance(canvas.D2A, i, 250 - r * std::sin(60 * kDeg), r * std::cos(60 * kDeg)), r, 1e-9);
    for (int i = 10; i < 20; ++i)
        EXPECT_NEAR(distance(canvas.D2A, i, 155, 150), 100, 1e-9);
    expectListOnFunctions(narrow, canvas.D2A, 250, 0, 1e-6);

    // Fairing too large for a low side: no touching flank, a reverse curve
    // with both radii (60 - 0.01) / 2.
    const CrossSection low = make(275, 60, 85 * kDeg, 100);
    low.ProvideSideArrayStraight(canvas);
    ASSERT_EQ(canvas.D2A.uBound(), 19);
    for (int i = 10; i < 20; ++i)
        EXPECT_NEAR(distance(canvas.D2A, i, 275 - 29.995, 60), 29.995, 1e-9);
    expectListOnFunctions(low, canvas.D2A, 250, 0, 1e-6);
}

TEST_F(StraightSide, ListFormSpreadsTheRowsOverArcsAndFlank)
{
    // Reverse curve: rows 0-11 on the bend arc, 12-108 on the flank, 109-120
    // on the seam arc.
    const double w = 1.5;
    const CrossSection s = make(330, 150, w, 60);
    Dou2Array list(120);
    s.rtrnSideArrayStraight(list);
    ASSERT_EQ(list.uBound(), 120);
    EXPECT_NEAR(list.get1(0), 250, 1e-9);
    EXPECT_NEAR(list.get2(0), 0, 1e-9);
    EXPECT_NEAR(list.get1(120), 330, 1e-9);
    EXPECT_NEAR(list.get2(120), 150, 1e-9);
    const double c1x = 250 + 60 * std::sin(w), c1y = -60 * std::cos(w);
    for (int i = 0; i <= 11; ++i)
        EXPECT_NEAR(distance(list, i, c1x, c1y), 60, 1e-9) << i;
    for (int i = 109; i <= 120; ++i)
        EXPECT_NEAR(distance(list, i, 270, 150), 60, 1e-9) << i;
    // T1 and T2 of the worked canvas example bound the flank.
    const double t1x = 260.3353, t1y = 29.6427, t2x = 319.5144, t2y = 116.1131;
    for (int i = 12; i <= 108; ++i) {
        const double cross = (list.get1(i) - t1x) * (t2y - t1y) - (list.get2(i) - t1y) * (t2x - t1x);
        EXPECT_NEAR(cross / std::hypot(t2x - t1x, t2y - t1y), 0, 1e-3) << i;
        EXPECT_GT(list.get1(i), list.get1(i - 1)) << i;
    }
    expectListOnFunctions(s, list, 250, 0, 1e-6);

    // Line and arc: rows 0-109 on the line from P0 to T (row 109), 109-120 on
    // the seam arc.
    const CrossSection line = make(290, 150, 1.3, 40);
    line.rtrnSideArrayStraight(list);
    EXPECT_NEAR(list.get1(109), 288.5510, 1e-4);
    EXPECT_NEAR(list.get2(109), 139.3315, 1e-4);
    const double toT = std::atan2(list.get2(109), list.get1(109) - 250);
    EXPECT_NEAR(toT, 1.3008157081, 1e-3);
    for (int i = 1; i <= 109; ++i)
        EXPECT_NEAR(std::atan2(list.get2(i), list.get1(i) - 250), toT, 1e-9) << i;
    for (int i = 109; i <= 120; ++i)
        EXPECT_NEAR(distance(list, i, 250, 150), 40, 1e-9) << i;
    expectListOnFunctions(line, list, 250, 0, 1e-6);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StraightSide, AKeelOnTheWaterlineStartsTheSideAtTheWaterlinePoint)
{
    // Draft 0, the keel flat 20 wide on the waterline: the side starts at the
    // waterline point (W, 0), as where the section draws water, not at the
    // keel flat's edge as where the keel stands above it.
    for (const double W : {0.0, 30.0}) {
        SCOPED_TRACE(W);
        const CrossSection s = make(120, 200, 1.2, 100, W, 0);
        ASSERT_EQ(s.rMinHalfKeel, 20);
        Dou2Array list(120);
        s.rtrnSideArrayStraight(list);
        ASSERT_EQ(list.uBound(), 120);
        EXPECT_NEAR(list.get1(0), W, 1e-9);
        EXPECT_NEAR(list.get2(0), 0, 1e-9);
        EXPECT_NEAR(list.get1(120), 120, 1e-9);
        EXPECT_NEAR(list.get2(120), 200, 1e-9);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(StraightSide, EndsKeelFlatAndOutsidePoints)
{
    CrossSection bow = make(0, 0, 1.2, 100, 0, 5);
    bow.iPoint = 0;
    bow.rMinHalfKeel = 0;
    EXPECT_EQ(bow.rStraightSideY_X(0.005), stored(22));
    EXPECT_EQ(bow.rStraightSideX_Y(stored(22)), 0);
    EXPECT_EQ(bow.rStraightSideX_Y(100), kNoPoint);
    EXPECT_EQ(dialogs.beeps, 0);
    EXPECT_EQ(bow.rStraightSideY_X(0.02), kNoPoint);
    EXPECT_EQ(dialogs.beeps, 1);
    CrossSection stern = make(0, 0, 1.2, 100, 0, 5);
    stern.iPoint = stored(1);
    EXPECT_EQ(stern.rStraightSideY_X(-0.005), stored(25));
    EXPECT_EQ(stern.rStraightSideX_Y(stored(25) - 0.005), 0);

    cnIsotropic canvas;
    canvas.D2A.myRedim(4);
    stern.ProvideSideArrayStraight(canvas);
    EXPECT_EQ(canvas.D2A.uBound(), -1);
    Dou2Array list(120);
    list.set(3, 1, 2);
    stern.rtrnSideArrayStraight(list);
    EXPECT_EQ(list.get1(3), 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "CrossSection rtrnSideArrayStraight was called at the tips of the boat which is unexpected.");

    // Keel 40 above the water, its flat 20 wide: the side starts at (20, 40).
    const CrossSection raised = make(120, 200, 1.2, 100, 15, -40);
    EXPECT_EQ(raised.rStraightSideY_X(-3), 40);
    EXPECT_EQ(raised.rStraightSideY_X(20.005), 40);
    EXPECT_EQ(raised.rStraightSideX_Y(40.005), 20);
    EXPECT_EQ(raised.rStraightSideX_Y(39), kNoPoint);
    raised.ProvideSideArrayStraight(canvas);
    EXPECT_NEAR(canvas.D2A.get1(0), 20, 1e-9);
    EXPECT_NEAR(canvas.D2A.get2(0), 40, 1e-9);
    raised.rtrnSideArrayStraight(list);
    expectListOnFunctions(raised, list, 20, 40, 1e-6);

    // Outside the side: no point, and the height function beeps.
    const CrossSection s = make(290, 150, 1.2, 40);
    const int beeps = dialogs.beeps;
    EXPECT_EQ(s.rStraightSideY_X(249.98), kNoPoint);
    EXPECT_EQ(s.rStraightSideY_X(290.02), kNoPoint);
    EXPECT_EQ(s.rStraightSideX_Y(-0.02), kNoPoint);
    EXPECT_EQ(s.rStraightSideX_Y(150.02), kNoPoint);
    EXPECT_EQ(dialogs.beeps, beeps + 2);
    EXPECT_EQ(s.rStraightSideY_X(250.005), 0);
    EXPECT_EQ(s.rStraightSideY_X(289.995), 150);
    EXPECT_EQ(s.rStraightSideX_Y(149.995), 290);

    // A section that reaches no design: the list form reports and returns.
    dialogs.messages.clear();
    CrossSection detached;
    detached.iPoint = 2000;
    detached.rtrnSideArrayStraight(list);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Exception: CrossSection rtrnSideArrayStraight");
}

TEST_F(StraightSide, WithoutFairingOrRoomTheSideIsTheChord)
{
    // No fairing: both arcs shrink to points, whatever the water angle.
    for (double w : {1.2, 0.005, -1.0}) {
        const CrossSection s = make(290, 150, w, 0);
        for (double x : {260.0, 275.0, 289.0})
            EXPECT_NEAR(s.rStraightSideY_X(x), (x - 250) / 40 * 150, 1e-9) << w << " " << x;
        EXPECT_NEAR(s.rStraightSideX_Y(75), 270, 1e-9) << w;
    }
    // A side too low for its arcs gives finite points on the chord, never a
    // value that is not a number.
    const CrossSection flat = make(290, 0.008, 1.2, 100);
    cnIsotropic canvas;
    flat.ProvideSideArrayStraight(canvas);
    for (int i = 0; i <= canvas.D2A.uBound(); ++i) {
        EXPECT_TRUE(std::isfinite(canvas.D2A.get1(i)) && std::isfinite(canvas.D2A.get2(i))) << i;
    }
    EXPECT_NEAR(flat.rStraightSideY_X(270), 0.004, 1e-9);
    Dou2Array list(120);
    flat.rtrnSideArrayStraight(list);
    for (int i = 0; i <= 120; ++i)
        EXPECT_TRUE(std::isfinite(list.get1(i)) && std::isfinite(list.get2(i))) << i;
}

TEST_F(StraightSide, FunctionsAndListAgreeAtEveryStationOfTheTutor)
{
    solveTutor();
    int checked = 0;
    for (const CrossSection& s : kayak.XG->axXS) {
        if (s.iPoint == 0 || s.iPoint == stored(1))
            continue;
        ++checked;
        Dou2Array list(120);
        s.rtrnSideArrayStraight(list);
        const double x0 = s.rDraft < 0 ? s.rMinHalfKeel : s.rWatHalfWth;
        const double y0 = s.rDraft < 0 ? -s.rDraft : 0;
        for (int i = 0; i <= 120; ++i)
            ASSERT_TRUE(std::isfinite(list.get1(i)) && std::isfinite(list.get2(i))) << s.iPoint << " row " << i;
        if (s.rSeamHalfWth > x0 + 0.02)
            expectListOnFunctions(s, list, x0, y0, 1e-6);
    }
    EXPECT_GT(checked, 400);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
