/*
 * Exercises copying and comparing the three copies of a design that WriteReadCore handles: "now",
 * "start" and "snap". copyCore() fills "start" or "snap", while "now" is overwritten through
 * copyIntoNow(), which takes a write object. The rocker and seam width points of "now" belong to
 * the Kayak's Sideview and Birdview, so a copy has to reach beyond the core's own tables. Dialog
 * messages are collected as well, because they tell a refused call from one that ran.
 */
#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/Sideview.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

// A tutor design whose three copies all differ from one another.
class CopyCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copying between the edits leaves the three apart: "start" holds note 1, "snap" note 2
        // and "now" note 3.
        core.defaultCore(fixtureWrite());
        edit(1);
        core.copyCore("now", "start");
        edit(2);
        core.copyCore("now", "snap");
        edit(3);
        // Drops what the setup reported, so a test sees only its own messages.
        dialogs.messages.clear();
    }

    // Changes every part of "now", each by an amount of its own.
    void edit(int step)
    {
        core.nowInts(fixtureWrite()).set2(1, 5000 + step);
        core.nowTexts(fixtureWrite()).set2(1, QStringLiteral("note %1").arg(step));
        core.nowDeck(fixtureWrite()).set(2, 2350, 260 + step);
        // Adds as many rows as the step number, and the rows add up: "start" has one of them,
        // "snap" three and "now" six.
        for (int i = 0; i < step; ++i)
            rocker().append(500 + i, step);
        // The point count is kept apart from the table and has to be set by hand. uBound() is the
        // last index, hence the + 1.
        setRockerCount(rocker().uBound() + 1);
        seamWidth().append(4000 + step, 10);
        setSeamWidthCount(seamWidth().uBound() + 1);
    }

    TableWrite<Int2Array> rocker() { return kayak.SV->rockerTwk->rockPoints(fixtureWrite()); }
    TableWrite<Int2Array> seamWidth() { return kayak.BV->smWthTwk->seamWidthPoints(fixtureWrite()); }
    int rockerCount() const { return kayak.SV->rockerTwk->rockPointCount(); }
    int seamWidthCount() const { return kayak.BV->smWthTwk->seamWidthPointCount(); }
    void setRockerCount(int n) { kayak.SV->rockerTwk->setRockPointCount(fixtureWrite(), n); }
    void setSeamWidthCount(int n) { kayak.BV->smWthTwk->setSeamWidthPointCount(fixtureWrite(), n); }

    // Declared first so that it is in place while the Kayak is built, and it outlives the Kayak
    // too.
    ScriptedDialogService dialogs;
    Kayak kayak;
    // Refers into kayak and so must be declared after it.
    WriteReadCore& core = *kayak.kayakCore;
};

}  // namespace

TEST_F(CopyCore, EveryPairOfCopiesIsEqualAfterACopy)
{
    const char* pairs[6][2] = {{"start", "snap"}, {"start", "now"}, {"snap", "start"},
                               {"snap", "now"},   {"now", "start"}, {"now", "snap"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair[0]) + " to " + pair[1]);
        // Starts every pair from three different copies; otherwise an earlier copy could already
        // have made this pair equal.
        SetUp();
        EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo(pair[0], pair[1]));
        // "now" changes only through a write.
        if (std::string(pair[1]) == "now")
            core.copyIntoNow(fixtureWrite(), pair[0]);
        else
            core.copyCore(pair[0], pair[1]);
        EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(pair[0], pair[1]));
        EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(pair[1], pair[0]));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CopyCore, CopyNamesIgnoreLetterCase)
{
    core.copyCore("NOW", "StArT");
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("Now", "START"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CopyCore, InvalidNamesCopyNothing)
{
    core.copyCore("now", "now");
    core.copyCore("now", "later");
    // Joined together, these two names read "snapnow", just as the valid pair "snap" and "now"
    // would, so each name has to be checked by itself.
    core.copyCore("sn", "apnow");
    EXPECT_EQ(dialogs.messages, QStringList(3, "copyCore was provided with invalid parameters"));
    // All three still differ, so none of the refused calls copied anything.
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("now", "start"));
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("now", "snap"));
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("start", "snap"));
}

TEST_F(CopyCore, AComparisonOfACopyWithItselfIsRefused)
{
    dialogs.messages.clear();
    // A refusal returns false just as a difference does; only the message tells them apart.
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("start", "start"));
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("now", "then"));
    EXPECT_EQ(dialogs.messages, QStringList(2, "rfCoreOneEqualsCoreTwo was passed invalid parameters"));
}

TEST_F(CopyCore, ASnapshotRoundTripRestoresEveryPartOfNow)
{
    core.copyCore("now", "start");
    core.copyCore("now", "snap");
    // The last index, not the number of rows, so the count checked below is one more.
    const int rockerRows = rocker().uBound();

    core.nowInts(fixtureWrite()).set2(31, 155);
    core.nowTexts(fixtureWrite()).set2(1, "another note");
    core.nowDeck(fixtureWrite()).set(0, 60, 400);
    rocker().set(0, 510, -7);
    rocker().append(900, 3);
    // Counts that do not match their tables, to show that the counts are restored along with the
    // points.
    setRockerCount(99);
    setSeamWidthCount(42);
    // Mind the sense of the result: it is false while "now" has been changed and true once the
    // snapshot is back.
    EXPECT_FALSE(core.rfDesignChange());

    core.copyIntoNow(fixtureWrite(), "snap");
    EXPECT_TRUE(core.rfDesignChange());
    EXPECT_EQ(core.coreNow_Int.get2(31), 140);
    EXPECT_EQ(core.coreNow_Str.get2(1), "note 3");
    EXPECT_EQ(core.coreNowDeck.get1(0), 50);
    // The row appended above is gone again, and row 0 is back from 510 to 500.
    EXPECT_EQ(rocker().uBound(), rockerRows);
    EXPECT_EQ(rocker().get1(0), 500);
    EXPECT_EQ(rockerCount(), rockerRows + 1);
    EXPECT_EQ(seamWidthCount(), seamWidth().uBound() + 1);
    // The names stay where they were.
    EXPECT_EQ(core.coreNow_Int.get1(31), "RockMaxDrft");
    EXPECT_EQ(core.coreNow_Str.get1(1), "DesignNote");
}

TEST_F(CopyCore, CopyingIntoNowTakesTheSizeOfTheSource)
{
    // Three values for rows 0 to 2. "now" shrinks to that size, and its rows keep their names,
    // since the source holds only values.
    core.coreStart_Int = {1, 4000, 100};
    core.copyIntoNow(fixtureWrite(), "start");
    ASSERT_EQ(core.coreNow_Int.uBound(), 2);
    EXPECT_EQ(core.coreNow_Int.get1(1), "Length");
    EXPECT_EQ(core.coreNow_Int.get2(1), 4000);

    core.coreStart_Int.clear();
    core.copyIntoNow(fixtureWrite(), "start");
    // An upper bound of -1 means an empty table.
    EXPECT_EQ(core.coreNow_Int.uBound(), -1);
    // Rows given back later have lost their names.
    core.nowInts(fixtureWrite()).myRedim(60);
    EXPECT_TRUE(core.coreNow_Int.get1(1).isEmpty());
}

TEST_F(CopyCore, ALetterCaseEditOfNameOrNoteIsAChange)
{
    core.copyCore("now", "start");
    // Differs from the stored name in letter case alone. The names of the copies ignore case, but
    // the texts inside them do not.
    core.nowTexts(fixtureWrite()).set2(0, "razivevoza");
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("now", "start"));
    core.nowTexts(fixtureWrite()).set2(0, "RazivEvoza");
    core.nowTexts(fixtureWrite()).set2(1, "NOTE 3");
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("now", "start"));
    core.nowTexts(fixtureWrite()).set2(1, "note 3");
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("now", "start"));
}

TEST_F(CopyCore, TweakListsAndDeckListsCompareRowByRow)
{
    // Emptied before the copy, so "start" has no points either and two empty lists must compare as
    // equal.
    rocker().myRedim(-1);
    seamWidth().myRedim(-1);
    core.copyCore("now", "start");
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("now", "start"));

    // Only the table grows here; the separate point count stays as it is, and the comparison must
    // still see the row.
    rocker().append(1000, 5);
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("now", "start"));
    rocker().myRedim(-1);

    // The common rows agree, but one list is longer.
    core.nowDeck(fixtureWrite()).Append(4990, 200);
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("now", "start"));
    // Taking the added row off again restores equality, so the length was the only difference.
    core.nowDeck(fixtureWrite()).Remove(core.nowDeck(fixtureWrite()).UBound());
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("now", "start"));

    core.nowInts(fixtureWrite()).set2(60, 1);
    EXPECT_FALSE(core.rfDesignChange());
}

TEST(CopyCoreWithoutDesignObject, CopiesAndComparesAllButTheTweakPoints)
{
    ScriptedDialogService dialogs;
    WriteReadCore core;
    dialogs.messages.clear();  // the missing memory file
    // Fills "start" along with "now", which is why copying "start" back further down brings the
    // length 5000 and the default name.
    core.defaultCore(fixtureWrite());
    core.nowInts(fixtureWrite()).set2(1, 4200);
    core.nowTexts(fixtureWrite()).set2(0, "Other");
    EXPECT_FALSE(core.rfCoreOneEqualsCoreTwo("now", "start"));
    core.copyCore("now", "snap");
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("snap", "now"));
    core.copyIntoNow(fixtureWrite(), "start");
    EXPECT_EQ(core.coreNow_Int.get2(1), 5000);
    EXPECT_EQ(core.coreNow_Str.get2(0), "RazivEvoza");
    // Until here "snap" holds length 4200 and "start" 5000, so their equality afterwards is the
    // work of this call.
    core.UpdateSnapAndStartAfterSave();
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("start", "snap"));
    EXPECT_GT(core.secondKayakSnap, 0.0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Restoring a copy whose tweak curves have as many points as the curves in
// use must not evaluate the restored points with the old controls.
TEST(CopyCoreTweakCurves, RestoredPointsGetTheirOwnControls)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    kayak.defaultKayak(fixtureWrite());
    TwkRckBez& rocker = *kayak.SV->rockerTwk;
    TwkSmWthBez& seamWidth = *kayak.BV->smWthTwk;
    rocker.initialValuesProposed(fixtureWrite());
    seamWidth.initialValuesProposed(fixtureWrite());
    kayak.kayakCore->copyCore("now", "snap");

    // A station midway between points 1 and 2, where the height comes from the curve's controls
    // and not from a single table row.
    const int rockerMid = (rocker.rockPoints().get1(1) + rocker.rockPoints().get1(2)) / 2;
    const int seamMid = (seamWidth.seamWidthPoints().get1(1) + seamWidth.seamWidthPoints().get1(2)) / 2;
    // Evaluated before the edit, to have the values the restored curves must give again.
    const double rockerBefore = rocker.rY_AtPointX(rockerMid);
    const double seamBefore = seamWidth.rY_AtPointX(seamMid);

    // Other heights and widths at the same stations, controls recomputed.
    for (int i = 1; i < rocker.rockPointCount() - 1; ++i)
        rocker.rockPoints(fixtureWrite()).set2(i, rocker.rockPoints(fixtureWrite()).get2(i) + 40);
    // The loops leave out the first and last points and change neither stations nor point counts,
    // so a matching count says nothing about whether the controls fit the points.
    for (int i = 1; i < seamWidth.seamWidthPointCount() - 1; ++i)
        seamWidth.seamWidthPoints(fixtureWrite()).set2(i, seamWidth.seamWidthPoints(fixtureWrite()).get2(i) - 30);
    // Makes the next evaluation work out controls for the edited points. The two ASSERTs do that
    // evaluation, so the curves hold the edited controls when the snapshot is restored.
    rocker.setNeedToRecalcCP(true);
    seamWidth.setNeedToRecalcCP(true);
    ASSERT_NE(rocker.rY_AtPointX(rockerMid), rockerBefore);
    ASSERT_NE(seamWidth.rY_AtPointX(seamMid), seamBefore);

    // The test sets no recalculation flag after this call; the copy itself has to see to it that
    // the old controls are not used again.
    kayak.kayakCore->copyIntoNow(fixtureWrite(), "snap");
    EXPECT_NEAR(rocker.rY_AtPointX(rockerMid), rockerBefore, 1e-9);
    EXPECT_NEAR(seamWidth.rY_AtPointX(seamMid), seamBefore, 1e-9);
}
