#include "core/Location.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

// The tutor design with its deck line built.
class LocationConsistent : public ::testing::Test {
protected:
    void SetUp() override
    {
        kayak.defaultKayak(fixtureWrite());
        kayak.SV->BezDeckUpdate(fixtureWrite());
        // The rebuild put a bow point (5 mm) before the tutor's first deck
        // point (50 mm): seven deck points, taken as the design's start.
        kayak.kayakCore->copyCore(QStringLiteral("now"), QStringLiteral("start"));
        kayak.SV->deckBL->BezXY.set(0, 0, 1);  // a mark that only a rebuild removes
    }

    int value(int index) const { return store.get2(index); }
    void setValue(int index, int v) { store.set2(index, v); }
    bool deckLineRebuilt() const { return kayak.SV->deckBL->BezXY.get2(0) != 1; }

    ScriptedDialogService dialogs;
    Kayak kayak;
    TableWrite<Str1Int1Array> store = kayak.kayakCore->nowInts(fixtureWrite());
};

}  // namespace

TEST_F(LocationConsistent, TheTutorDesignPassesUnchanged)
{
    kayak.iLocation = 0;
    kayak.LocationConsistent(fixtureWrite());
    EXPECT_EQ(value(1), 5000);
    EXPECT_EQ(value(2), 200);
    EXPECT_EQ(value(3), 4950);
    EXPECT_EQ(value(4), 3200);
    EXPECT_EQ(value(10), 3200);
    EXPECT_EQ(value(16), 3000);
    EXPECT_EQ(value(23), 2900);
    EXPECT_EQ(value(30), 2700);
    EXPECT_EQ(value(50), 6);
    EXPECT_EQ(kayak.kayakCore->coreNowDeck.UBound(), 6);
    EXPECT_FALSE(deckLineRebuilt());
    EXPECT_EQ(kayak.iLocation, 2500);
    EXPECT_EQ(kayak.LOC->iLocation, 2500);
    EXPECT_TRUE(kayak.kayakCore->rfDesignChange());
}

TEST_F(LocationConsistent, ShorteningTheHullDropsTheDeckPointsBeyondIt)
{
    setValue(1, 4000);
    kayak.iLocation = 4500;
    kayak.LocationConsistent(fixtureWrite());
    EXPECT_EQ(value(3), 3990);
    EXPECT_EQ(value(2), 200);
    EXPECT_EQ(value(4), 3200);
    EXPECT_EQ(value(10), 3200);
    EXPECT_EQ(value(16), 3000);
    EXPECT_EQ(value(23), 2900);
    EXPECT_EQ(value(30), 2700);
    // The point at 4980 went; the rebuild added a stern point at 3995 (the
    // count in the store is left to the write-back from the deck line).
    EXPECT_EQ(kayak.kayakCore->coreNowDeck.UBound(), 6);
    EXPECT_EQ(kayak.kayakCore->coreNowDeck.get1(6), 3995);
    EXPECT_EQ(value(50), 5);
    EXPECT_TRUE(deckLineRebuilt());
    EXPECT_EQ(kayak.iLocation, 2000);
    EXPECT_EQ(kayak.XG->iLenCM, 400);
}

TEST_F(LocationConsistent, ARaisedLengthIsStoredBeforeTheDeckLineIsRebuilt)
{
    setValue(1, 300);
    kayak.kayakCore->nowDeck(fixtureWrite()).myRedim(1);
    kayak.kayakCore->nowDeck(fixtureWrite()).set(0, 150, 300);
    kayak.kayakCore->nowDeck(fixtureWrite()).set(1, 399, 250);
    setValue(50, 2);
    kayak.LocationConsistent(fixtureWrite());
    EXPECT_EQ(value(1), 400);
    EXPECT_EQ(value(3), 390);
    EXPECT_EQ(value(2), 190);
    EXPECT_EQ(value(50), 1);
    // Middles: hull 200, waterline 290.
    EXPECT_EQ(value(10), 200);
    EXPECT_EQ(value(4), 290);
    const TwoIntArray& line = kayak.SV->deckBL->BezXY;
    // Bow point, the point at 150, a stern point, and the two anchors.
    ASSERT_EQ(line.UBound(), 4);
    EXPECT_EQ(line.get1(3), 395);
    EXPECT_EQ(line.get1(4), 400);  // the stern anchor stands at the new length
}

// A hull too short to keep, as Create makes it (200 mm, 21 sections solved),
// raised to 400 mm: the sections, the deck line and the tracker follow the
// new length as they do after a typed one.
TEST_F(LocationConsistent, ARaisedLengthSizesTheSectionsAndMovesTheDeckStern)
{
    kayak.kayakCore->beginCore(fixtureWrite(), QStringLiteral("Tiny"), QString(), 200, 2, 5000);
    kayak.XG->myRedim();
    kayak.SV->BezDeckUpdate(fixtureWrite());
    kayak.XG->UpdateAllXS();
    ASSERT_EQ(kayak.XG->axXS.size(), 21u);
    ASSERT_TRUE(kayak.UM->allXS_Up2D);

    kayak.LocationConsistent(fixtureWrite());
    EXPECT_EQ(value(1), 400);
    EXPECT_EQ(kayak.XG->iLenCM, 40);
    ASSERT_EQ(kayak.XG->axXS.size(), 41u);
    EXPECT_EQ(kayak.XG->axXS.back().iPoint, 400);
    EXPECT_FALSE(kayak.UM->allXS_Up2D) << "the new sections are not solved yet";
    EXPECT_EQ(kayak.SV->deckBL->GetLastBezX(), 400);

    kayak.UM->UpdateIfNecessary(QStringLiteral("allXS"));
    EXPECT_TRUE(kayak.UM->allXS_Up2D);
    EXPECT_EQ(kayak.XG->axXS.size(), 41u);
}

struct StationCase {
    int length, enter, leave;
    int expectedEnter, expectedLeave;
};

TEST_F(LocationConsistent, WaterlineEndsAreClampedInOrder)
{
    const StationCase cases[] = {
        {5000, 200, 1000, 200, 1666},
        {400, 100, 150, 10, 150},
        {5000, 5, 4950, 10, 4950},
        {5000, 4800, 4950, 4750, 4950},
    };
    for (const StationCase& c : cases) {
        setValue(1, c.length);
        setValue(2, c.enter);
        setValue(3, c.leave);
        kayak.LocationConsistent(fixtureWrite());
        EXPECT_EQ(value(2), c.expectedEnter) << c.length << " " << c.enter << " " << c.leave;
        EXPECT_EQ(value(3), c.expectedLeave) << c.length << " " << c.enter << " " << c.leave;
        SetUp();
    }
}

TEST_F(LocationConsistent, KeyStationsStayInsideTheirRanges)
{
    // Length 5000, enter 200, leave 4950: hull middle 2500, waterline middle 2570.
    struct Case {
        int index, station, expected;
    };
    const Case cases[] = {
        {10, 4990, 2500}, {10, 4989, 4989}, {23, 9, 2500},    {23, 10, 10},
        {4, 4940, 2570},  {16, 4940, 4940}, {30, 4940, 4940}, {4, 210, 210},
        {16, 210, 210},   {30, 210, 210},   {4, 209, 2570},   {16, 209, 2570},
        {30, 209, 2570},  {30, 4941, 2570},
    };
    for (const Case& c : cases) {
        setValue(c.index, c.station);
        kayak.LocationConsistent(fixtureWrite());
        EXPECT_EQ(value(c.index), c.expected) << c.index << " at " << c.station;
        SetUp();
    }

    const int current[][2] = {{4990, 4990}, {4991, 2500}, {10, 10}, {9, 2500}};
    for (const auto& c : current) {
        kayak.iLocation = c[0];
        kayak.LocationConsistent(fixtureWrite());
        EXPECT_EQ(kayak.iLocation, c[1]) << c[0];
    }
}

TEST_F(LocationConsistent, DeckPointsBeyondTwoMillimetresBeforeTheSternAreDropped)
{
    auto deck = kayak.kayakCore->nowDeck(fixtureWrite());
    deck.set(6, 4998, 200);
    kayak.LocationConsistent(fixtureWrite());
    EXPECT_EQ(deck.UBound(), 6);
    EXPECT_FALSE(deckLineRebuilt());

    deck.set(6, 4999, 200);
    deck.Append(5003, 180);
    deck.Append(5001, 170);
    setValue(50, 9);
    kayak.LocationConsistent(fixtureWrite());
    EXPECT_EQ(value(50), 6);
    // The rebuild gave the stern its own point again.
    EXPECT_EQ(deck.UBound(), 6);
    EXPECT_EQ(deck.get1(6), 4995);
    EXPECT_TRUE(deckLineRebuilt());
}

TEST_F(LocationConsistent, ASecondPassChangesNothing)
{
    setValue(1, 300);
    setValue(4, 7);
    setValue(30, 9000);
    kayak.iLocation = 9000;
    kayak.LocationConsistent(fixtureWrite());
    QList<int> first;
    for (int i = 0; i <= 60; ++i)
        first.append(value(i));
    const int station = kayak.iLocation;
    kayak.LocationConsistent(fixtureWrite());
    for (int i = 0; i <= 60; ++i)
        EXPECT_EQ(value(i), first[i]) << i;
    EXPECT_EQ(kayak.iLocation, station);
}
