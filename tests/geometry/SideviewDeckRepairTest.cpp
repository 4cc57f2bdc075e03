#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"

#include "ProfileFixture.h"

#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

class DeckRepair : public ProfileFixture {
protected:
    // Gives the segment from point k to point k + 1 control points that make
    // it fold back in station, as an edited deck line can leave it; the
    // smooth control points of the fixtures do not fold.
    void foldSegment(int k)
    {
        BezierStartEndY0& line = deck();
        ASSERT_FALSE(line.IsThereLoop(k));
        const double x = line.GetBezX(k);
        const double d = line.GetBezX(k + 1) - x;
        line.CP_LXY_RXY.set3(k, x + 4 * d);
        line.CP_LXY_RXY.set1(k + 1, x - 2 * d);
        ASSERT_TRUE(line.IsThereLoop(k));
    }

    QList<std::pair<int, int>> pointsNow()
    {
        QList<std::pair<int, int>> all;
        for (int i = 0; i < deck().GetNumBez(); ++i)
            all.append({deck().GetBezX(i), deck().GetBezY(i)});
        return all;
    }

    void expectPoint(int k, int x, int y)
    {
        EXPECT_EQ(deck().GetBezX(k), x) << "point " << k;
        EXPECT_EQ(deck().GetBezY(k), y) << "point " << k;
    }
};

}  // namespace

TEST_F(DeckRepair, TheTutorDeckNeedsNothing)
{
    const auto before = pointsNow();
    kayak.UM->highestDeckUp2D = false;
    EXPECT_TRUE(sv().EnforceReasonableDeckLine());
    EXPECT_EQ(pointsNow(), before);
    EXPECT_TRUE(tracker->keys.isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The highest deck point is found all the same.
    EXPECT_TRUE(kayak.UM->highestDeckUp2D);
    EXPECT_GE(sv().iHighestDeck, 390);
}

TEST_F(DeckRepair, ASlopeOfExactlyTwoIsNotSteep)
{
    for (int rise : {100, 101}) {
        deckLine({{0, 330}, {50, 390}, {1000, 300}, {1050, 300 + rise}, {3000, 300}, {4980, 200}, {5000, 180}});
        foldSegment(2);
        tracker->keys.clear();
        sv().EnforceReasonableDeckLine();
        if (rise == 100) {
            expectPoint(2, 1000, 300);
            expectPoint(3, 1050, 400);
            EXPECT_TRUE(tracker->keys.isEmpty());
        } else {
            expectPoint(2, 999, 301);
            expectPoint(3, 1051, 400);
            EXPECT_EQ(announced("deck"), 1);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeckRepair, ARisingLoopInTheMiddleOpensByOneMillimetrePerPass)
{
    deckLine({{0, 330}, {50, 390}, {1000, 300}, {1100, 600}, {1500, 400}, {3000, 300}, {4980, 200}, {5000, 180}});
    foldSegment(2);
    sv().EnforceReasonableDeckLine();
    expectPoint(2, 999, 301);
    expectPoint(3, 1101, 599);
    EXPECT_EQ(announced("deck"), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeckRepair, APointTheCrowdingGapFromItsNeighbourOnlyChangesHeight)
{
    // Point 3 stands twice noCrowd from point 4: it only comes down.
    deckLine({{0, 330}, {50, 390}, {1000, 300}, {1100, 600}, {1140, 580}, {3000, 300}, {4980, 200}, {5000, 180}});
    foldSegment(2);
    sv().EnforceReasonableDeckLine();
    expectPoint(2, 999, 301);
    expectPoint(3, 1100, 599);
}

TEST_F(DeckRepair, APointTheCrowdingGapAfterItsNeighbourOnlyChangesHeight)
{
    // A falling loop from point 3 to point 4, point 3 standing twice noCrowd
    // after point 2: point 3 only comes down, point 4 goes up and aft.
    deckLine({{0, 330}, {50, 390}, {960, 580}, {1000, 600}, {1100, 300}, {3000, 300}, {4980, 200}, {5000, 180}});
    foldSegment(3);
    sv().EnforceReasonableDeckLine();
    expectPoint(2, 960, 580);
    expectPoint(3, 1000, 599);
    expectPoint(4, 1101, 301);
}

TEST_F(DeckRepair, SteepEndSegmentsFlattenWithoutMovingTheEnds)
{
    // Each end segment is steep enough that its smooth curve folds back.
    const struct {
        const char* name;
        std::initializer_list<std::pair<int, int>> points;
        int segment;     // the steep segment's left point
        int moved;       // the point next to the end, which moves
        int fromX, toX;  // its station moves from the first towards the second
        int heightSign;  // +1 it comes up, -1 down
    } cases[] = {
        {"rising bow", {{0, 330}, {30, 500}, {1000, 450}, {3000, 300}, {4980, 200}, {5000, 180}}, 0, 1, 30, 50, -1},
        {"falling bow", {{0, 700}, {30, 500}, {1000, 450}, {3000, 300}, {4980, 200}, {5000, 180}}, 0, 1, 30, 50, 1},
        {"falling bow, four points", {{0, 700}, {30, 500}, {4970, 250}, {5000, 180}}, 0, 1, 30, 50, 1},
        {"rising stern", {{0, 330}, {50, 390}, {3000, 300}, {4970, 250}, {5000, 400}}, 3, 3, 4970, 4950, 1},
        {"falling stern", {{0, 330}, {50, 390}, {3000, 300}, {4970, 400}, {5000, 180}}, 3, 3, 4970, 4950, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        deckLine(c.points);
        const int n = deck().GetIndexLastBezPoint();
        const auto first = std::pair{deck().GetBezX(0), deck().GetBezY(0)};
        const auto last = std::pair{deck().GetBezX(n), deck().GetBezY(n)};
        const int height = deck().GetBezY(c.moved);
        ASSERT_TRUE(deck().IsThereLoop(c.segment));
        tracker->keys.clear();
        sv().EnforceReasonableDeckLine();

        expectPoint(0, first.first, first.second);
        expectPoint(n, last.first, last.second);
        EXPECT_EQ(deck().GetNumBez(), n + 1);
        const int x = deck().GetBezX(c.moved);
        const int moved = std::abs(x - c.fromX);
        EXPECT_GT(moved, 0);
        EXPECT_LE(moved, std::abs(c.toX - c.fromX));
        EXPECT_EQ((x - c.fromX > 0), (c.toX - c.fromX > 0));
        EXPECT_GT((deck().GetBezY(c.moved) - height) * c.heightSign, 0);
        EXPECT_FALSE(deck().IsThereLoop(c.segment));
        EXPECT_GT(announced("deck"), 0);
        EXPECT_LT(announced("deck"), 1000);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(DeckRepair, ADipBelowTheSeamIsRaisedUntilItClears)
{
    kayak.kayakCore->nowDeck(fixtureWrite()).set2(1, 150);  // the point at 1800 mm
    kayak.SV->BezDeckUpdate(fixtureWrite());
    const auto before = pointsNow();
    sv().EnforceReasonableDeckLine();
    const int n = deck().GetIndexLastBezPoint();
    for (int x = 50; x <= 4950; x += 5) {
        const int mark = static_cast<int>(sv().rSeamHeightAtPoint(x) + 10.0);
        EXPECT_GT(sv().rBezDeckHeightAtPoint(x), mark) << x;
    }
    ASSERT_FALSE(pointsNow().isEmpty());
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(pointsNow().first(), before.first());
    EXPECT_EQ(pointsNow().last(), before.last());
    EXPECT_GT(deck().GetBezY(2), 150);
    for (int i = 0; i <= n; ++i)
        EXPECT_EQ(deck().GetBezX(i), before[i].first) << i;
    EXPECT_GT(announced("deck"), 0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// A deck the repair cannot settle -- a 600 mm bow seam whose mid-bow factor 1
// lifts the seam ahead of the cockpit into the deck -- is said so, with no
// box; kept from the design's deck, the design keeps its deck, which the line
// shows again.
TEST_F(DeckRepair, ADeckTheRepairCannotSettleIsSaidSoWithoutABox)
{
    using W = WriteReadCore;
    W& core = *kayak.kayakCore;
    core.nowInts(fixtureWrite()).set2(W::iSeamHtBow, 600);
    const std::pair<int, int> points[] = {{50, 590}, {1800, 244}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 200}};
    core.nowDeck(fixtureWrite()).myRedim(static_cast<int>(std::size(points)) - 1);
    for (size_t i = 0; i < std::size(points); ++i)
        core.nowDeck(fixtureWrite()).set(static_cast<int>(i), points[i].first, points[i].second);
    core.nowInts(fixtureWrite()).set2(W::iTotDeckPoint, static_cast<int>(std::size(points)));
    sv().BezDeckUpdate(fixtureWrite());
    ASSERT_TRUE(sv().EnforceReasonableDeckLine()) << "the deck clears the seam as it is";
    core.nowInts(fixtureWrite()).set2(W::iSeamHt_mB, 1);
    sv().DeckLineFromDesign();

    EXPECT_FALSE(sv().EnforceReasonableDeckLine());
    const TwoIntArray held = core.coreNowDeck;
    EXPECT_EQ(sv().KeepDeckRepaired(fixtureWrite()), Sideview::DeckKept::Unsettled);
    EXPECT_TRUE(core.coreNowDeck.samePoints(held));
    ASSERT_EQ(deck().GetNumBez(), held.UBound() + 3);
    for (int i = 0; i <= held.UBound(); ++i) {
        EXPECT_EQ(deck().GetBezX(i + 1), held.get1(i)) << i + 1;
        EXPECT_EQ(deck().GetBezY(i + 1), held.get2(i)) << i + 1;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}
