/*
 * Checks the rules that keep a design's seam heights, stations and deck points consistent, and the
 * hand-over that copies an edited deck line back into the design. A test typically stores values
 * at or past a limit, calls one rule on the profile object, then reads the store back together
 * with the announced keys, which show whether the rule wrote anything. The deck exists twice: as a
 * table of points in the design, and as a Bezier line whose first and last points are the bow and
 * stern. Table row i therefore belongs to line point i + 1, and the tests hold the two in step.
 */
#include "geometry/Sideview.h"
#include "support/DesignWriteFixture.h"

#include "ProfileFixture.h"
#include "app/App.h"
#include "geometry/Birdview.h"

#include <cmath>

namespace {

using ProfileRules = ProfileFixture;

}  // namespace

TEST_F(ProfileRules, TheLowestSeamKeepsTenBelowTheLowerEnd)
{
    // Tutor: bow 330, lowest 150, stern 180.
    EXPECT_EQ(sv().HighestSeam(), 330);
    EXPECT_EQ(sv().BowSternLowestHt(), 180);
    // The result is the highest value allowed, 180 - 10 = 170, not the stored height. The stored
    // 150 already lies under it, so nothing is written.
    EXPECT_EQ(sv().TellLowSeamToGetLower(fixtureWrite()), 170);
    EXPECT_EQ(stored(WriteReadCore::iSeamHtLow), 150);
    EXPECT_TRUE(tracker->keys.isEmpty());

    // Lowering the stern to 150 brings the limit down to 140, and the stored 150 now breaks it.
    store(WriteReadCore::iSeamHtStern, 150);
    EXPECT_EQ(sv().TellLowSeamToGetLower(fixtureWrite()), 140);
    EXPECT_EQ(stored(WriteReadCore::iSeamHtLow), 140);
    EXPECT_EQ(tracker->keys, QStringList{"iSeamHtLow"});

    // Exactly at the maximum: unchanged, unannounced.
    tracker->keys.clear();
    EXPECT_EQ(sv().TellLowSeamToGetLower(fixtureWrite()), 140);
    EXPECT_TRUE(tracker->keys.isEmpty());
}

TEST_F(ProfileRules, EqualEndsAreBothTheHighestAndTheLowest)
{
    // The stern is raised to the bow's 330, so neither end is lower and a tie must still give a
    // height.
    store(WriteReadCore::iSeamHtStern, 330);
    EXPECT_EQ(sv().HighestSeam(), 330);
    EXPECT_EQ(sv().BowSternLowestHt(), 330);
}

TEST_F(ProfileRules, DeckPointsBelowTheSeamMarkRiseToIt)
{
    auto table = kayak.kayakCore->nowDeck(fixtureWrite());
    // The seam height is cut to a whole number before the ten is added: 230.39 gives 240, not 241.
    const auto mark = [&](int station) { return static_cast<int>(sv().rSeamHeightAtPoint(station)) + 10; };
    const int at = mark(1000), below = mark(2000) - 1, under = mark(3000) - 60;
    // The argument is the highest index, so 2 makes room for three points.
    table.myRedim(2);
    table.set(0, 1000, at);
    table.set(1, 2000, below);
    table.set(2, 3000, under);
    sv().MakeSureAllDeckAboveSeam(fixtureWrite());
    // The three points stand on the mark, one below it and sixty below it. The first stays, the
    // others rise exactly to the mark, and the stations are left alone.
    EXPECT_EQ(table.get2(0), at);
    EXPECT_EQ(table.get2(1), below + 1);
    EXPECT_EQ(table.get2(2), mark(3000));
    EXPECT_EQ(table.get1(0), 1000);
    EXPECT_EQ(table.get1(1), 2000);
    EXPECT_EQ(table.get1(2), 3000);
    EXPECT_TRUE(tracker->keys.isEmpty());

    // An upper bound of -1 is an empty table, which the rule must pass over without adding a
    // point.
    table.myRedim(-1);
    sv().MakeSureAllDeckAboveSeam(fixtureWrite());
    EXPECT_EQ(table.UBound(), -1);
}

TEST_F(ProfileRules, ADeckPointIsFoundByItsStation)
{
    auto table = kayak.kayakCore->nowDeck(fixtureWrite());
    EXPECT_EQ(sv().PreExistDeckValue(1800), 1);
    EXPECT_EQ(sv().PreExistDeckValue(1801), -1);
    // Rows 1 and 2 now share station 1800, and the search answers with the first of them.
    table.set1(2, 1800);
    EXPECT_EQ(sv().PreExistDeckValue(1800), 1);
    table.myRedim(-1);
    EXPECT_EQ(sv().PreExistDeckValue(1800), -1);
}

// The stations are put right from the stern towards the bow, each against its neighbour's
// corrected value. The deepest point at 4950 was in order before a leave station of 5000, and
// moves only because that one has just become 4950. Equal stations count as out of order.
TEST_F(ProfileRules, OutOfOrderStationsMoveFiftyBeforeTheirNeighbours)
{
    store(WriteReadCore::iLength, 5000);
    store(WriteReadCore::iLeave, 5000);
    store(WriteReadCore::iRockLocMaxDrft, 4950);
    store(WriteReadCore::iEnter, 4900);
    store(WriteReadCore::iSeamLocHtLow, 5000);
    // Any value but -1 would do here: it makes the reset of the start step visible at the end.
    sv().iStartBowMultiplyDelta = 30;
    sv().KeepOrderSensible(fixtureWrite());
    EXPECT_EQ(stored(WriteReadCore::iLeave), 4950);
    EXPECT_EQ(stored(WriteReadCore::iRockLocMaxDrft), 4900);
    EXPECT_EQ(stored(WriteReadCore::iEnter), 4850);
    EXPECT_EQ(stored(WriteReadCore::iSeamLocHtLow), 4950);
    EXPECT_EQ(stored(WriteReadCore::iLength), 5000);
    EXPECT_EQ(tracker->keys, (QStringList{"iLeave", "iLocLowRk", "iEnter", "iLocSeamHtLow"}));
    EXPECT_EQ(sv().iStartBowMultiplyDelta, -1);
}

TEST_F(ProfileRules, StationsInOrderStayAndAreNotAnnounced)
{
    // One before the stern is enough to be in order. The fifty is the distance a misplaced station
    // is moved, not a gap that must be kept.
    store(WriteReadCore::iLeave, 4999);
    const int enter = stored(WriteReadCore::iEnter), deepest = stored(WriteReadCore::iRockLocMaxDrft);
    sv().KeepOrderSensible(fixtureWrite());
    EXPECT_EQ(stored(WriteReadCore::iLeave), 4999);
    EXPECT_EQ(stored(WriteReadCore::iEnter), enter);
    EXPECT_EQ(stored(WriteReadCore::iRockLocMaxDrft), deepest);
    EXPECT_TRUE(tracker->keys.isEmpty());
    EXPECT_EQ(sv().iStartSternMultiplyDelta, -1);
}

TEST_F(ProfileRules, ALengthChangeKeepsTheDeckCountAndLineInStep)
{
    auto table = kayak.kayakCore->nowDeck(fixtureWrite());
    table.set1(5, 4991);  // beyond 5000 - 10: dropped
    sv().DealWithLengthChange(fixtureWrite(), 4600);
    EXPECT_EQ(stored(WriteReadCore::iLength), 4600);
    EXPECT_EQ(stored(WriteReadCore::iTotDeckPoint), table.UBound() + 1);
    // The line counts the bow and stern as well: a table with upper bound n holds n + 1 points,
    // its line n + 3.
    EXPECT_EQ(deck().GetNumBez(), table.UBound() + 3);
    EXPECT_EQ(deck().GetLastBezX(), 4600);
    for (int i = 0; i <= table.UBound(); ++i) {
        EXPECT_EQ(deck().GetBezX(i + 1), table.get1(i));
        EXPECT_LT(table.get1(i), 4600);
    }
    EXPECT_EQ(announced("iLen"), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The new length equals the old one, so nothing is shortened and only the dropping of points by
// the stern shows. The limit is strict: 4990, exactly ten from the stern, stays, while 4991 goes.
TEST_F(ProfileRules, ALengthChangeDropsOnlyPointsNearTheOldStern)
{
    auto table = kayak.kayakCore->nowDeck(fixtureWrite());
    table.set1(5, 4990);
    sv().DealWithLengthChange(fixtureWrite(), 5000);
    EXPECT_EQ(table.get1(table.UBound()), 4990);
    table.set1(table.UBound(), 4991);
    const int before = table.UBound();
    sv().DealWithLengthChange(fixtureWrite(), 5000);
    EXPECT_NE(table.get1(table.UBound()), 4991);
    EXPECT_EQ(stored(WriteReadCore::iTotDeckPoint), table.UBound() + 1);
    EXPECT_LE(table.UBound(), before);
}

// The hand-over's stern rule reads the open design, so the application's
// design is the one edited.
TEST(DeckHandOver, CopiesTheEditedDeckIntoTheDesign)
{
    // Declared before the application, so that it is destroyed after it.
    ScriptedDialogService dialogs;
    App app;
    Kayak& design = *app.Vorn;
    design.defaultKayak(fixtureWrite());
    design.SV->BezDeckUpdate(fixtureWrite());
    // Messages from setting up the design are cleared, so that the check at the end sees the
    // hand-over's alone.
    dialogs.messages.clear();
    BezierStartEndY0& line = *design.SV->deckBL;
    const int at1800 = design.SV->deckBL->GetBezIndexToLeft(1800);
    line.SetBezY(at1800, 240);
    line.SetBezX(line.GetIndexLastBezPoint() - 1, 5050);  // the last deck point, beyond the stern
    // Raised by hand, because the hand-over must lower it again, and a flag already down would
    // prove nothing.
    design.UM->totalVolumeUp2D = true;

    EXPECT_TRUE(design.SV->DeckHandOver(fixtureWrite()));
    const TwoIntArray& table = design.kayakCore->coreNowDeck;
    EXPECT_EQ(design.kayakCore->coreNow_Int.get2(WriteReadCore::iTotDeckPoint), table.UBound() + 1);
    EXPECT_EQ(table.UBound() + 1, line.GetNumBez() - 2);
    for (int i = 0; i <= table.UBound(); ++i) {
        // The table is compared with the line as it stands after the hand-over, so the point put
        // at 5050 may not survive in one and be missing from the other.
        EXPECT_EQ(table.get1(i), line.GetBezX(i + 1)) << i;
        EXPECT_LT(table.get1(i), 5000) << i;
    }
    // The index came from the line, where the bow takes place 0, so the table row is one less.
    EXPECT_EQ(table.get2(at1800 - 1), 240);
    EXPECT_FALSE(design.UM->totalVolumeUp2D);
    EXPECT_TRUE(design.UM->highestDeckUp2D);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
}

TEST_F(ProfileRules, AFailedHandOverIsReportedOnce)
{
    kayak.BV.reset();
    EXPECT_FALSE(sv().DeckHandOver(fixtureWrite()));
    // Only this message is counted, so others may accompany it. The test without the deck line
    // compares the whole list and allows no other.
    EXPECT_EQ(dialogs.messages.count("Exception: winSideview deckProfileTransferToNowCoreDeck"), 1);
}

// Without its deck line the profile hands nothing over either: the design
// is not complete, and the failure is told once.
TEST_F(ProfileRules, AHandOverWithoutTheDeckLineFailsAndIsReportedOnce)
{
    sv().deckBL.reset();
    EXPECT_FALSE(sv().DeckHandOver(fixtureWrite()));
    EXPECT_EQ(dialogs.messages, QStringList{"Exception: winSideview deckProfileTransferToNowCoreDeck"});
}

// Two deck points closer than the deck's 20 mm spacing are one too many: the
// design keeps the later, and both from 20 mm apart. The bow and stern near
// points that reading the design adds in the end zones are left out here.
TEST(DeckHandOver, OfTwoCrowdedDeckPointsTheDesignKeepsTheLater)
{
    const struct {
        int second;
        QList<int> kept;
    } cases[] = {
        {2010, {2010}},
        {2019, {2019}},
        {2020, {2000, 2020}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        ScriptedDialogService dialogs;
        // Each case gets its own application, so no edited deck is carried into the next.
        App app;
        Kayak& design = *app.Vorn;
        design.defaultKayak(fixtureWrite());
        design.SV->BezDeckUpdate(fixtureWrite());
        dialogs.messages.clear();
        BezierStartEndY0& line = *design.SV->deckBL;
        const int last = line.GetIndexLastBezPoint();
        // The end points are read before the table is emptied, since they are needed to rebuild
        // it.
        const int bowY = line.GetBezY(0), sternX = line.GetBezX(last), sternY = line.GetBezY(last);
        ASSERT_EQ(sternX, 5000);
        line.BezXY.myRedim(-1);
        line.BezXY.Append(0, bowY);
        line.BezXY.Append(2000, 220);
        line.BezXY.Append(c.second, 220);
        line.BezXY.Append(sternX, sternY);
        // The rows were appended directly to the table, so the line's point count and control
        // points are brought up to date by hand.
        line.SetNumBez(4);
        line.needToRecalcCP = true;
        line.CalcAllControlPointsSmooth();

        EXPECT_TRUE(design.SV->DeckHandOver(fixtureWrite()));
        const TwoIntArray& table = design.kayakCore->coreNowDeck;
        QList<int> kept;
        for (int i = 0; i <= table.UBound(); ++i) {
            // The open range from 100 to 4900 keeps out the points added near the ends; the upper
            // limit relies on the stern at 5000 asserted above.
            if (100 < table.get1(i) && table.get1(i) < 4900)
                kept.append(table.get1(i));
        }
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(design.kayakCore->coreNow_Int.get2(WriteReadCore::iTotDeckPoint), table.UBound() + 1);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
    }
}
