// Figures of the math helpers at their ends and in their general case: the
// tangent square to the bisector of a point's chords, the triangle less the
// segment on its chord with legs of any length, the smooth handles of a
// chain of points, a span exactly at the least the Bezier reading takes,
// and the refinement's passes.

#include "core/Dou4Array.h"
#include "core/Int2Array.h"
#include "core/math/BezierMath.h"
#include "core/math/BisectorTangent.h"
#include "core/math/CircleGeometry.h"
#include "core/math/SmoothHandles.h"
#include "core/math/WorstStationRefinement.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The circular segment on a chord of the length with the half-angle.
double segment(double chord, double halfAngle)
{
    const double r = chord / (2 * std::sin(halfAngle));
    return r * r * (2 * halfAngle - std::sin(2 * halfAngle)) / 2;
}

}  // namespace

// The tangent at a point is square to the line from the point to where the
// bisector of its two chords meets the chord of its neighbours; square to
// the hull's run (slope 0) where that line stands upright.
TEST(BisectorTangent, TheTangentIsSquareToTheBisector)
{
    const struct {
        const char* what;
        double xm, ym, xk, yk, xp, yp;
        double slope;
    } cases[] = {
        // Chords to (-1, 0) and (2, 1) make 135 degrees at (0, 1): the
        // bisector leans 22.5 degrees from the vertical, the tangent rises at
        // tan 22.5 degrees.
        {"a rising bend", -1, 0, 0, 1, 2, 1, std::sqrt(2.0) - 1},
        {"its mirror image", -2, 1, 0, 1, 1, 0, 1 - std::sqrt(2.0)},
        {"a peak between equal chords", 0, 0, 1, 1, 2, 0, 0.0},
        {"a trough between equal chords", 0, 5, 3, 1, 6, 5, 0.0},
        // A right angle at (0, 0) between (-1, 1) and (1, 1) scaled unevenly:
        // chords of 1 and 3 along 135 and 45 degrees; the bisector is upright
        // whatever the lengths, so the tangent is level.
        {"a right angle with chords 1 and 3", -std::sqrt(0.5), std::sqrt(0.5), 0, 0, 3 * std::sqrt(0.5),
         3 * std::sqrt(0.5), 0.0},
        // Chords to (-3, 0) and (0, 4) from (0, 0): 3 and 4 long, at a right
        // angle; the bisector runs at 135 degrees, the tangent at 45.
        {"a right angle with chords 3 and 4", -3, 0, 0, 0, 0, 4, 1.0},
        // A point 0.001 beside the upright chord from (0, 0) to (0, 2), at
        // height 5: the bisector runs along the sum of the unit vectors to
        // the two ends, (-0.000533, -2) nearly, so the tangent is almost
        // level but not quite; only a point nearer than 0.001 counts as level.
        {"a point the least distance beside an upright chord", 0, 0, 0.001, 5, 0, 2, -0.00026666666548148157},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(MathMethods::rBisectorTangentSlope(c.xm, c.ym, c.xk, c.yk, c.xp, c.yp), c.slope, 1e-9);
    }
}

// The right triangle of legs a and d (a below b) or b and c, less the segment
// on its hypotenuse, whatever the legs' lengths.
TEST(SlideChordArea, TheTriangleLessItsSegmentForLegsOfAnyLength)
{
    const struct {
        double a, b, c, d;
        double legU, legV;
    } cases[] = {
        {1, 3, 0, 2, 1, 2},   // a < b: legs a and d
        {2, 7, 0, 5, 2, 5},
        {3, 1, 2, 0, 1, 2},   // a >= b: legs b and c
        {6, 4, 1.5, 0, 4, 1.5},
        {2, 2, 3, 0, 2, 3},   // a = b takes the second branch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.d);
        const double expected =
            c.legU * c.legV / 2 - segment(std::hypot(c.legU, c.legV), std::atan(c.legU / c.legV));
        EXPECT_NEAR(MathMethods::rAreaRemainingSlideChord(c.a, c.b, c.c, c.d), expected, 1e-12);
    }
}

// The smooth handles of the worked chains, handles one 3.3th of their
// chords long (a tangent power of 33), end rows vertical and a third of the
// height to the neighbour.
TEST(SmoothHandles, TheWorkedChainsGetTheirHandles)
{
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> points;
        // Row 1: left x, left y, right x, right y.
        double lx, ly, rx, ry;
        // The final left control's x of point 1 alone, where the row is not
        // given whole.
        bool leftXOnly;
    } cases[] = {
        {"a symmetric peak", {{0, 0}, {1000, 300}, {2000, 0}}, 683.627, 300, 1316.373, 300, false},
        {"three points in a line", {{0, 0}, {1000, 500}, {2000, 1000}}, 673.603, 409.174, 1326.397, 590.826, false},
        {"a point close behind the bow", {{0, 0}, {30, 300}, {2000, 300}, {4000, 0}}, -56.601, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogService dialogs;
        const int n = int(c.points.size());
        Int2Array anchors;
        for (const auto& [x, y] : c.points)
            anchors.append(x, y);
        Dou4Array controls;
        controls.myRedim(n - 1);
        const auto& [x0, y0] = c.points.front();
        const auto& [x1, y1] = c.points[1];
        const auto& [xl, yl] = c.points.back();
        const auto& [xb, yb] = c.points[std::size_t(n - 2)];
        controls.set(0, x0, y0, x0, y0 + (y1 - y0) / 3.0);
        controls.set(n - 1, xl, yl + (yb - yl) / 3.0, xl, yl);
        MathMethods::smoothInnerHandles(anchors, n, controls, 1 / 3.3);
        EXPECT_NEAR(controls.get1(1), c.lx, 5e-4);
        if (!c.leftXOnly) {
            EXPECT_NEAR(controls.get2(1), c.ly, 5e-4);
            EXPECT_NEAR(controls.get3(1), c.rx, 5e-4);
            EXPECT_NEAR(controls.get4(1), c.ry, 5e-4);
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    }
}

// Chains drawn at random, some of them folding back on themselves: every
// inner anchor's handles lie on one line through it, each as long as its
// share of the chord to that neighbour, the left one behind the anchor and
// the right one ahead of it; where the curve folds (its samples either side
// of the anchor not in station order) the line stands vertical, the left
// control below the anchor and the right one above, whichever way the curve
// goes there.
TEST(SmoothHandles, FoldedAndPlainHandlesOfSeededChains)
{
    constexpr double share = 1 / 3.3;
    int folded = 0;
    int plain = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        ScriptedDialogService dialogs;
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> advance(-400, 900);
        std::uniform_int_distribution<int> rise(-500, 500);
        const int n = 3 + int(seed % 5);
        Int2Array anchors;
        int x = 0;
        int y = 300;
        for (int i = 0; i < n; ++i) {
            anchors.append(x, y);
            x += advance(random);
            y += rise(random);
        }
        Dou4Array controls;
        controls.myRedim(n - 1);
        controls.set(0, anchors.get1(0), anchors.get2(0), anchors.get1(0),
                     anchors.get2(0) + (anchors.get2(1) - anchors.get2(0)) / 3.0);
        controls.set(n - 1, anchors.get1(n - 1), anchors.get2(n - 1) + (anchors.get2(n - 2) - anchors.get2(n - 1)) / 3.0,
                     anchors.get1(n - 1), anchors.get2(n - 1));
        MathMethods::smoothInnerHandles(anchors, n, controls, share);
        for (int i = 1; i <= n - 2; ++i) {
            SCOPED_TRACE(i);
            const double xc = anchors.get1(i), yc = anchors.get2(i);
            const double lh = share * std::hypot(xc - anchors.get1(i - 1), yc - anchors.get2(i - 1));
            const double rh = share * std::hypot(xc - anchors.get1(i + 1), yc - anchors.get2(i + 1));
            const double lx = controls.get1(i), ly = controls.get2(i);
            const double rx = controls.get3(i), ry = controls.get4(i);
            EXPECT_NEAR(std::hypot(lx - xc, ly - yc), lh, 1e-6 * (1 + lh));
            EXPECT_NEAR(std::hypot(rx - xc, ry - yc), rh, 1e-6 * (1 + rh));
            if (lx == xc && rx == xc) {
                ++folded;
                EXPECT_EQ(ly, yc - lh);
                EXPECT_EQ(ry, yc + rh);
            } else {
                ++plain;
                EXPECT_LT(lx, xc);
                EXPECT_GT(rx, xc);
                // One line: the two handles' slopes agree.
                EXPECT_NEAR((yc - ly) * (rx - xc), (ry - yc) * (xc - lx), 1e-6 * (1 + lh * rh));
            }
        }
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    }
    // Both branches are reached by the chains above.
    EXPECT_GT(folded, 0);
    EXPECT_GT(plain, 0);
}

// A span of exactly 1e-10 is not below the least the reading takes: it is
// read, its start height given at its start.
TEST(BezierSpan, ASpanOfExactlyTheLeastIsRead)
{
    ScriptedDialogService dialogs;
    bool ok = false;
    EXPECT_EQ(MathMethods::rBezierY_FromKnownX(0, 5, 1e-10, 7, 0, 5, 1e-10, 7, 0, &ok), 5.0);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

// The passes end after the first whose largest deviation is under the
// threshold (one exactly at it goes on), after a refused station, or at the
// most passes; each pass offers the first station of the largest deviation.
TEST(WorstStations, ThePassesEndAtTheThresholdARefusalOrTheMost)
{
    const struct {
        const char* what;
        // The largest deviation of each pass in turn, at station 10 * pass.
        std::vector<double> largest;
        int refusedAtPass;  // 0: none refused
        int passes;
    } cases[] = {
        {"under the threshold at once", {0.5}, 0, 1},
        {"under it at the third pass", {5, 3, 0.9}, 0, 3},
        {"exactly at it goes on", {5, 1.0, 0.5}, 0, 3},
        {"a refusal ends the passes", {5, 4, 3, 2}, 2, 2},
        {"a refusal under the threshold", {0.5}, 1, 1},
        {"the most passes", {9, 9, 9, 9, 9, 9}, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int pass = 0;
        std::vector<int> offered;
        const int made = MathMethods::refineAtWorstStations(
            0, 10, 8, 1.0, 4, [](int s) { return s == 70; },
            [&](int s) {
                // Every station but one deviates less; a tie further on is
                // not taken.
                const double top = c.largest[std::min(std::size_t(pass), c.largest.size() - 1)];
                return s == 10 * (pass + 1) || s == 10 * (pass + 1) + 10 ? top : top / 2;
            },
            [&](int s) {
                offered.push_back(s);
                ++pass;
                return pass != c.refusedAtPass;
            });
        EXPECT_EQ(made, c.passes);
        std::vector<int> expected;
        for (int p = 1; p <= c.passes; ++p)
            expected.push_back(10 * p);
        EXPECT_EQ(offered, expected);
    }
    // A first pass that finds no deviation offers the station the passes
    // start from, 0, though no station of the walk is 0.
    std::vector<int> offered;
    MathMethods::refineAtWorstStations(
        10, 10, 8, 1.0, 4, [](int) { return false; }, [](int) { return 0.0; },
        [&](int s) {
            offered.push_back(s);
            return true;
        });
    EXPECT_EQ(offered, std::vector<int>({0}));
}
