/*
 * Holds plane geometry functions to fixed expected results, calling them directly with bare
 * coordinates. Single results are return values, while points come back through reference
 * arguments that the tests set beforehand. The table tests run their calls row by row under a
 * trace that names the failing inputs. Only the degree factor is shared, so the tests can run in
 * any order.
 */
#include "core/math/PlaneGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rounded to nine decimals, slightly above pi / 180. The excess shows in the expected areas below:
// 45 degrees gives 95000.000216 where an exact angle would give 95000.
const double kDegree = 0.017453293;

}  // namespace

TEST(Distances, FollowTheFormulas)
{
    EXPECT_EQ(MathMethods::rHypo(3, 4), 5.0);
    EXPECT_EQ(MathMethods::rHypo(-3, 4), 5.0);
    EXPECT_EQ(MathMethods::rDistance2Points(1, 1, 4, 5), 5.0);
    EXPECT_EQ(MathMethods::rSide_HypoOtherSide(5, 3), 4.0);
    // A hypotenuse of 3 is too short for a side of 5: 9 - 25 is negative, and the answer is NaN.
    EXPECT_TRUE(std::isnan(MathMethods::rSide_HypoOtherSide(3, 5)));

    EXPECT_NEAR(MathMethods::rDistancePointLine2D(0, 5, -1, 0, 1, 0), 5, 1e-15);
    EXPECT_NEAR(MathMethods::rDistancePointLine2D(3, 4, 0, 0, 0, 10), 3, 1e-15);
    EXPECT_NEAR(MathMethods::rDistancePointLine2D(0, 0, 1, 0, 0, 1), std::sqrt(0.5), 1e-15);
    // Two equal line points give no direction, so the result is NaN or infinite.
    EXPECT_FALSE(std::isfinite(MathMethods::rDistancePointLine2D(3, 4, 1, 1, 1, 1)));
}

TEST(Triangles, AreaAndLineCrossing)
{
    EXPECT_NEAR(MathMethods::rAreaTriangleThreeVertices(0, 0, 4, 0, 0, 3), 6, 1e-14);
    EXPECT_NEAR(MathMethods::rAreaTriangleThreeVertices(1, 1, 1, 5, 4, 1), 6, 1e-14);
    // Legs of 2 and 2: half of 2 times 2, whatever order the sides come in.
    EXPECT_NEAR(MathMethods::rAreaTriangleThreeVertices(0, 0, 2, 0, 0, 2), 2, 1e-12);
    EXPECT_NEAR(MathMethods::rAreaTriangleThreeVertices(2, 0, 0, 2, 0, 0), 2, 1e-12);

    double x = -1, y = -1;
    bool ok = false;
    MathMethods::intersectionTwoLinesTwoPointEachLine(0, 0, 1, 1, 0, 1, 1, 0, x, y, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(x, 0.5, 1e-15);
    EXPECT_NEAR(y, 0.5, 1e-15);
    // The crossing of the infinite lines, outside both segments.
    MathMethods::intersectionTwoLinesTwoPointEachLine(0, 0, 1, 0, 5, 1, 5, 2, x, y, ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(x, 5, 1e-15);
    EXPECT_NEAR(y, 0, 1e-15);
    // Parallel lines: ok was true and x was 5 after the call before, so the function itself must
    // have reset them.
    MathMethods::intersectionTwoLinesTwoPointEachLine(0, 0, 1, 1, 0, 1, 1, 2, x, y, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 0.0);
}

struct MidlineCase {
    double x1, y1, x2, y2, h;
    double xHigh, yHigh, xLow, yLow;
};

TEST(Midline, PointsOnThePerpendicular)
{
    // In the third row the midpoint is (1, 1) and the perpendicular runs at 45 degrees, so sqrt(2)
    // along it gives (2, 2) one way and (0, 0) the other. Coincident points have no perpendicular
    // and give -99999 twice.
    const MidlineCase cases[] = {
        {0, 0, 2, 0, 1, 1, 1, 1, -1},
        // Level points: both give the left one of the direction.
        {0, 0, 0, 2, 1, -1, 1, -1, 1},
        {2, 0, 0, 2, std::sqrt(2.0), 2, 2, 0, 0},
        {3, 3, 3, 3, 1, -99999, -99999, -99999, -99999},
        // Not exactly coincident but within 1e-10: only the higher-y function
        // gives up.
        {0, 0, 1e-11, 0, 1, -99999, -99999, 0.5e-11, -1},
    };
    for (const MidlineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")");
        double x = 0, y = 0;
        MathMethods::PtDistH_FromMidline2PtsHighY(c.x1, c.y1, c.x2, c.y2, c.h, x, y);
        EXPECT_NEAR(x, c.xHigh, 1e-14);
        EXPECT_NEAR(y, c.yHigh, 1e-14);
        MathMethods::PtDistH_FromMidline2PtsLowY(c.x1, c.y1, c.x2, c.y2, c.h, x, y);
        EXPECT_NEAR(x, c.xLow, 1e-14);
        EXPECT_NEAR(y, c.yLow, 1e-14);
    }
}

struct OffsetCase {
    double h, x1, y1, x2, y2, x3, y3;
    double x, y, tolerance;
};

TEST(PerpendicularOffset, TakesTheLowerLeftCandidate)
{
    const double r = 0.7071067811865476;
    // The sign of h matters for a vertical line, where -1 lands at x = 1, but not in the
    // horizontal rows, where 3 and -3 both give y = -1. In the last row the slope is 1e-5, so the
    // left candidate is the upper one: 3e-5 left and 3 up.
    const OffsetCase cases[] = {
        {1, 0, 0, -1, 1, 1, -1, -r, -r, 1e-15},
        {1, 0, 0, 0, 1, 0, -1, -1, 0, 0},       // vertical line
        {-1, 0, 0, 0, 1, 0, -1, 1, 0, 0},       // vertical line, taken literally as (x1 - h, y1)
        {3, 4, 5, 0, 0, 10, 10, 4 - 3 * r, 5 + 3 * r, 1e-14},
        // Horizontal line: the vertical through point 1, the lower point.
        {3, 5, 2, 0, 0, 10, 0, 5, -1, 0},
        {-3, 5, 2, 10, 7, 0, 7, 5, -1, 0},
        // Nearly horizontal and far from the origin: a finite point at the
        // distance, on the perpendicular.
        {3, 2000, 50, 0, 0, 10, 1e-4, 2000 - 3e-5, 53, 1e-9},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << " from (" << c.x1 << "," << c.y1 << ")");
        double x = 0, y = 0;
        MathMethods::Pt4DistFromPt1_PerpToLinePt2Pt3(c.h, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, x, y);
        EXPECT_NEAR(x, c.x, c.tolerance);
        EXPECT_NEAR(y, c.y, c.tolerance);
        EXPECT_NEAR(std::hypot(x - c.x1, y - c.y1), std::fabs(c.h), 1e-12);
    }
}

struct QuadCase {
    double w, h, a1, a2;
    double area;
    int code;  // 0: left as given
};

TEST(CutRectangle, AreaAndCode)
{
    // A 45 degree cut on the 1000 by 100 rectangle removes half of 100 times 100, leaving about
    // 95000. Code 5 goes with area 0 when a side is 0 or as small as 0.000009.
    const QuadCase cases[] = {
        {2, 1, 70 * kDegree, 40 * kDegree, 1.1941688061137734, 0},
        {1000, 100, 90 * kDegree, 90 * kDegree, 100000, 0},
        {1000, 100, 90 * kDegree, 45 * kDegree, 95000.00021602551, 0},
        {100, 1000, 45 * kDegree, 90 * kDegree, 95000.00021602551, 0},
        {2, 1, 60 * kDegree, 40 * kDegree, 1, 1},
        {1, 2, 80 * kDegree, 30 * kDegree, 1, 2},
        {0.000009, 1, 45 * kDegree, 45 * kDegree, 0, 5},
        {2, 0, 45 * kDegree, 45 * kDegree, 0, 5},
    };
    for (const QuadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " by " << c.h << " at " << c.a1 << ", " << c.a2);
        int code = 0;
        EXPECT_NEAR(MathMethods::rAreaQuad(code, c.w, c.h, c.a1, c.a2), c.area, 1e-9);
        EXPECT_EQ(code, c.code);
    }
    // Starting from 7 tells a code left alone from one set to 0. A caller must set the code before
    // the call to recognise an ordinary result.
    int code = 7;
    MathMethods::rAreaQuad(code, 2, 1, 70 * kDegree, 40 * kDegree);
    EXPECT_EQ(code, 7);
}
