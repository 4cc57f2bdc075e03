// A design whose waterline stands outside its seam line enters with the
// waterline narrowed to lie inside it, told: the gate judges the hull it
// keeps, so its figures are those of the same design saved with the
// narrowed waterline, which enters untold.

#include "core/DesignStoreIndex.h"
#include "design/DesignGate.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"
#include "support/DesignSet.h"
#include "geometry/XsecGroup.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using W = WriteReadCore;

W::CopyParts withWaterline(const DesignVariant& variant, int width)
{
    Kayak kayak(Kayak::Memory::None);
    DesignSet::apply(kayak, variant);
    W::CopyParts copy = kayak.kayakCore->keepNow();
    copy.values[DesignStore::iWtrLnMaxWth] = width;
    return copy;
}

class GateNarrowedWaterline : public ::testing::TestWithParam<DesignVariant> {
protected:
    ScriptedDialogService dialogs;
};

TEST_P(GateNarrowedWaterline, JudgesTheHullWithTheWaterlineItKeeps)
{
    const DesignVariant& variant = GetParam();
    int seam = 0;
    {
        Kayak kayak(Kayak::Memory::None);
        DesignSet::apply(kayak, variant);
        seam = kayak.kayakCore->coreNow_Int.get2(DesignStore::iSeamMaxWth);
    }
    for (const int over : {20, 80}) {
        SCOPED_TRACE(over);
        const DesignGate::Verdict wide = DesignGate::judge(withWaterline(variant, seam + over));
        ASSERT_TRUE(wide.refusal.isEmpty()) << wide.refusal.toStdString();
        ASSERT_FALSE(wide.notices.isEmpty());
        ASSERT_LT(wide.waterlineWidth, seam + over);
        const DesignGate::Verdict kept = DesignGate::judge(withWaterline(variant, wide.waterlineWidth));
        ASSERT_TRUE(kept.refusal.isEmpty()) << kept.refusal.toStdString();
        EXPECT_TRUE(kept.notices.isEmpty()) << kept.notices.join('|').toStdString();
        EXPECT_EQ(kept.waterlineWidth, wide.waterlineWidth);
        EXPECT_DOUBLE_EQ(wide.wettedSurface, kept.wettedSurface);
        EXPECT_EQ(wide.largestWettedStrip, kept.largestWettedStrip);
        EXPECT_EQ(wide.deck, kept.deck);
        EXPECT_EQ(wide.hullCapacity, kept.hullCapacity);
        EXPECT_EQ(wide.failures, kept.failures);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, GateNarrowedWaterline,
                         ::testing::Values(DesignVariant{QStringLiteral("tutor"), {}, {}},
                                           DesignSet::named("straight side, arch deck, ends off the grid"),
                                           DesignSet::named("short 4000, Bezier side, Bezier deck")),
                         [](const ::testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });

// A design whose readying tells a note of its sections, its waterline
// inside its seam or narrowed: the gate's figures are those of the design
// opened with every result computed anew.
TEST(GateFigures, AreThoseOfTheDesignOpened)
{
    ScriptedDialogService dialogs;
    std::vector<DesignVariant> variants = DesignSet::designs();
    variants.push_back(DesignVariant{QStringLiteral("stern seam 2 cm"), {{W::iSeamHtStern, 20}},
                                     {{5, 340}, {50, 390}, {1800, 220}, {2350, 260}, {2800, 190}, {3000, 270}, {4980, 40}}});
    for (const DesignVariant& variant : variants) {
        SCOPED_TRACE(variant.name.toStdString());
        Kayak kayak(Kayak::Memory::None);
        DesignSet::apply(kayak, variant);
        const DesignGate::Verdict verdict = DesignGate::judge(kayak.kayakCore->keepNow());
        ASSERT_TRUE(verdict.refusal.isEmpty()) << verdict.refusal.toStdString();
        const XsecGroup::WettedSurface opened = kayak.XG->wettedSurface();
        EXPECT_DOUBLE_EQ(verdict.wettedSurface, opened.total);
        EXPECT_EQ(verdict.largestWettedStrip, opened.stationOfLargestStrip);
    }
}

}  // namespace
