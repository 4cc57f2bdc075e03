#include "design/Kayak.h"
#include "support/DesignWriteFixture.h"
#include "design/WriteReadCore.h"
#include "geometry/Birdview.h"
#include "geometry/CurveArea.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"

#include "support/ChildProcess.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <exception>
#include <limits>
#include <string>

namespace {

struct NewDesignCase {
    int length;
    int widthClass;
    int enter;
    int leave;
    int locMaxArea;
    int locMaxSeamWidth;
    int seamWidth;
    int locMaxWaterWidth;
    int waterWidth;
    int locLowSeam;
    int rockerDepth;
};

// Stations, widths and rocker depth of new designs of 110 kg.
const NewDesignCase cases[] = {
    {5000, 2, 250, 4920, 2870, 3010, 590, 3050, 560, 2820, 110},
    {5000, 1, 250, 4920, 2870, 3010, 530, 3050, 500, 2820, 130},
    {5000, 3, 250, 4920, 2870, 3010, 640, 3050, 610, 2820, 100},
    {4800, 2, 240, 4720, 2750, 2880, 594, 2930, 564, 2700, 120},
    {5200, 2, 260, 5110, 2980, 3120, 586, 3170, 556, 2930, 110},
};

}  // namespace

TEST(NewDesign, StationsWidthsAndRockerFollowLengthClassAndDisplacement)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    WriteReadCore& core = *kayak.kayakCore;
    for (const NewDesignCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("length %1, class %2").arg(c.length).arg(c.widthClass).toStdString());
        core.beginCore(fixtureWrite(), "Ivo", "first try", c.length, c.widthClass, 110000);
        const Str1Int1Array& s = core.coreNow_Int;
        EXPECT_EQ(s.get2(0), 1);
        EXPECT_EQ(s.get2(1), c.length);
        EXPECT_EQ(s.get2(2), c.enter);
        EXPECT_EQ(s.get2(3), c.leave);
        EXPECT_EQ(s.get2(4), c.locMaxArea);
        EXPECT_EQ(s.get2(10), c.locMaxSeamWidth);
        EXPECT_EQ(s.get2(11), c.seamWidth);
        EXPECT_EQ(s.get2(16), c.locMaxWaterWidth);
        EXPECT_EQ(s.get2(17), c.waterWidth);
        EXPECT_EQ(s.get2(23), c.locLowSeam);
        EXPECT_EQ(s.get2(30), c.locMaxWaterWidth);
        EXPECT_EQ(s.get2(31), c.rockerDepth);
        EXPECT_EQ(s.get1(31), "RockMaxDrft");
        EXPECT_EQ(s.get2(46), 87);
        EXPECT_EQ(s.get2(50), 4);
        EXPECT_EQ(core.coreNow_Str.get2(0), "Ivo");
        EXPECT_EQ(core.coreNow_Str.get2(1), "first try");
        ASSERT_EQ(core.coreNowDeck.UBound(), 3);
        EXPECT_EQ(core.coreNowDeck.get1(0), 15);
        EXPECT_EQ(core.coreNowDeck.get1(3), c.length - 15);
        // The new design starts without unsaved changes.
        EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("now", "start"));
        EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("now", "snap"));
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// 110 kg on a 5000 mm hull: the area in proportion lies between 43512 and
// 43513 mm², nearer the first, which holds a few cm³ under 110 kg as the
// design is read. Create takes the least area that holds them.
TEST(NewDesign, TheLargestAreaHoldsTheDisplacement)
{
    EXPECT_EQ(WriteReadCore::rGetMaxAreaFromDisplacement(5000, 250, 4920, 2870, 26, 91, 86, 38, 110000), 43513);

    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    WriteReadCore& core = *kayak.kayakCore;
    core.beginCore(fixtureWrite(), "Ivo", "", 5000, 1, 110000);
    EXPECT_EQ(core.coreNow_Int.get2(5), 43513);
    const auto heldWith = [&](int area) {
        core.nowInts(fixtureWrite()).set2(5, area);
        kayak.CA->DisplacementFromMaxArea();
        return kayak.CA->rDisplacement;
    };
    EXPECT_GE(heldWith(43513), 110000.0);
    EXPECT_LT(heldWith(43512), 110000.0);
    EXPECT_GT(heldWith(43512), 110000.0 - 1);
}

TEST(NewDesign, AWaterlineEndingAtTheLargestIntegerEndsTheSum)
{
    // Three stations to sum; a counter that overflowed past the last one
    // would run on for ever, and the child doing the sum is then killed.
    const int big = std::numeric_limits<int>::max();
    const int ended = ChildProcess::runWithTimeLimit(10, [big] {
        try {
            WriteReadCore::rGetMaxAreaFromDisplacement(big, big - 3, big, big - 2, 26, 91, 86, 38, 110000);
        } catch (const std::exception&) {
            // A refusal ends the sum too.
        }
        return 0;
    });
    EXPECT_EQ(ended, 0);
}

TEST(NewDesign, TheShortestDesignEndsItsWaterlineAtTheStern)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    kayak.kayakCore->beginCore(fixtureWrite(), "Tiny", "", 200, 2, 5000);
    const Str1Int1Array& s = kayak.kayakCore->coreNow_Int;
    EXPECT_EQ(s.get2(2), 10);
    EXPECT_EQ(s.get2(3), 200);
    EXPECT_EQ(s.get2(4), 120);
}

TEST(NewDesign, TheAreaCurveIsZeroAtItsEndsAndTheMaximumAtItsStation)
{
    const auto area = [](int station) {
        return WriteReadCore::rGetAreaAtPoint(station, 5000, 200, 4950, 3200, 51000, 26, 91, 86, 38);
    };
    EXPECT_EQ(area(200), 0.0);
    EXPECT_EQ(area(100), 0.0);
    EXPECT_EQ(area(4950), 0.0);
    EXPECT_EQ(area(3200), 51000.0);
    double previous = 0.0;
    for (int s = 201; s < 3200; s += 7) {
        const double a = area(s);
        EXPECT_GE(a, previous - 1.0) << s;  // rises towards the maximum, within the bisection's tolerance
        EXPECT_LE(a, 51000.0);
        previous = a;
    }
    for (int s = 3201; s < 4950; s += 7)
        EXPECT_GE(area(s), 0.0);
}

TEST(NewDesign, StartsWithoutThePreviousDesignsTweaks)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    WriteReadCore& core = *kayak.kayakCore;
    core.defaultCore(fixtureWrite());
    core.nowInts(fixtureWrite()).set2(51, 3);
    core.nowInts(fixtureWrite()).set2(56, 1);
    core.nowInts(fixtureWrite()).set2(58, 1);
    core.nowInts(fixtureWrite()).set(44, "DaysSince2010", 5000);
    kayak.SV->rockerTwk->rockPoints(fixtureWrite()).append(100, 10);
    kayak.SV->rockerTwk->setRockPointCount(fixtureWrite(), 1);
    kayak.BV->smWthTwk->seamWidthPoints(fixtureWrite()).append(100, 10);
    kayak.BV->smWthTwk->setSeamWidthPointCount(fixtureWrite(), 1);
    kayak.UM->allXS_Up2D = true;
    kayak.UM->dimXG_Up2D = true;

    core.beginCore(fixtureWrite(), "Fresh", "", 5000, 2, 110000);

    for (int i = 51; i <= 60; ++i)
        EXPECT_EQ(core.coreNow_Int.get2(i), 0) << i;
    EXPECT_EQ(core.coreNow_Int.get1(56), "twkRockInUse");
    EXPECT_EQ(core.coreNow_Int.get2(44), 5000);
    EXPECT_EQ(kayak.SV->rockerTwk->rockPoints().uBound(), -1);
    EXPECT_EQ(kayak.SV->rockerTwk->rockPointCount(), 0);
    EXPECT_EQ(kayak.BV->smWthTwk->seamWidthPoints().uBound(), -1);
    EXPECT_EQ(kayak.BV->smWthTwk->seamWidthPointCount(), 0);
    EXPECT_FALSE(kayak.UM->allXS_Up2D);
    EXPECT_FALSE(kayak.UM->dimXG_Up2D);
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo("start", "now"));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

// Every length the start window takes from the least a design keeps, at
// weights from the lightest it offers to the heaviest (every one of them on
// a few lengths): the largest area Create gives holds at least the
// kilograms typed as the design is read, its displacement summed again
// from the stored curve, and less than a kilogram more, so the kilograms
// shown are those typed.
TEST(NewDesign, EveryLengthAndWeightHoldsAtLeastTheKilogramsTyped)
{
    ScriptedDialogService dialogs;
    Kayak kayak;
    dialogs.messages.clear();  // the missing memory file
    WriteReadCore& core = *kayak.kayakCore;
    const auto expectHeld = [&](int kg) {
        kayak.CA->DisplacementFromMaxArea();
        const double held = kayak.CA->rDisplacement;
        EXPECT_GE(held, kg * 1000.0) << kg << " kg";
        EXPECT_LT(held, (kg + 1) * 1000.0) << kg << " kg";
    };
    for (int lengthCM = 40; lengthCM <= 999; ++lengthCM) {
        SCOPED_TRACE(std::to_string(lengthCM) + " cm");
        const int widthClass = 1 + lengthCM % 3;
        const int firstKg = 5 + lengthCM % 11;
        // The design as Create makes it; the weights after it change only
        // its largest area, which is all a weight changes of the curve.
        core.beginCore(fixtureWrite(), "Kilo", "", lengthCM * 10, widthClass, firstKg * 1000);
        expectHeld(firstKg);
        const double volume = WriteReadCore::newDesignSizes(lengthCM * 10, widthClass, 5000).referenceVolume;
        const bool everyWeight = lengthCM == 40 || lengthCM == 173 || lengthCM == 400 || lengthCM == 999;
        for (int kg = firstKg + 1; kg <= 2550; kg += everyWeight ? 1 : 97) {
            core.nowInts(fixtureWrite())
                .set2(WriteReadCore::iCA_MaxArea,
                      WriteReadCore::newDesignSizes(lengthCM * 10, widthClass, kg * 1000, volume).maxArea);
            expectHeld(kg);
        }
    }
}
