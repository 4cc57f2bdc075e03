#include "geometry/Sideview.h"

#include "ProfileFixture.h"

#include <cmath>

namespace {

// The tutor's deck points stand at 50, 1800, 2350, 2800, 3000 and 4980 mm on
// a 5000 mm hull (points 1 to 6 of the deck line).
using DeckPoints = ProfileFixture;

}  // namespace

TEST_F(DeckPoints, TheTutorHasFiveFreeStretches)
{
    const std::vector<Sideview::StationRange> stretches = sv().rFreeDeckStretches();
    const int expected[][2] = {{100, 1740}, {1860, 2290}, {2410, 2740}, {2860, 2940}, {3060, 4900}};
    ASSERT_EQ(stretches.size(), std::size(expected));
    for (size_t i = 0; i < stretches.size(); ++i) {
        EXPECT_EQ(stretches[i].lower, expected[i][0]) << i;
        EXPECT_EQ(stretches[i].upper, expected[i][1]) << i;
    }
}

TEST_F(DeckPoints, AShiftClickInsertsAtTheNearestFreeStation)
{
    const struct {
        int click;
        int station;
        int index;
    } cases[] = {
        {20, 100, 2},     // moved up to the lowest insertion station
        {1780, 1740, 2},  // the first stretch's end is nearer than the second's start
        {1800, 1740, 2},  // on a deck point: both 60 mm away, the bow-side one wins
        {4990, 4900, 6},  // moved down to the highest insertion station
        {2500, 2500, 4},  // inside a stretch: taken as it is
    };
    for (const auto& c : cases) {
        tutorDeckLine();
        const int height = static_cast<int>(std::lround(sv().rBezDeckHeightAtPoint(c.station)));
        tracker->keys.clear();
        EXPECT_EQ(sv().AddBezPointIfPossibleAtPositionX(c.click), c.index) << c.click;
        EXPECT_EQ(deck().GetNumBez(), 9) << c.click;
        EXPECT_EQ(deck().GetBezX(c.index), c.station) << c.click;
        EXPECT_NEAR(deck().GetBezY(c.index), height, 1) << c.click;
        EXPECT_EQ(announced("deck"), 1) << c.click;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeckPoints, AFullDeckLineTakesNoMorePoints)
{
    // 28 deck points 150 mm apart.
    BezierStartEndY0& line = deck();
    line.BezXY.myRedim(-1);
    line.BezXY.Append(0, 330);
    for (int k = 0; k < Sideview::mostDeckPoints; ++k)
        line.BezXY.Append(50 + 150 * k, 400);
    line.BezXY.Append(5000, 180);
    line.SetNumBez(line.BezXY.UBound() + 1);

    EXPECT_EQ(sv().AddBezPointIfPossibleAtPositionX(2500), -1);
    EXPECT_EQ(dialogs.messages, QStringList{"No more deck points can be specified"});
    EXPECT_TRUE(tracker->keys.isEmpty());
    EXPECT_EQ(line.GetNumBez(), 30);
}

TEST_F(DeckPoints, NoRoomAnywhereIsSaidAfterTheDeckWasAnnounced)
{
    // 150 - 60 < 100 leaves the first pair no room; the last pair runs
    // from 90 + 120 = 210 to 200 - 60.
    deckLine({{0, 330}, {50, 390}, {150, 300}, {200, 300}, {5000, 180}});
    EXPECT_EQ(sv().AddBezPointIfPossibleAtPositionX(2500), -1);
    EXPECT_EQ(dialogs.messages, QStringList{"No more deck points can be specified"});
    EXPECT_EQ(announced("deck"), 1);
    EXPECT_EQ(deck().GetNumBez(), 5);
}

TEST_F(DeckPoints, PointsCrowdingTheBowLeaveNoStretchInsideTheBowMargin)
{
    // The first deck points at 5 and 25 mm, the next at 150: between 25 and
    // 150 only 85 to 90 keeps 60 mm from both, all of it short of the 100 mm
    // margin, so no stretch. Between 150 and the near-stern point at 4980
    // the stretch is 210 to 4920, held to 5000 - 100 = 4900.
    deckLine({{0, 330}, {5, 390}, {25, 390}, {150, 380}, {4980, 200}, {5000, 180}});
    const std::vector<Sideview::StationRange> stretches = sv().rFreeDeckStretches();
    ASSERT_EQ(stretches.size(), 1u);
    EXPECT_EQ(stretches[0].lower, 210);
    EXPECT_EQ(stretches[0].upper, 4900);

    // A shift-click at the bow inserts at the nearest free station, 210, not
    // inside the margin.
    EXPECT_EQ(sv().AddBezPointIfPossibleAtPositionX(20), 4);
    EXPECT_EQ(deck().GetBezX(4), 210);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(DeckPoints, NeighboursOneHundredAndTwentyApartLeaveOneStationMidway)
{
    for (int apart : {120, 119}) {
        deckLine({{0, 330}, {50, 390}, {1000, 300}, {1000 + apart, 300}, {3000, 300}, {4980, 200}, {5000, 180}});
        const std::vector<Sideview::StationRange> stretches = sv().rFreeDeckStretches();
        bool between = false;
        for (const auto& s : stretches) {
            if (s.lower > 1000 && s.upper < 1000 + apart) {
                between = true;
                EXPECT_EQ(s.lower, 1060);
                EXPECT_EQ(s.upper, 1060);
            }
        }
        EXPECT_EQ(between, apart == 120) << apart;
    }
}

TEST_F(DeckPoints, SteppingKeepsEachTutorPointInItsRange)
{
    const struct {
        int index;
        int lower;
        int upper;
    } cases[] = {{1, 5, 49}, {2, 69, 2330}, {3, 1820, 2780}, {5, 2820, 4931}, {6, 4951, 4995}};
    for (const auto& c : cases) {
        for (int tried : {-1000, 9000}) {
            tutorDeckLine();
            deck().SetChosenBezIndex(c.index);
            deck().SetBezX(c.index, tried);
            sv().LimitBezX_Rules(c.index);
            EXPECT_EQ(deck().GetBezX(c.index), tried < 0 ? c.lower : c.upper) << c.index << " " << tried;
        }
    }
}

TEST_F(DeckPoints, CrowdedNeighboursPutAnInnerPointBeforeTheNextOne)
{
    deckLine({{0, 330}, {50, 390}, {1000, 300}, {1015, 300}, {1030, 300}, {3000, 300}, {4980, 200}, {5000, 180}});
    deck().SetChosenBezIndex(3);
    sv().LimitBezX_Rules(3);
    EXPECT_EQ(deck().GetBezX(3), 1030 - 20);
}

TEST_F(DeckPoints, WithTwoDeckPointsTheSecondKeepsTheLastPointsRange)
{
    deckLine({{0, 330}, {30, 390}, {2500, 300}, {5000, 180}});
    const Sideview::StationRange range = sv().rDeckPointRange(2);
    EXPECT_EQ(range.lower, 4951);
    EXPECT_EQ(range.upper, 4995);
    deck().SetChosenBezIndex(2);
    sv().LimitBezX_Rules(2);
    EXPECT_EQ(deck().GetBezX(2), 4951);
}

TEST_F(DeckPoints, WithThreeDeckPointsTheMiddleOneIsTheSecond)
{
    deckLine({{0, 330}, {30, 390}, {2500, 300}, {4980, 200}, {5000, 180}});
    const Sideview::StationRange range = sv().rDeckPointRange(2);
    EXPECT_EQ(range.lower, 69);
    EXPECT_EQ(range.upper, 4960);
}

TEST_F(DeckPoints, ADraggedPointStaysTenAboveTheSeamBetweenItsNeighbours)
{
    sv().DetermineBezDownLimit(3);  // 2350, between 1800 and 2800
    EXPECT_EQ(sv().BezLimitDownLtX, 1820);
    EXPECT_EQ(sv().BezLimitDownRtX, 2780);
    EXPECT_EQ(sv().BezLimitDownMidX, 2300);
    const struct {
        int station;
        int height;
    } limits[] = {{1820, sv().BezLimitDownLtY}, {2300, sv().BezLimitDownMidY}, {2780, sv().BezLimitDownRtY}};
    for (const auto& l : limits) {
        const double above = l.height - sv().rSeamHeightAtPoint(l.station);
        EXPECT_GE(above, 10.0) << l.station;
        EXPECT_LT(above, 11.0) << l.station;
        EXPECT_EQ(sv().EnforceBezDownLimit(l.station, 0), l.height) << l.station;
    }
    // Beyond the stretch the end heights hold; halfway between the middle
    // and the right end, the mean of their heights.
    EXPECT_EQ(sv().EnforceBezDownLimit(1000, 0), sv().BezLimitDownLtY);
    EXPECT_EQ(sv().EnforceBezDownLimit(4000, 0), sv().BezLimitDownRtY);
    EXPECT_NEAR(sv().EnforceBezDownLimit(2540, 0), (sv().BezLimitDownMidY + sv().BezLimitDownRtY) / 2.0, 1.0);
    // A height at or above the limit is kept.
    EXPECT_EQ(sv().EnforceBezDownLimit(2300, sv().BezLimitDownMidY), sv().BezLimitDownMidY);
    EXPECT_EQ(sv().EnforceBezDownLimit(2300, 900), 900);
}

TEST_F(DeckPoints, TheNearEndPointsKeepTheLastLimits)
{
    EXPECT_EQ(sv().EnforceBezDownLimit(2500, 0), 0);  // no limit line yet
    sv().DetermineBezDownLimit(3);
    const int lt = sv().BezLimitDownLtX;
    for (int index : {1, 6}) {
        sv().DetermineBezDownLimit(index);
        EXPECT_EQ(sv().BezLimitDownLtX, lt) << index;
    }
}

TEST_F(DeckPoints, CrowdedNeighboursGiveTheMiddleHeightEverywhere)
{
    deckLine({{0, 330}, {50, 390}, {1000, 300}, {1020, 300}, {1040, 300}, {3000, 300}, {4980, 200}, {5000, 180}});
    sv().DetermineBezDownLimit(3);
    EXPECT_EQ(sv().BezLimitDownLtX, 1020);
    EXPECT_EQ(sv().BezLimitDownRtX, 1020);
    for (int x : {900, 1020, 1100})
        EXPECT_EQ(sv().EnforceBezDownLimit(x, 0), sv().BezLimitDownMidY) << x;
}
