#include "TutorDesign.h"

#include "controls/cnIsotropic.h"
#include "core/Dou2Array.h"
#include "geometry/CrossSection.h"
#include "geometry/XsecGroup.h"
#include "geometry/outline/BezierSide.h"
#include "geometry/outline/OutlineReport.h"

#include <cmath>
#include <limits>

namespace {

const double kNoPoint = -99999;

class BezierSide : public TutorDesign {
protected:
    // A section drawing water at a mid-hull station.
    CrossSection make(double W, double B, double H, double d, double a)
    {
        CrossSection s;
        s.attachDesign(&kayak);
        s.iPoint = 2000;
        s.rWatHalfWth = W;
        s.rSeamHalfWth = B;
        s.rSeamHt = H;
        s.rDraft = d;
        s.rActualWatAng = a;
        return s;
    }

    // The cubic through P0, P1, P2, P3 at t, written out in Bernstein form.
    static double bernstein(double p0, double p1, double p2, double p3, double t)
    {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
    }
};

TEST_F(BezierSide, WorkedValuesOfTheFunctions)
{
    store(39, 5);
    const CrossSection s = make(265, 290, 150, 140, 1.2);
    EXPECT_NEAR(s.rBezierSideX_Y(100), 287.90, 0.005);
    EXPECT_NEAR(s.rBezierSideY_X(280), 48.54, 0.005);

    // The ends answer without a search; outside the side there is no point.
    EXPECT_EQ(s.rBezierSideX_Y(0.01), 265);
    EXPECT_EQ(s.rBezierSideX_Y(149.995), 290);
    EXPECT_EQ(s.rBezierSideX_Y(-0.02), kNoPoint);
    EXPECT_EQ(s.rBezierSideX_Y(150.02), kNoPoint);
    EXPECT_EQ(s.rBezierSideY_X(265.005), 0);
    EXPECT_EQ(s.rBezierSideY_X(289.995), 150);
    EXPECT_EQ(s.rBezierSideY_X(264.98), kNoPoint);
    EXPECT_EQ(s.rBezierSideY_X(290.02), kNoPoint);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierSide, WorkedRowsOfBothListForms)
{
    store(39, 5);
    const CrossSection s = make(250, 290, 150, 100, 1.2);
    cnIsotropic canvas;
    canvas.D2A.myRedim(3);  // an earlier outline is replaced
    s.ProvideSideArrayBezier(canvas);
    ASSERT_EQ(canvas.D2A.uBound(), 20);
    EXPECT_NEAR(canvas.D2A.get1(0), 250, 1e-9);
    EXPECT_NEAR(canvas.D2A.get2(0), 0, 1e-9);
    EXPECT_NEAR(canvas.D2A.get1(10), 277.5, 1e-9);
    EXPECT_NEAR(canvas.D2A.get2(10), 66.166, 0.0005);
    EXPECT_NEAR(canvas.D2A.get1(20), 290, 1e-9);
    EXPECT_NEAR(canvas.D2A.get2(20), 150, 1e-9);

    Dou2Array list(120);
    s.rtrnSideArrayBezier(list);
    ASSERT_EQ(list.uBound(), 120);
    EXPECT_NEAR(list.get1(60), 277.5, 1e-9);
    EXPECT_NEAR(list.get2(60), 66.166, 0.0005);
    EXPECT_NEAR(list.get2(120), 150, 1e-9);

    Dou2Array empty;
    s.rtrnSideArrayBezier(empty);
    EXPECT_EQ(empty.uBound(), -1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierSide, RaisedEndsEaseTheControlFraction)
{
    // Lower end seam height 150 (bow 150, stern 200), W 20, B 60, H 170.
    store(22, 150);
    store(25, 200);
    struct Case {
        int sideCP;
        double draft;
        double g;
        double B;
    } cases[] = {
        {5, -30, 0.1 + 0.4 * 120 / 150, 60},  // 0.42
        {5, -30, 0.42, 200},  // the seam height, from the waterline, limits the tangent
        {5, -1, 0.1 + 0.4 * 149 / 150.0, 60},  // keel a millimetre above the water
        {5, -150, 0.1, 60},   // keel at the lower end seam height
        {9, -160, 0.1, 60},
        {1, -30, 0.1, 60},
        {5, 40, 0.5, 60},  // drawing water: SideCP/10 as it is
    };
    for (const Case& c : cases) {
        store(39, c.sideCP);
        const CrossSection s = make(20, c.B, 170, c.draft, 0.9);
        const double y0 = c.draft > 0 ? 0 : -c.draft;
        const double L = std::min((c.B - 20) / std::cos(0.9), 170 / std::sin(0.9));
        const double p1x = 20 + c.g * L * std::cos(0.9), p1y = y0 + c.g * L * std::sin(0.9);
        const double p2y = 170 - c.g * 170;
        Dou2Array list(8);
        s.rtrnSideArrayBezier(list);
        for (int i = 0; i <= 8; ++i) {
            const double t = i / 8.0;
            EXPECT_NEAR(list.get1(i), bernstein(20, p1x, c.B, c.B, t), 1e-9) << c.draft << " row " << i;
            EXPECT_NEAR(list.get2(i), bernstein(y0, p1y, p2y, 170, t), 1e-9) << c.draft << " row " << i;
        }
    }

    // Keel 90 above the water: the keel height answers 0, the water 20, the
    // heights between them no point.
    store(39, 5);
    const CrossSection s = make(20, 60, 170, -90, 0.9);
    EXPECT_EQ(s.rBezierSideX_Y(90.005), 0);
    EXPECT_EQ(s.rBezierSideX_Y(0.005), 20);
    EXPECT_EQ(s.rBezierSideX_Y(50), kNoPoint);
    EXPECT_EQ(s.rBezierSideY_X(20), 90);
}

TEST_F(BezierSide, TheSideStartsAtTheWaterlineOrAtTheRaisedKeel)
{
    // A section drawing water, however little, starts its side on the
    // waterline (height 0); one whose keel stands above the water starts it
    // at the keel's height.
    store(39, 5);
    const struct {
        double draft;
        double start;
    } cases[] = {{140, 0}, {1, 0}, {0.5, 0}, {-30, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draft);
        const CrossSection s = make(265, 290, 150, c.draft, 1.2);
        EXPECT_EQ(s.rBezierSideY_X(265.005), c.start);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(BezierSide, EndSectionsAreTheStemTop)
{
    CrossSection bow = make(0, 0, 330, -50, 1.2);
    bow.iPoint = 0;
    EXPECT_EQ(bow.rBezierSideX_Y(stored(22) + 0.005), 0);
    EXPECT_EQ(bow.rBezierSideX_Y(0), kNoPoint);
    CrossSection stern = make(0, 0, 180, -50, 1.2);
    stern.iPoint = stored(1);
    EXPECT_EQ(stern.rBezierSideX_Y(stored(25) + 0.01), 0);
    EXPECT_EQ(stern.rBezierSideX_Y(100), kNoPoint);

    cnIsotropic canvas;
    canvas.D2A.myRedim(5);
    stern.ProvideSideArrayBezier(canvas);
    EXPECT_EQ(canvas.D2A.uBound(), -1);
    Dou2Array list(4);
    list.set(0, 7, 8);
    stern.rtrnSideArrayBezier(list);
    EXPECT_EQ(list.get1(0), 7);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "CrossSection rtrnSideArrayBezier was called at the tips of the boat which is unexpected.");
}

TEST_F(BezierSide, FailuresGiveNoPointAndAreReportedOncePerPass)
{
    // A water angle that is not a number keeps the search from settling.
    store(39, 5);
    const CrossSection broken = make(265, 290, 150, 140, std::numeric_limits<double>::quiet_NaN());
    {
        OutlineReport::Pass pass;
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(broken.rBezierSideX_Y(10 * i), kNoPoint);
            EXPECT_EQ(broken.rBezierSideY_X(266 + i), kNoPoint);
        }
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Could not get out of loop: rBezierSideX_Y (20 times)");

    // A section that reaches no design: the half-breadth is no point, not 0.
    dialogs.messages.clear();
    CrossSection detached;
    detached.iPoint = 2000;
    detached.rSeamHt = 150;
    detached.rWatHalfWth = 265;
    detached.rSeamHalfWth = 290;
    {
        OutlineReport::Pass pass;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(detached.rBezierSideX_Y(75), kNoPoint);
    }
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Exception:CrossSection:rBezierSideX_Y (5 times)");

    // The list form reports its own failure and returns.
    dialogs.messages.clear();
    Dou2Array list(20);
    detached.rtrnSideArrayBezier(list);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Exception: CrossSection rtrnSideArrayBezier");
}

TEST_F(BezierSide, AnAnswerComesFromOneOfTheFirstTwentyMidpoints)
{
    // Only a side many metres tall needs 20 halvings to come within 0.01 mm
    // of a height: each halving there moves the height by some 0.02 mm.
    store(39, 5);
    const CrossSection s = make(265, 290, 40000, 140, 1.2);
    const ::BezierSide side(s);

    // The halving the side's search is, counted: the midpoint whose height
    // first lies within 0.01 of the target.
    const auto midpointsTo = [&side](double target) {
        double lo = 0, hi = 1;
        for (int count = 1; count <= 40; ++count) {
            const double t = (hi + lo) / 2;
            const double v = side.y(t);
            if (std::fabs(v - target) < 0.01)
                return count;
            (v < target ? lo : hi) = t;
        }
        return 0;
    };

    // Heights met at a midpoint of the 20th and of the 21st halving, 0.6 of
    // the way up the side.
    const double t20 = std::ldexp(629145.0, -20);
    const double t21 = std::ldexp(1258291.0, -21);
    ASSERT_EQ(midpointsTo(side.y(t20)), 20);
    ASSERT_EQ(midpointsTo(side.y(t21)), 21);

    EXPECT_NEAR(s.rBezierSideX_Y(side.y(t20)), side.x(t20), 1e-6);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(s.rBezierSideX_Y(side.y(t21)), kNoPoint);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Could not get out of loop: rBezierSideX_Y");
}

TEST_F(BezierSide, FunctionsAndListAgreeAtEveryStationOfTheTutor)
{
    solveTutor();
    int checked = 0;
    for (const CrossSection& s : kayak.XG->axXS) {
        if (s.iPoint == 0 || s.iPoint == stored(1) || s.rDraft <= 0 || s.rSeamHalfWth - s.rWatHalfWth < 1)
            continue;
        ++checked;
        Dou2Array list(120);
        s.rtrnSideArrayBezier(list);
        for (int i = 1; i < 120; ++i) {
            const double x = list.get1(i), y = list.get2(i);
            if (x < s.rWatHalfWth + 0.02 || x > s.rSeamHalfWth - 0.02 || y < 0.02 || y > s.rSeamHt - 0.02)
                continue;
            // The search settles within 0.01 in the coordinate it searches,
            // so read each point through the one that moves faster there.
            const double slope = std::fabs((list.get2(i + 1) - list.get2(i - 1)) / (list.get1(i + 1) - list.get1(i - 1)));
            if (slope <= 1) {
                EXPECT_NEAR(s.rBezierSideY_X(x), y, 0.02) << s.iPoint << " row " << i;
                EXPECT_NEAR(s.rBezierSideY_X(s.rBezierSideX_Y(y)), y, 0.03) << s.iPoint << " row " << i;
            } else {
                EXPECT_NEAR(s.rBezierSideX_Y(y), x, 0.02) << s.iPoint << " row " << i;
                EXPECT_NEAR(s.rBezierSideX_Y(s.rBezierSideY_X(x)), x, 0.03) << s.iPoint << " row " << i;
            }
        }
    }
    EXPECT_GT(checked, 300);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

}  // namespace
