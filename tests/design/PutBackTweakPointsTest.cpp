// A copy of the design put back whose tweak points differ from the design's
// makes the sections stale, as a change of the tweak's switch does: the
// hull is worked out again from the points put back. A copy whose tweaks
// are the design's leaves the sections as they stand.

#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "geometry/TwkRckBez.h"
#include "geometry/TwkSmWthBez.h"
#include "geometry/UpToDateManager.h"
#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace {

using W = WriteReadCore;

enum class Tweak { Rocker, SeamWidth };

void givePoints(Kayak& kayak, Tweak tweak)
{
    WriteReadCore& core = *kayak.kayakCore;
    if (tweak == Tweak::Rocker) {
        TwkRckBez& rocker = *core.rockerCurve();
        for (const auto& [x, y] : {std::pair{0, 330}, {200, 0}, {2700, -140}, {4950, 0}, {5000, 180}})
            rocker.rockPoints(fixtureWrite()).append(x, y);
        rocker.setRockPointCount(fixtureWrite(), 5);
    } else {
        TwkSmWthBez& seam = *core.seamWidthCurve();
        for (const auto& [x, y] : {std::pair{0, 0}, {3200, 290}, {5000, 0}})
            seam.seamWidthPoints(fixtureWrite()).append(x, y);
        seam.setSeamWidthPointCount(fixtureWrite(), 3);
    }
}

TEST(PutBackTweakPoints, MakeTheSectionsStaleOnlyWhenThePointsDiffer)
{
    ScriptedDialogService dialogs;
    for (const Tweak tweak : {Tweak::Rocker, Tweak::SeamWidth}) {
        for (const bool differ : {true, false}) {
            SCOPED_TRACE(std::string(tweak == Tweak::Rocker ? "rocker" : "seam width")
                         + (differ ? ", points differ" : ", points the same"));
            Kayak kayak(Kayak::Memory::None);
            DesignSet::apply(kayak, DesignVariant{QStringLiteral("tutor"), {}, {}});
            WriteReadCore& core = *kayak.kayakCore;
            const W::CopyParts kept = core.keepNow();
            ASSERT_TRUE(kept.hasTweaks);
            if (differ)
                givePoints(kayak, tweak);
            kayak.UM->UpdateEverything();
            ASSERT_TRUE(kayak.UM->allXS_Up2D);
            core.putBackNow(fixtureWrite(), kept);
            EXPECT_TRUE(core.nowEquals(kept));
            EXPECT_EQ(kayak.UM->allXS_Up2D, !differ);
        }
    }
    EXPECT_TRUE(dialogs.failures().isEmpty()) << dialogs.failures().join('|').toStdString();
}

}  // namespace
