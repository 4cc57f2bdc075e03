#include "app/App.h"
#include "support/DesignWriteFixture.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

// Readying a loaded design repairs its deck points (the tutor's first point
// sits at 50 mm, outside the bow zone, so a bow point is added). The repaired
// points are the design as loaded: it must not count as changed.
TEST(ReadyLoadedDesign, RepairedDeckPointsDoNotCountAsAChange)
{
    ScriptedDialogService dialogs;
    App app;
    WriteReadCore& core = *app.Vorn->kayakCore;
    core.defaultCore(fixtureWrite());
    core.copyCore(QStringLiteral("now"), QStringLiteral("snap"));
    const int pointsBefore = core.coreNowDeck.UBound() + 1;

    ASSERT_TRUE(core.GetNewKayakReady(fixtureWrite()));

    EXPECT_EQ(core.coreNowDeck.UBound() + 1, pointsBefore + 1);
    EXPECT_EQ(core.coreNowDeck.get1(0), 5);
    EXPECT_EQ(core.coreNow_Int.get2(WriteReadCore::iTotDeckPoint), pointsBefore + 1);
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("start")));
    EXPECT_TRUE(core.rfCoreOneEqualsCoreTwo(QStringLiteral("now"), QStringLiteral("snap")));
}
