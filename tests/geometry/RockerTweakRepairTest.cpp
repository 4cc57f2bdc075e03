#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"

#include "RockerTweakFixture.h"
#include "core/MathMethods.h"

#include <map>
#include <memory>
#include <vector>

namespace {

// A rocker tweak curve whose chosen control values are pinned, whatever the
// smooth computation gives, and which counts its recomputations. Pinning a
// handle behind the bow keeps the bow end segment bulging however the points
// move, so a repair can only stop at its limits.
class PinnedCurve : public TwkRckBez {
public:
    explicit PinnedCurve(Kayak* owner)
        : TwkRckBez(owner)
    {
    }

    double getCP_LtX(int i) override { return pinned(leftX, i, TwkRckBez::getCP_LtX(i)); }
    double getCP_LtY(int i) override { return pinned(leftY, i, TwkRckBez::getCP_LtY(i)); }
    double getCP_RtX(int i) override { return pinned(rightX, i, TwkRckBez::getCP_RtX(i)); }
    double getCP_RtY(int i) override { return pinned(rightY, i, TwkRckBez::getCP_RtY(i)); }
    void reDoControlPoints() override
    {
        ++recomputations;
        TwkRckBez::reDoControlPoints();
    }

    std::map<int, double> leftX, leftY, rightX, rightY;
    int recomputations = 0;

private:
    static double pinned(const std::map<int, double>& pins, int i, double computed)
    {
        const auto it = pins.find(i);
        return it == pins.end() ? computed : it->second;
    }
};

struct Point {
    int x, y;
};

class RockerRepair : public RockerTweakFixture {
protected:
    PinnedCurve& pinnedCurve()
    {
        auto curve = std::make_unique<PinnedCurve>(&kayak);
        PinnedCurve& c = *curve;
        kayak.SV->rockerTwk = std::move(curve);
        return c;
    }

    void setPoints(const std::vector<Point>& points, int entry, int low, int leave)
    {
        twk().rockPoints(fixtureWrite()).myRedim(-1);
        for (const Point& p : points)
            twk().rockPoints(fixtureWrite()).append(p.x, p.y);
        twk().setRockPointCount(fixtureWrite(), static_cast<int>(points.size()));
        twk().fixEntryIndex = entry;
        twk().fixLowIndex = low;
        twk().fixLeaveIndex = leave;
        twk().reDoControlPoints();
    }
    using RockerTweakFixture::setPoints;

    std::vector<Point> points()
    {
        std::vector<Point> p;
        for (int i = 0; i < twk().rockPointCount(); ++i)
            p.push_back({twk().getRockX(i), twk().getRockY(i)});
        return p;
    }

    // Whether the sampled stations of the segment ending at point i ever run
    // backwards (the first sample compared with the given station).
    bool runsBackwards(int i, double previous)
    {
        double a, b, c, d;
        MathMethods::bezier(a, b, c, d, twk().getRockX(i - 1), twk().getRockX(i), twk().getCP_RtX(i - 1),
                            twk().getCP_LtX(i));
        for (int k = 0; k <= 30; ++k) {
            const double x = MathMethods::rBezierX_1Ax2Bx3Cx4Dx5t(a, b, c, d, k / 30.0);
            if (x < previous)
                return true;
            previous = x;
        }
        return false;
    }
};

}  // namespace

// The tutor's lowest seam height is 150 mm, so a near point rises to 147 mm at
// most; the near point keeps 23 mm from the second near point's station; the
// second near point sinks to 21 mm at most; at most 51 passes.
TEST_F(RockerRepair, BulgeRepairsStopAtTheirLimits)
{
    struct Case {
        const char* name;
        bool stern;
        std::vector<Point> points;
        int entry, low, leave;
        int near, second;                // indices of the near and second near points
        Point nearAfter;
        int secondAfter;                 // height; the station never changes
        int passes;                      // recomputations: one per pass that found a bulge
    } cases[] = {
        // Three moves; each stops at its limit, the last at the 20th pass.
        {"bow, all limits reached", false,
         {{0, 330}, {40, 137}, {70, 40}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}}, 3, 4, 5, 1, 2,
         {47, 147}, 21, 20},
        // Limits far off: 51 passes move every point 51 mm.
        {"bow, pass limit", false,
         {{0, 330}, {10, 20}, {150, 100}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}}, 3, 4, 5, 1, 2,
         {61, 71}, 49, 51},
        // One free point: two moves; the second near point is the fixed entry.
        {"bow, one free point", false, {{0, 330}, {10, 140}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}}, 2, 3,
         4, 1, 2, {61, 147}, 0, 51},
        // No free point: nothing to move.
        {"bow, entry next to the end", false, {{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}}, 1, 2, 3,
         1, 2, {200, 0}, -140, 0},
        {"stern, all limits reached", true,
         {{0, 330}, {40, 280}, {200, 0}, {2700, -140}, {4950, 0}, {4960, 40}, {4990, 100}, {5000, 180}}, 2, 3, 4, 6,
         5, {4983, 147}, 21, 48},
        {"stern, leave next to the end", true, {{0, 330}, {40, 280}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}},
         2, 3, 4, 4, 3, {4950, 0}, -140, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PinnedCurve& curve = pinnedCurve();
        const int last = static_cast<int>(c.points.size()) - 1;
        if (c.stern)
            curve.leftX[last] = 5050;  // the stern end's handle beyond the stern
        else
            curve.rightX[0] = -50;     // the bow end's handle ahead of the bow
        setPoints(c.points, c.entry, c.low, c.leave);
        curve.recomputations = 0;

        if (c.stern)
            sv().enforceSternBulge(fixtureWrite());
        else
            sv().enforceBowBulge(fixtureWrite());

        EXPECT_EQ(curve.recomputations, c.passes);
        const std::vector<Point> after = points();
        for (int i = 0; i <= last; ++i) {
            SCOPED_TRACE(i);
            if (i == c.near) {
                EXPECT_EQ(after[i].x, c.nearAfter.x);
                EXPECT_EQ(after[i].y, c.nearAfter.y);
            } else if (i == c.second) {
                EXPECT_EQ(after[i].x, c.points[i].x);
                EXPECT_EQ(after[i].y, c.secondAfter);
            } else {
                EXPECT_EQ(after[i].x, c.points[i].x);
                EXPECT_EQ(after[i].y, c.points[i].y);
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RockerRepair, ABowBulgeOfTheSmoothCurveIsRepaired)
{
    struct Case {
        Point near;
    } cases[] = {{{10, 60}}, {{20, 100}}, {{10, 150}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.near.y);
        setPoints({{0, 330}, {c.near.x, c.near.y}, {200, 0}, {1000, -100}, {2700, -140}, {4000, -80}, {4950, 0},
                   {4990, 150}, {5000, 180}},
                  2, 4, 6);
        ASSERT_TRUE(runsBackwards(1, 0.0));
        int location = 0;
        ASSERT_EQ(twk().whichRuleViolated(location), 1);

        sv().enforceBowBulge(fixtureWrite());

        EXPECT_FALSE(runsBackwards(1, 0.0));
        EXPECT_EQ(twk().whichRuleViolated(location), 0);
        const Point after{twk().getRockX(1), twk().getRockY(1)};
        EXPECT_GT(after.x, c.near.x);
        EXPECT_LE(after.x, 200 - 23);
        if (c.near.y >= 147) {
            // Already high in the overhang: never raised.
            EXPECT_EQ(after.y, c.near.y);
        } else {
            // Station and height move together, 1 mm a pass.
            EXPECT_EQ(after.y - c.near.y, after.x - c.near.x);
        }
    }
}

TEST_F(RockerRepair, ACurveWithoutBulgeOrSagIsLeftAlone)
{
    PinnedCurve& curve = pinnedCurve();
    nineTutorPoints();
    const std::vector<Point> before = points();
    curve.recomputations = 0;
    sv().enforceReasonableTweakRock(fixtureWrite());
    const std::vector<Point> after = points();
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].x, before[i].x) << i;
        EXPECT_EQ(after[i].y, before[i].y) << i;
    }
    EXPECT_EQ(curve.recomputations, 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RockerRepair, AFreePointFarBelowTheLowPointRisesOnly71Millimetres)
{
    nineTutorPoints();
    twk().rockPoints(fixtureWrite()).set2(5, -240);  // 100 mm below the greatest draft
    twk().reDoControlPoints();
    sv().enforceAboveWaterlineAndLowPoint(fixtureWrite());
    EXPECT_EQ(twk().getRockY(5), -240 + 71);
    // The fixed ends of its segments stay.
    EXPECT_EQ(twk().getRockY(4), -140);
    EXPECT_EQ(twk().getRockY(6), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RockerRepair, ALiftStopsAtTheWaterlineAndTheLowPoint)
{
    // A sag in the bow overhang and one in the underwater stretch, each with
    // one free end.
    nineTutorPoints();
    twk().rockPoints(fixtureWrite()).set2(1, 20);
    twk().rockPoints(fixtureWrite()).set2(5, -190);
    twk().reDoControlPoints();
    sv().enforceAboveWaterlineAndLowPoint(fixtureWrite());
    EXPECT_GT(twk().getRockY(1), 20);
    EXPECT_GE(twk().getRockY(5), -140);
    EXPECT_LT(twk().getRockY(5), -100);
    const int fixedHeights[] = {330, 0, -140, 0, 180};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(twk().getRockY(2 * k), fixedHeights[k]) << 2 * k;
    // Every segment now keeps its floor at its samples.
    for (int i = 1; i <= 8; ++i) {
        const double floor = (i > 2 && i <= 6) ? -140.0 : 0.0;
        double a, b, c, d;
        MathMethods::bezier(a, b, c, d, twk().getRockY(i - 1), twk().getRockY(i), twk().getCP_RtY(i - 1),
                            twk().getCP_LtY(i));
        for (int k = 0; k <= 30; ++k)
            ASSERT_GE(MathMethods::rBezierY_1Ay2By3Cy4Dy5t(a, b, c, d, k / 30.0), floor) << i << " " << k;
    }
}

TEST_F(RockerRepair, HeightsExactlyAtTheFloorsAreAccepted)
{
    PinnedCurve& curve = pinnedCurve();
    // A free point at the waterline in the bow overhang and one at the
    // greatest draft, both with level handles.
    curve.rightY[0] = 330;
    curve.leftY[1] = 0;
    curve.rightY[1] = 0;
    curve.leftY[2] = 0;
    curve.rightY[2] = 0;
    curve.leftY[3] = -140;
    curve.rightY[3] = -140;
    setPoints({{0, 330}, {100, 0}, {200, 0}, {1000, -140}, {2700, -140}, {4000, -80}, {4950, 0}, {4990, 150},
               {5000, 180}},
              2, 4, 6);
    sv().enforceAboveWaterlineAndLowPoint(fixtureWrite());
    EXPECT_EQ(twk().getRockY(1), 0);
    EXPECT_EQ(twk().getRockY(3), -140);
}

// Each pass stops at the first sagging segment; one that cannot be lifted
// would hold the repair for good. The repair ends and lifts nothing behind it.
TEST_F(RockerRepair, ASagBetweenTwoFixedPointsEndsTheRepair)
{
    PinnedCurve& curve = pinnedCurve();
    curve.rightY[2] = -400;  // the entry point's handle far below the draft
    setPoints({{0, 330}, {40, 280}, {200, 0}, {2700, -140}, {4000, -200}, {4950, 0}, {4990, 150}, {5000, 180}}, 2, 3,
              5);
    curve.recomputations = 0;
    sv().enforceAboveWaterlineAndLowPoint(fixtureWrite());
    EXPECT_EQ(twk().getRockY(4), -200);
    EXPECT_LE(curve.recomputations, 71);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(RockerRepair, ACurveThatDisagreesWithItselfIsReportedNotRepaired)
{
    struct Case {
        void (Sideview::*repair)(const DesignWrite&);
        const char* message;
    } cases[] = {
        {&Sideview::enforceBowBulge, "Exception - CLASS: Sideview * METHOD: enforceBowBulge"},
        {&Sideview::enforceSternBulge, "Exception - CLASS: Sideview * METHOD: enforceSternBulge"},
        {&Sideview::enforceAboveWaterlineAndLowPoint,
         "Exception - CLASS: Sideview * METHOD: enforceAboveWaterlineAndLowPoint"},
        {&Sideview::enforceReasonableTweakRock, "Exception - CLASS: Sideview * METHOD: enforceReasonableTweakRock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        setPoints({{0, 330}, {10, 60}, {200, 0}, {1000, -100}, {2700, -140}, {4000, -240}, {4950, 0}, {4990, 150},
                   {5000, 180}},
                  2, 4, 6);
        twk().setRockPointCount(fixtureWrite(), 10);  // one more than the rows
        dialogs.messages.clear();
        (sv().*c.repair)(fixtureWrite());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0], c.message);
        EXPECT_EQ(twk().getRockX(1), 10);
        EXPECT_EQ(twk().getRockY(5), -240);
    }
}
