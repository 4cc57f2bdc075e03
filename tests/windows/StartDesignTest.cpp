#include "windows/StartDesign.h"
#include "support/DesignWriteFixture.h"

#include "analysis/Particulars.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct StartDesignTest : ::testing::Test {
    ScriptedDialogService dialogs;
    Kayak kayak;
    WriteReadCore& core = *kayak.kayakCore;
    UpToDateManager& um = *kayak.UM;

    StartDesignTest() { dialogs.messages.clear(); }

    // A previous design whose derived results are marked current but are
    // not the new design's: they must all be computed again.
    void leaveStaleResultsMarkedCurrent()
    {
        kayak.SV->rLateralPlaneArea = -1.0;
        kayak.BV->rWaterPlaneArea = -1.0;
        um.CLA_Up2D = true;
        um.halfAngEntryUp2D = true;
        um.halfAngExitUp2D = true;
        um.highestDeckUp2D = true;
    }

    void expectEverythingCurrent()
    {
        EXPECT_TRUE(um.dimXG_Up2D);
        EXPECT_TRUE(um.allXS_Up2D);
        EXPECT_TRUE(um.highestDeckUp2D);
        EXPECT_GT(kayak.SV->rLateralPlaneArea, 0.0) << "the lateral plane of the new design";
        EXPECT_GT(kayak.BV->rWaterPlaneArea, 0.0) << "the waterplane of the new design";
        EXPECT_EQ(kayak.XG->iLenCM, (core.coreNow_Int.get2(WriteReadCore::iLength) + 5) / 10);
    }
};

}  // namespace

// The new design of the start window's opening values: the worked values of
// the generator for 5000 mm, average width and 110 kg.
TEST_F(StartDesignTest, CreateBuildsTheWorkedDesignAndComputesEveryDerivedResult)
{
    kayak.defaultKayak(fixtureWrite());
    core.setProDeckSoftness(fixtureWrite(), 2);
    core.designCameFromHalvorenDesigns = true;
    leaveStaleResultsMarkedCurrent();

    StartDesign::createNew(kayak, QStringLiteral("Sea Wolf"), QStringLiteral("a note"), 5000, StartDesign::Average,
                           110000);

    const Str1Int1Array& s = core.coreNow_Int;
    EXPECT_EQ(core.coreNow_Str.get2(0), QStringLiteral("Sea Wolf"));
    EXPECT_EQ(core.coreNow_Str.get2(1), QStringLiteral("a note"));
    EXPECT_EQ(s.get2(WriteReadCore::iEnter), 250);
    EXPECT_EQ(s.get2(WriteReadCore::iLeave), 4920);
    EXPECT_EQ(s.get2(11), 590);   // SeamMaxWth
    EXPECT_EQ(s.get2(31), 110);   // RockMaxDrft
    EXPECT_EQ(core.proDeckSoft, 0);
    EXPECT_EQ(core.proDeckOriginal.UBound(), -1);
    EXPECT_FALSE(core.designCameFromHalvorenDesigns);
    // The displacement of the new area curve is the one asked for, within
    // the rounding of the largest area to whole mm².
    EXPECT_NEAR(kayak.CA->rDisplacement, 110000.0, 5.0);
    expectEverythingCurrent();
}

TEST_F(StartDesignTest, TheTutorNameInAnyCaseGivesANewDesignItsOwnName)
{
    for (const char* typed : {"RazivEvoza", "razivevoza", "RAZIVEVOZA"})
        EXPECT_EQ(StartDesign::nameForNewDesign(QLatin1String(typed)), QStringLiteral("TudorKayak"));
    EXPECT_EQ(StartDesign::nameForNewDesign(QStringLiteral("Raziv")), QStringLiteral("Raziv"));
}

TEST_F(StartDesignTest, TheTutorLoadsWithEveryDerivedResultAndNoUnsavedChange)
{
    core.beginCore(fixtureWrite(), QStringLiteral("Tern"), QString(), 4200, StartDesign::Narrow, 90000);
    leaveStaleResultsMarkedCurrent();

    StartDesign::loadTutor(kayak);

    EXPECT_EQ(core.coreNow_Str.get2(0), QStringLiteral("RazivEvoza"));
    EXPECT_EQ(core.coreNow_Int.get2(WriteReadCore::iLength), 5000);
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    expectEverythingCurrent();
}

// The side-angle switch is the design's: on exactly when its additional
// angle is above 0, whichever design was open before.
TEST_F(StartDesignTest, TheSideAngleSwitchComesWithTheDesign)
{
    kayak.XG->iSideConstraint = 1;
    StartDesign::loadTutor(kayak);
    EXPECT_EQ(kayak.XG->iSideConstraint, 0);

    kayak.XG->iSideConstraint = 1;
    StartDesign::createNew(kayak, QStringLiteral("Sea Wolf"), QString(), 5000, StartDesign::Average, 110000);
    EXPECT_EQ(kayak.XG->iSideConstraint, core.coreNow_Int.get2(WriteReadCore::iAddAngSide) > 0 ? 1 : 0);

    core.nowInts(fixtureWrite()).set2(WriteReadCore::iAddAngSide, 3);
    kayak.XG->iSideConstraint = 0;
    kayak.SideConstraintFromStore();
    EXPECT_EQ(kayak.XG->iSideConstraint, 1);
}

namespace {

// Create at the ends of what the start window offers, the lengths from the
// least a design keeps up, every width class: each design it makes keeps
// its wetted surface within 1.5 times its waterline length times its
// waterline beam and twice its draft (the bound an edit is held to, so no
// first edit is refused for it), and each it refuses it names.
TEST_F(StartDesignTest, CreateMakesNoDesignBeyondTheWettedSurfaceBound)
{
    using W = WriteReadCore;
    for (const int length : {400, 401, 1000, 5000, 9999}) {
        for (const int width : {StartDesign::Narrow, StartDesign::Average, StartDesign::Wide}) {
            for (const int displacement :
                 {StartDesign::leastDisplacement, 6000, 100000, 1000000, StartDesign::greatestDisplacement}) {
                SCOPED_TRACE(testing::Message() << length << " mm, width " << width << ", " << displacement << " cm³");
                kayak.defaultKayak(fixtureWrite());
                dialogs.messages.clear();
                const QString refusal = StartDesign::createNew(kayak, QStringLiteral("Auk"), QString(), length,
                                                               width, displacement);
                if (!refusal.isEmpty()) {
                    // Named, with the displacements such a hull carries.
                    EXPECT_TRUE(refusal.contains(QStringLiteral(" cm long carries "))) << refusal.toStdString();
                    continue;
                }
                const Str1Int1Array& s = core.coreNow_Int;
                const double bound = 1.5 * (s.get2(W::iLeave) - s.get2(W::iEnter)) * 0.1
                    * (s.get2(W::iWtrLnMaxWth) + 2.0 * s.get2(W::iRockMaxDrft)) * 0.1;
                const double surface = Particulars::compute(kayak).wettedSurface;
                EXPECT_TRUE(std::isfinite(surface));
                EXPECT_LE(surface, bound);
                EXPECT_TRUE(dialogs.messages.filter(QStringLiteral("wetted surface")).isEmpty())
                    << dialogs.messages.join('|').toStdString();
            }
        }
    }
}

// A hull shorter than the least length a design keeps, 400 mm, is not
// made: the refusal names its length in centimetres, to the millimetre.
TEST_F(StartDesignTest, CreateRefusesAHullShorterThanTheLeastLengthNamingItsLength)
{
    const struct {
        int length;
        const char* named;
    } cases[] = {{399, "39.9"}, {390, "39"}, {255, "25.5"}, {5, "0.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(StartDesign::createNew(kayak, QStringLiteral("Auk"), QString(), c.length, StartDesign::Average,
                                         6000),
                  QStringLiteral("The new design cannot be made: a hull %1 cm long is shorter than the least length a "
                                 "design keeps, 40 cm.")
                      .arg(QLatin1String(c.named)));
    }
}

}  // namespace
