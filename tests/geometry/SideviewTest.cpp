/*
 * Checks the figures the profile object works out from the stored design: the draft along the
 * keel, the seam height and the lateral plane. The draft depends on two start steps, one for the
 * bow and one for the stern, which are searched for when a draft first needs them and then kept;
 * -1 means not yet searched. Tests change stored rows and compare the next result with known
 * figures or with a new object on the same design, so a step kept too long would show. A tweak
 * curve can take the place of the computed keel, both for the draft and for the lateral plane.
 */
#include "geometry/Sideview.h"

#include "TutorDesign.h"
#include "geometry/UpToDateManager.h"

#include <memory>

namespace {

class Profile : public TutorDesign {
protected:
    Sideview& sv() { return *kayak.SV; }
};

// A tweak curve that lies at a fixed depth below the waterline.
class LevelTweak : public TwkRckBez {
public:
    // Heights on the curve are negative below the waterline while a draft is positive there, so
    // this reads as a draft of 55.5 at any station.
    double rY_AtPointX(int) override { return -55.5; }
};

}  // namespace

TEST_F(Profile, ANewProfileObjectStartsEmpty)
{
    // A separate object is built on the same design, so the values are those of construction
    // alone.
    const Sideview fresh(kayak);
    EXPECT_EQ(fresh.iPercentHtEnd, 50);
    EXPECT_EQ(fresh.iStopDistance, 10);
    EXPECT_EQ(fresh.iStartBowMultiplyDelta, -1);
    EXPECT_EQ(fresh.iStartSternMultiplyDelta, -1);
    EXPECT_EQ(fresh.iHighestDeck, 0);
    EXPECT_EQ(fresh.iCenterLateralArea, 0);
    EXPECT_EQ(fresh.rLateralPlaneArea, 0.0);
    EXPECT_EQ(fresh.deckBL->BezXY.UBound(), -1);
    EXPECT_EQ(fresh.rockerTwk->rockPoints().uBound(), -1);
    EXPECT_TRUE(sv()._Untitled_Action());
}

TEST_F(Profile, TheTutorRockerDraws)
{
    const struct {
        int station;
        double draft;
    } cases[] = {{210, 1.56},    {1000, 92.45},  {2000, 136.04}, {3000, 139.81}, {4000, 127.54},
                 {4940, 16.95},  {2690, 140.00}, {2699, 140.00}, {2701, 140.00}};
    for (const auto& c : cases)
        EXPECT_NEAR(sv().rDraftAtPoint(c.station), c.draft, 0.005) << c.station;
    // Asking for a draft has run the search as a side effect; nothing here calls it directly.
    EXPECT_EQ(sv().iStartBowMultiplyDelta, 7);
    EXPECT_EQ(sv().iStartSternMultiplyDelta, 10);

    // Above water, on the end curves.
    EXPECT_NEAR(sv().rDraftAtPoint(100), -90.8, 0.05);
    EXPECT_NEAR(sv().rDraftAtPoint(4990), -117.0, 0.05);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Profile, TheAnchorsAreExact)
{
    // Stations where the keel passes through stored values: the bow 330 above water, the waterline
    // at 200 and 4950, the deepest point, and the stern 180 above water. Heights above water come
    // out as negative drafts.
    const int anchors[][2] = {{0, -330}, {200, 0}, {2700, 140}, {4950, 0}, {5000, -180}};
    for (const auto& a : anchors)
        EXPECT_EQ(sv().rDraftAtPointOrig(a[0]), a[1]) << a[0];
    // An anchor needs no start steps.
    EXPECT_EQ(sv().iStartBowMultiplyDelta, -1);
}

TEST_F(Profile, TheTangentEndsJoinTheArcsAtTheStartSteps)
{
    // Between the waterline and the tangent end the keel is a straight line, so the draft follows
    // by proportion. Station 205 lies 5 into a run of 10.79, which gives about 0.78; station 4940
    // lies 10 into a run of 19.82, which gives 16.95.
    sv().DetermineStartEndAngleRocker();
    // The bow tangent end reaches (210.79, 1.69), the stern one (4930.18, 33.60).
    EXPECT_NEAR(sv().rDraftAtPointOrig(205), 1.69 * 5 / 10.79, 0.01);
    EXPECT_NEAR(sv().rDraftAtPointOrig(4940), 33.60 * 10 / 19.82, 0.02);
}

TEST_F(Profile, AShallowOverhangPushesTheStartStepToTheEnd)
{
    // Row 2 is the station where the keel enters the water at the bow, which is why station 2000
    // lies 1700 along the tangent in the check below.
    store(2, 300);
    store(22, 30);
    sv().DetermineStartEndAngleRocker();
    EXPECT_EQ(sv().iStartBowMultiplyDelta, 98);
    // The bow tangent end now runs most of the way to the low point.
    EXPECT_NEAR(sv().rDraftAtPointOrig(2000), 139.9 * 1700 / 2197.4, 0.1);

    // A small change of this row moves the step from 98 to 97, so the search still answers to its
    // input near the end of its range.
    store(22, 40);
    sv().DetermineStartEndAngleRocker();
    EXPECT_EQ(sv().iStartBowMultiplyDelta, 97);
}

TEST_F(Profile, TheStartStepsFollowEveryInputOfTheirSearch)
{
    sv().DetermineStartEndAngleRocker();
    // The search must have run on the unedited design first, or the 98 below would not prove a
    // second one.
    ASSERT_EQ(sv().iStartBowMultiplyDelta, 7);

    // No reset in between: the edit alone makes the next draft search again,
    // so the result is that of the same design freshly loaded.
    store(2, 300);
    store(22, 30);
    const double afterEdit = sv().rDraftAtPoint(1500);
    EXPECT_EQ(sv().iStartBowMultiplyDelta, 98);

    Sideview reloaded(kayak);
    EXPECT_DOUBLE_EQ(reloaded.rDraftAtPoint(1500), afterEdit);

    const struct {
        int index;
        int value;
    } edits[] = {{30, 2500}, {31, 200}, {32, 80}, {33, 100}, {34, 100}, {35, 90}, {25, 400}, {1, 5200}, {3, 4900}};
    // The edits pile up: each stays in the store while the next is made, so later comparisons run
    // on a design changed in several rows.
    for (const auto& e : edits) {
        store(e.index, e.value);
        const double edited = sv().rDraftAtPoint(4000);
        Sideview fresh(kayak);
        EXPECT_DOUBLE_EQ(fresh.rDraftAtPoint(4000), edited) << e.index;
        // Both steps are compared because the draft at 4000, aft of the deepest point, need not
        // reveal a wrong bow step.
        EXPECT_EQ(fresh.iStartBowMultiplyDelta, sv().iStartBowMultiplyDelta) << e.index;
        EXPECT_EQ(fresh.iStartSternMultiplyDelta, sv().iStartSternMultiplyDelta) << e.index;
    }
}

TEST_F(Profile, AResetSearchesAgain)
{
    sv().rDraftAtPoint(1000);
    // No stored value has changed, yet the update must forget the steps, and the next draft must
    // find the same ones again.
    kayak.redundantUpdate();
    EXPECT_EQ(sv().iStartBowMultiplyDelta, -1);
    sv().rDraftAtPoint(1000);
    EXPECT_EQ(sv().iStartBowMultiplyDelta, 7);
    EXPECT_EQ(sv().iStartSternMultiplyDelta, 10);
}

TEST_F(Profile, TheRockerTweakReplacesTheDraftOnlyWhileInUse)
{
    sv().rockerTwk = std::make_unique<LevelTweak>();
    store(56, 1);
    EXPECT_EQ(sv().rDraftAtPoint(1000), 55.5);
    // The tweak also overrides the anchors: without it, the draft at the bow would be -330.
    EXPECT_EQ(sv().rDraftAtPoint(0), 55.5);
    // Only the value 1 switches the tweak on; other values, not just zero, leave the computed
    // draft in place.
    for (int inUse : {0, 2, -1}) {
        store(56, inUse);
        EXPECT_NEAR(sv().rDraftAtPoint(1000), 92.45, 0.005) << inUse;
    }
}

TEST_F(Profile, AFailedStoreReadGivesNoDraft)
{
    shortenStoreBelow(31);
    // The failed tweak check does not end the call. The computed draft is tried next, fails as
    // well, and each failure is reported in that order.
    EXPECT_EQ(sv().rDraftAtPoint(1000), 0.0);
    EXPECT_EQ(dialogs.messages, QStringList({"Exception - CLASS: Sideview * METHOD: isTweakActive",
                                             "Exception - CLASS: Sideview * METHOD: rDraftAtPointOrig"}));
}

TEST_F(Profile, StationsBeyondTheHullAreRefusedByTheEndCurves)
{
    sv().DetermineStartEndAngleRocker();
    // Zero is also the true draft at the waterline, so only the message tells a refused station
    // from a real one.
    EXPECT_EQ(sv().rDraftAtPointOrig(-5), 0.0);
    EXPECT_EQ(sv().rDraftAtPointOrig(5005), 0.0);
    EXPECT_EQ(dialogs.messages.size(), 2);
    for (const QString& m : dialogs.messages)
        EXPECT_EQ(m, "rBezierY_FromKnownX  -- passed an invalid X parameter. Has to be between E1x and E2x");
}

TEST_F(Profile, TheTutorSeamHeights)
{
    const struct {
        int station;
        double height;
    } cases[] = {{1, 329.66},    {500, 271.19},  {1000, 230.39}, {1500, 198.17},
                 {2899, 150.00}, {4000, 151.74}, {4990, 179.38}};
    for (const auto& c : cases)
        EXPECT_NEAR(sv().rSeamHeightAtPoint(c.station), c.height, 0.005) << c.station;
    EXPECT_EQ(sv().rSeamHeightAtPoint(0), 330.0);
    EXPECT_EQ(sv().rSeamHeightAtPoint(2900), 150.0);
    EXPECT_EQ(sv().rSeamHeightAtPoint(5000), 180.0);
    // Unlike the draft, the seam height beyond the hull is held at the height of the nearer end,
    // without an error.
    EXPECT_EQ(sv().rSeamHeightAtPoint(-100), 330.0);
    EXPECT_EQ(sv().rSeamHeightAtPoint(5100), 180.0);
    // Just aft of its low point the seam must run on level, without a jump or dip where the curve
    // begins.
    for (int station = 2901; station <= 2919; ++station)
        EXPECT_NEAR(sv().rSeamHeightAtPoint(station), 150.0, 0.005) << station;
}

TEST_F(Profile, TheSeamsLowPointMayLieOnTheBow)
{
    // With the low point at station 0 the bow part of the seam has no length. The bow height still
    // wins at 0, and from there on the seam runs between the low 150 and the stern's 180.
    store(23, 0);
    EXPECT_EQ(sv().rSeamHeightAtPoint(0), 330.0);
    const double h = sv().rSeamHeightAtPoint(1000);
    EXPECT_GE(h, 150.0);
    EXPECT_LE(h, 180.0);
}

TEST_F(Profile, TheTutorLateralPlane)
{
    // Lowered first, so that the check at the end shows the calculation raising it.
    kayak.UM->CLA_Up2D = false;
    sv().CalcLateralPlane();
    EXPECT_NEAR(sv().rLateralPlaneArea, 529361, 1);
    EXPECT_EQ(sv().iCenterLateralArea, 2735);
    EXPECT_TRUE(kayak.UM->CLA_Up2D);
}

TEST_F(Profile, ALateralPlaneWithoutDraftDividesByNothing)
{
    store(31, 0);
    sv().CalcLateralPlane();
    EXPECT_EQ(sv().rLateralPlaneArea, 0.0);
    // With no area there is no centre to weigh out, and the result is the middle of the waterline,
    // (200 + 4950) / 2.
    EXPECT_EQ(sv().iCenterLateralArea, 2575);
}

TEST_F(Profile, TheLateralPlaneIntegratesTheTweakedKeelWhileInUse)
{
    sv().rockerTwk = std::make_unique<LevelTweak>();
    store(56, 1);
    // Moving the waterline ends to 205 and 4945 leaves end pieces 5 long, up to 210 and from 4940.
    // Each adds a triangle of 55.5 * 5 / 2 = 138.75 to the level part, 262792.5 in all.
    store(2, 205);
    store(3, 4945);
    sv().CalcLateralPlane();
    // A level keel 55.5 mm deep from 205 to 4945, the end triangles halved.
    EXPECT_NEAR(sv().rLateralPlaneArea, 55.5 * (4940 - 210) + 55.5 * 5 / 2 * 2, 1e-6);
    EXPECT_EQ(sv().iCenterLateralArea, 2575);
}
