/*
 * Checks the functions that spread points along an arc or a straight line and those that turn a
 * point about the origin, against worked coordinates or against one another. Results come back
 * through arguments passed by reference. The point functions refuse a count that is too small with
 * a message box and leave the caller's lists as they were, so those tests fill the lists first and
 * compare them afterwards.
 */
#include "core/math/ArcPoints.h"

#include "core/Dou2Array.h"
#include "support/LogCapture.h"

#include "support/ScriptedDialogService.h"

#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

const double kPi = 3.141592653589793;

}  // namespace

TEST(PointOnArc, FillsAQuarterCircle)
{
    QList<double> xs(9, 42.0);  // longer than needed: the arrays are resized
    QList<double> ys;
    // The arguments are the count, the start and end angles in radians, the centre, the radius and
    // the two lists. Five points make four steps of 22.5 degrees, so the second x is 10 *
    // cos(22.5°) = 9.2388.
    MathMethods::PointOnArc(5, 0, kPi / 2, 0, 0, 10, xs, ys);
    // A wrong size has to stop the test here, because the loop below indexes five entries.
    ASSERT_EQ(xs.size(), 5);
    ASSERT_EQ(ys.size(), 5);
    const double expected[5][2] = {{10, 0}, {9.2388, 3.8268}, {7.0711, 7.0711}, {3.8268, 9.2388}, {0, 10}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(xs[i], expected[i][0], 1e-4) << "point " << i;
        EXPECT_NEAR(ys[i], expected[i][1], 1e-4) << "point " << i;
    }
    // The end point comes from the end angle itself: cos(pi/2) leaves only the
    // rounding remainder, not the drift of four added steps.
    EXPECT_NEAR(xs[4], 6.1e-16, 0.1e-16);
    EXPECT_DOUBLE_EQ(ys[4], 10);
}

TEST(PointOnArc, HandlesFewPointsAndClockwiseArcs)
{
    QList<double> xs, ys;
    // Two points are just the ends: about the centre (1, 2) with radius 3, angle 0 gives (4, 2)
    // and pi gives (-2, 2).
    MathMethods::PointOnArc(2, 0, kPi, 1, 2, 3, xs, ys);
    ASSERT_EQ(xs.size(), 2);
    EXPECT_NEAR(xs[0], 4, 1e-12);
    EXPECT_NEAR(ys[0], 2, 1e-12);
    EXPECT_NEAR(xs[1], -2, 1e-12);
    EXPECT_NEAR(ys[1], 2, 1e-12);

    MathMethods::PointOnArc(1, 0, kPi / 2, 0, 0, 10, xs, ys);
    ASSERT_EQ(xs.size(), 1);
    EXPECT_NEAR(xs[0], 0, 1e-12);  // the point at a2 replaces the one at a1
    EXPECT_NEAR(ys[0], 10, 1e-12);

    // An end angle below the start gives negative steps, here of 45 degrees, so the arc runs
    // clockwise.
    MathMethods::PointOnArc(3, kPi / 2, 0, 0, 0, 10, xs, ys);
    ASSERT_EQ(xs.size(), 3);
    const double expected[3][2] = {{0, 10}, {7.0711, 7.0711}, {10, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(xs[i], expected[i][0], 1e-4) << "point " << i;
        EXPECT_NEAR(ys[i], expected[i][1], 1e-4) << "point " << i;
    }
}

TEST(PointOnArc, ReportsACountBelowOneAndLeavesTheArrays)
{
    ScriptedDialogService dialogs;
    LogCapture log;
    // The captured lines are shared by every LogCapture, so those of earlier tests are dropped
    // before counting.
    LogCapture::lines().clear();
    for (int n : {0, -3}) {
        QList<double> xs{1, 2};
        QList<double> ys{3, 4};
        MathMethods::PointOnArc(n, 0, 1, 0, 0, 1, xs, ys);
        EXPECT_EQ(xs, (QList<double>{1, 2})) << n;
        EXPECT_EQ(ys, (QList<double>{3, 4})) << n;
    }
    // Each refused call reports once in a box and once in the log.
    EXPECT_EQ(dialogs.messages,
              QStringList({"Exception: MathMethods PointOnArc", "Exception: MathMethods PointOnArc"}));
    EXPECT_EQ(LogCapture::lines(),
              QStringList({"Exception: MathMethods PointOnArc", "Exception: MathMethods PointOnArc"}));
}

TEST(PointOnArcTwoArray, FillsTheListLikePointOnArc)
{
    // The list's own size sets the number of points: a last index of 4 means five rows, compared
    // below with a count of 5.
    Dou2Array list(4);
    MathMethods::pointOnArcTwoArray(0.2, 2.9, 100, -50, 30, list);
    QList<double> xs, ys;
    MathMethods::PointOnArc(5, 0.2, 2.9, 100, -50, 30, xs, ys);
    ASSERT_EQ(list.uBound(), 4);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(list.get1(i), xs[i]) << i;
        EXPECT_DOUBLE_EQ(list.get2(i), ys[i]) << i;
    }
}

TEST(PointOnArcTwoArray, RefusesAListOfOneRowAndLeavesIt)
{
    ScriptedDialogService dialogs;
    // A last index of 0 is a list of one row, one fewer than the function accepts.
    Dou2Array list(0);
    list.set(0, 7, 8);
    MathMethods::pointOnArcTwoArray(0, 1, 0, 0, 10, list);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Need to pass an array that has at least two elementsMathMethods pointOnArcTwoArray")});
    EXPECT_EQ(list.get1(0), 7);
    EXPECT_EQ(list.get2(0), 8);
}

TEST(PointOnStraight, FillsEvenSteps)
{
    QList<double> xs, ys;
    // The distance is divided by one less than the count: three points over 10 and 20 give steps
    // of 5 and 10.
    MathMethods::pointOnStraight(3, 0, 0, 10, 20, xs, ys);
    EXPECT_EQ(xs, (QList<double>{0, 5, 10}));
    EXPECT_EQ(ys, (QList<double>{0, 10, 20}));

    MathMethods::pointOnStraight(5, 10, 0, 0, -4, xs, ys);
    ASSERT_EQ(xs.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(xs[i], 10 - 2.5 * i, 1e-12) << i;
        EXPECT_NEAR(ys[i], -1.0 * i, 1e-12) << i;
    }
}

TEST(PointOnStraight, RefusesFewerThanTwoPoints)
{
    ScriptedDialogService dialogs;
    LogCapture log;
    LogCapture::lines().clear();
    QList<double> xs{7};
    QList<double> ys{8};
    // One point is refused here, though PointOnArc accepts it, and this refusal shows a box
    // without writing to the log.
    MathMethods::pointOnStraight(1, 0, 0, 10, 20, xs, ys);
    EXPECT_EQ(xs, QList<double>{7});
    EXPECT_EQ(ys, QList<double>{8});
    EXPECT_EQ(dialogs.messages, QStringList{"Need to create at least two elementsMathMethods pointOnStraight"});
    EXPECT_TRUE(LogCapture::lines().isEmpty());
}

// One turn and its expected result; degrees selects which of the two functions is called. A
// tolerance of 0 demands the exact value, for the cases that must return the point unchanged.
struct TurnCase {
    bool degrees;
    double x, y, r, angle;
    double xOut, yOut, xTolerance, yTolerance;
};

TEST(OnCircleTwoPoint, TurnsAboutTheOrigin)
{
    // The radius only decides whether the point turns at all: 10, 5 and -10 give the same result,
    // and (0, 2) with a radius of 7 keeps its own distance of 2 and lands on (-2, 0).
    const TurnCase cases[] = {
        // The nine-digit degree factor puts 90 degrees a little past pi/2.
        {true, 10, 0, 10, 90, -4.3e-7, 10, 0.05e-7, 1e-14},
        {true, 10, 0, 5, 30, 8.6603, 5.0000, 1e-4, 1e-4},
        {true, 10, 0, -10, 30, 8.6603, 5.0000, 1e-4, 1e-4},  // the sign of r does not matter
        {true, 3, 4, 0, 45, 3, 4, 0, 0},                     // r of 0: unchanged
        {true, 3, 4, 10, 0, 3, 4, 0, 0},                     // angle of 0: unchanged
        {false, 10, 0, 10, kPi / 2, 6.1e-16, 10, 0.1e-16, 1e-14},
        {false, 3, 4, 0, 1, 3, 4, 0, 0},
        {false, 0, 2, 7, kPi / 2, -2, 0, 1e-12, 1e-12},
    };
    for (const TurnCase& c : cases) {
        // Fresh zeros for each case keep the result of one turn from passing as that of the next.
        double x = 0, y = 0;
        if (c.degrees)
            MathMethods::OnCircleTwoPoint_PassDeg(c.x, c.y, c.r, c.angle, x, y);
        else
            MathMethods::OnCircleTwoPoint_PassRad(c.x, c.y, c.r, c.angle, x, y);
        EXPECT_NEAR(x, c.xOut, c.xTolerance) << c.x << "," << c.y << " r " << c.r << " by " << c.angle;
        EXPECT_NEAR(y, c.yOut, c.yTolerance) << c.x << "," << c.y << " r " << c.r << " by " << c.angle;
    }
}
