#include "RockerTweakFixture.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"

namespace {

// The tutor design with the rocker tweak in force, its nine points saved in
// the start and snap copies; then a bow point is added to the curve.
class TweakCopy : public RockerTweakFixture {
protected:
    TweakCopy()
    {
        store(iInUse, 1);
        nineTutorPoints();
        core().copyCore("now", "start");
        core().copyCore("now", "snap");
        EXPECT_EQ(twk().addRockerPoint(fixtureWrite(), 100, 250), 2);
        dialogs.messages.clear();
    }

    WriteReadCore& core() { return *kayak.kayakCore; }

    // The flags every tweak change must clear.
    void markSectionsCurrent()
    {
        kayak.UM->allXS_Up2D = true;
        kayak.UM->specificXS_Up2D = true;
    }
    void expectSectionsStale()
    {
        EXPECT_FALSE(kayak.UM->allXS_Up2D);
        EXPECT_FALSE(kayak.UM->specificXS_Up2D);
    }
};

}  // namespace

TEST_F(TweakCopy, ARestoredCopyBringsItsFixedIndicesAndControlPoints)
{
    for (const char* source : {"start", "snap"}) {
        SCOPED_TRACE(source);
        core().copyIntoNow(fixtureWrite(), source);
        EXPECT_EQ(twk().rockPointCount(), 9);
        EXPECT_EQ(twk().fixEntryIndex, 2);
        EXPECT_EQ(twk().fixLowIndex, 4);
        EXPECT_EQ(twk().fixLeaveIndex, 6);
        EXPECT_EQ(twk().CP_LXY_RXY.uBound(), 8);
        // The nine-point curve's draft; stale indices and controls gave 122.07.
        // The height is found by halving to 0.01 mm of the station.
        EXPECT_NEAR(sv().rDraftAtPoint(1500), 116.13, 0.01);
        EXPECT_TRUE(dialogs.messages.isEmpty()) << qPrintable(dialogs.messages.join("\n"));
        EXPECT_EQ(twk().addRockerPoint(fixtureWrite(), 100, 250), 2);
    }
}

TEST_F(TweakCopy, RestoringADifferentTweakMarksTheSectionsStale)
{
    markSectionsCurrent();
    core().copyIntoNow(fixtureWrite(), "start");
    expectSectionsStale();

    // A copy whose seam-width tweak is out of force, over one where it is in.
    store(58, 1);
    markSectionsCurrent();
    core().copyIntoNow(fixtureWrite(), "snap");
    EXPECT_EQ(stored(58), 0);
    expectSectionsStale();
}

TEST_F(TweakCopy, RestoringTheSameTweakLeavesTheSectionsCurrent)
{
    core().copyIntoNow(fixtureWrite(), "start");
    markSectionsCurrent();
    core().copyIntoNow(fixtureWrite(), "snap");
    EXPECT_TRUE(kayak.UM->allXS_Up2D);
}
