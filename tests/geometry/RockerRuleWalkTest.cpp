// The rocker tweak's rule check against a walk of its own: each segment
// sampled at t = k / 60 as a cubic Bezier from its anchors and control
// points, each sample tested in the order 1, 2, 9, 7 and then by region
// (3 and 5 ahead of the entry, 8 between entry and leave, 4 and 6 aft of
// the leave), every bound 0.5 mm, the first sample that fails giving its
// code and Round(x / 10) as its location.

#include "RockerTweakFixture.h"

#include "support/ScriptedDialogService.h"

#include <QRandomGenerator>

#include <cmath>
#include <map>
#include <utility>

namespace {

class RockerRuleWalk : public RockerTweakFixture {
protected:
    struct Verdict {
        int code = 0;
        int location = 0;
        // A sample within a hair of a bound, which rounding in another form
        // of the same cubic could put on either side.
        bool nearABound = false;
    };

    static double bezier(double p0, double c0, double c1, double p1, double t)
    {
        const double u = 1 - t;
        return u * u * u * p0 + 3 * u * u * t * c0 + 3 * u * t * t * c1 + t * t * t * p1;
    }

    // The code of one sample, 0 when it passes.
    int codeOf(double x, double y, double previous, bool low)
    {
        const double length = stored(iLength), enter = stored(iEnter), leave = stored(iLeave),
                     draft = stored(iRockMaxDrft);
        if (x < 0)
            return 1;
        if (x > length)
            return 2;
        if (x < previous - TweakBezierCurve::loopTolerance)
            return 9;
        if (!low && y <= -draft - 0.5)
            return 7;
        if (x < enter || (x >= leave && x < length)) {
            const double s = sv().rSeamHeightAtPoint(int(std::lround(x)));
            if (y > s + 0.5)
                return x < enter ? 3 : 4;
            if (y < -0.5)
                return x < enter ? 5 : 6;
        } else if (x < leave && y > 0.5) {
            return 8;
        }
        return 0;
    }

    Verdict walk()
    {
        TwkRckBez& c = twk();
        // Far beyond the rounding of another form of the same cubic, far
        // below any distance the rules look at.
        const double hair = 1e-7;
        Verdict v;
        double previous = c.getRockX(0);
        for (int i = 1; i < c.rockPointCount(); ++i) {
            for (int j = 0; j <= 60; ++j) {
                const double t = j / 60.0;
                const double x = bezier(c.getRockX(i - 1), c.getCP_RtX(i - 1), c.getCP_LtX(i), c.getRockX(i), t);
                const double y = bezier(c.getRockY(i - 1), c.getCP_RtY(i - 1), c.getCP_LtY(i), c.getRockY(i), t);
                const bool low = (j == 0 && i - 1 == c.fixLowIndex) || (j == 60 && i == c.fixLowIndex);
                const int code = codeOf(x, y, previous, low);
                // The bow and stern end points stand on the hull's ends,
                // exactly, in every form of the cubic.
                const bool end = (i == 1 && j == 0) || (i == c.rockPointCount() - 1 && j == 60);
                for (const auto& [dx, dy] : {std::pair{hair, 0.0}, {-hair, 0.0}, {0.0, hair}, {0.0, -hair}})
                    if (!(end && dx != 0) && codeOf(x + dx, y + dy, previous, low) != code)
                        v.nearABound = true;
                if (code != 0) {
                    v.code = code;
                    v.location = int(std::lround(x / 10.0));
                    return v;
                }
                previous = std::max(previous, x);
            }
        }
        return v;
    }

    // The nine tutor points with the free and near points' heights and
    // stations given.
    void ninePoints(int bowNearX, int bowNearY, int freeBowX, int freeBowY, int freeSternX, int freeSternY,
                    int sternNearX, int sternNearY)
    {
        setPoints({{0, 330}, {bowNearX, bowNearY}, {200, 0}, {freeBowX, freeBowY}, {2700, -140},
                   {freeSternX, freeSternY}, {4950, 0}, {sternNearX, sternNearY}, {5000, 180}},
                  2, 4, 6);
    }
};

// The rule check's own cases on the tutor's nine points: a near point below the
// waterline at either end, the depth past the tolerance in steps, and one
// in each other region.
TEST_F(RockerRuleWalk, EachRegionsBoundGivesItsCode)
{
    ScriptedDialogService dialogs;
    const struct {
        const char* what;
        int bowNearX, bowNearY, sternNearX, sternNearY, freeBowY, freeSternY;
        int code;
    } cases[] = {
        {"the tutor's points", 40, 280, 4990, 150, -100, -80, 0},
        {"a stern near point 1 mm under", 40, 280, 4990, -1, -100, -80, 6},
        {"a stern near point 3 mm under", 40, 280, 4990, -3, -100, -80, 6},
        {"a stern near point 8 mm under", 40, 280, 4990, -8, -100, -80, 6},
        {"a bow near point 1 mm under", 150, -1, 4990, 150, -100, -80, 5},
        {"a bow near point 3 mm under", 150, -3, 4990, 150, -100, -80, 5},
        {"a bow near point 8 mm under", 150, -8, 4990, 150, -100, -80, 5},
        {"a free point over the waterline", 40, 280, 4990, 150, 20, -80, 8},
        {"a free point under the draft", 40, 280, 4990, 150, -100, -200, 7},
        {"a stern near point over the seam", 40, 280, 4993, 185, -100, -80, 4},
        {"a bow near point over the seam", 40, 420, 4990, 150, -100, -80, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ninePoints(c.bowNearX, c.bowNearY, 1000, c.freeBowY, 4000, c.freeSternY, c.sternNearX, c.sternNearY);
        const Verdict expected = walk();
        ASSERT_FALSE(expected.nearABound);
        EXPECT_EQ(expected.code, c.code) << "the rule check's walk as written";
        int location = -7;
        EXPECT_EQ(twk().whichRuleViolated(location), expected.code);
        EXPECT_EQ(location, expected.code == 0 ? -7 : expected.location);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QStringLiteral("\n")).toStdString();
}

// Seeded curves through the tutor's fixed points, the near and free points
// anywhere in their stretches: every code and location as the walk finds.
TEST_F(RockerRuleWalk, SeededCurvesGiveTheCodeAndLocationOfTheFirstSampleBroken)
{
    ScriptedDialogService dialogs;
    QRandomGenerator random(20261231);
    std::map<int, int> codes;
    int judged = 0;
    for (int n = 0; n < 3000; ++n) {
        const int bowNearX = random.bounded(10, 190), bowNearY = random.bounded(-12, 340);
        const int freeBowX = random.bounded(300, 2600), freeBowY = random.bounded(-170, 25);
        const int freeSternX = random.bounded(2800, 4900), freeSternY = random.bounded(-170, 25);
        const int sternNearX = random.bounded(4955, 4998), sternNearY = random.bounded(-12, 260);
        ninePoints(bowNearX, bowNearY, freeBowX, freeBowY, freeSternX, freeSternY, sternNearX, sternNearY);
        const Verdict expected = walk();
        if (expected.nearABound)
            continue;
        ++judged;
        ++codes[expected.code];
        int location = -7;
        const int code = twk().whichRuleViolated(location);
        EXPECT_EQ(code, expected.code) << "curve " << n << ": near (" << bowNearX << ", " << bowNearY << "), ("
                                       << sternNearX << ", " << sternNearY << "), free (" << freeBowX << ", "
                                       << freeBowY << "), (" << freeSternX << ", " << freeSternY << ")";
        EXPECT_EQ(location, expected.code == 0 ? -7 : expected.location) << "curve " << n;
    }
    EXPECT_GT(judged, 2500);
    // The sample reaches every rule the stretches can break.
    for (int code : {0, 3, 4, 5, 6, 7, 8})
        EXPECT_GT(codes[code], 0) << "no curve gave code " << code;
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(QStringLiteral("\n")).toStdString();
}

}  // namespace
