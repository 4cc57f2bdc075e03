#include "support/DesignSet.h"
#include "support/DesignWriteFixture.h"
#include "support/ScriptedDialogService.h"

#include "design/Kayak.h"
#include "geometry/CrossSection.h"
#include "geometry/Sideview.h"
#include "geometry/UpToDateManager.h"
#include "geometry/XsecGroup.h"
#include "geometry/outline/HeldOutline.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

// Every point read of a section's outline, as bits: heights every 2.5 mm
// from below the keel to above the deck (or down again), half-breadths at
// sixteenths of the seam's, of the chosen families and of every side
// family.
std::vector<std::uint64_t> outlineReads(const CrossSection& s, bool downwards = false)
{
    std::vector<std::uint64_t> reads;
    const auto add = [&reads](double value) { reads.push_back(std::bit_cast<std::uint64_t>(value)); };
    const int heights = static_cast<int>((s.rDeckHt + s.rDraft + 10) / 2.5);
    for (int k = 0; k <= heights; ++k) {
        const double y = -s.rDraft - 5 + 2.5 * (downwards ? heights - k : k);
        add(s.rChosenSideHullX_Y(y));
        add(s.rChosenDeckX_Y(y));
        add(s.rHullX_Y(y));
        // Every side family, whichever the design chose.
        add(s.rBezierSideX_Y(y));
        add(s.rHollowSideX_Y(y));
        add(s.rStraightSideX_Y(y));
        add(s.rSponsonSideX_Y(y));
    }
    for (int i = 0; i <= 16; ++i) {
        const double x = s.rSeamHalfWth * i / 16.0;
        add(s.rChosenSideHullY_X(x));
        add(s.rChosenSideY_X(x));
        add(s.rChosenDeckY_X(x));
        add(s.rHullY_X(x));
        add(s.rBezierSideY_X(x));
        add(s.rHollowSideY_X(x));
        add(s.rStraightSideY_X(x));
        add(s.rSponsonSideY_X(x));
    }
    return reads;
}

std::vector<DesignVariant> designsToHold()
{
    std::vector<DesignVariant> designs{DesignVariant{QStringLiteral("tutor"), {}, {}}};
    for (const DesignVariant& v : DesignSet::designs())
        designs.push_back(v);
    return designs;
}

}  // namespace

class HeldOutlines : public testing::TestWithParam<DesignVariant> {
protected:
    HeldOutlines()
    {
        if (GetParam().name != QStringLiteral("tutor")) {
            DesignSet::apply(kayak, GetParam());
        } else {
            kayak.defaultKayak(fixtureWrite());
            kayak.SV->BezDeckUpdate(fixtureWrite());
            kayak.UM->UpdateEverything();
        }
    }

    const std::vector<CrossSection>& sections() const { return kayak.XG->axXS; }

    ScriptedDialogService dialogs;
    Kayak kayak;
};

// Held, each section's outline reads as it does point by point, from the
// first read of its shapes and from every read after.
TEST_P(HeldOutlines, ReadAsTheOutlineReadPointByPoint)
{
    for (const CrossSection& s : sections()) {
        const std::vector<std::uint64_t> alone = outlineReads(s);
        const HeldOutline held(s);
        ASSERT_EQ(outlineReads(s), alone) << "station " << s.iPoint << ", first read held";
        ASSERT_EQ(outlineReads(s), alone) << "station " << s.iPoint << ", read again held";
    }
}

// Held, the heights read from the deck down to the keel (each search then
// starts above its root) read as they do point by point.
TEST_P(HeldOutlines, ReadDownwardsAsTheOutlineReadPointByPoint)
{
    for (const CrossSection& s : sections()) {
        const std::vector<std::uint64_t> down = outlineReads(s, true);
        const std::vector<std::uint64_t> up = outlineReads(s);
        const HeldOutline held(s);
        ASSERT_EQ(outlineReads(s, true), down) << "station " << s.iPoint << ", first read held";
        ASSERT_EQ(outlineReads(s), up) << "station " << s.iPoint << ", read up after down";
    }
}

// A hold inside another, of a neighbouring section: each section reads its
// own outline, whichever hold is the innermost.
TEST_P(HeldOutlines, InsideAnotherHoldEachSectionReadsItsOwn)
{
    const std::vector<CrossSection>& all = sections();
    for (std::size_t k = 1; k + 1 < all.size(); k += 7) {
        const CrossSection& outer = all[k];
        const CrossSection& inner = all[k + 1];
        const std::vector<std::uint64_t> outerAlone = outlineReads(outer);
        const std::vector<std::uint64_t> innerAlone = outlineReads(inner);
        const HeldOutline heldOuter(outer);
        ASSERT_EQ(outlineReads(outer), outerAlone) << "station " << outer.iPoint;
        const HeldOutline heldInner(inner);
        ASSERT_EQ(outlineReads(inner), innerAlone) << "station " << inner.iPoint;
        ASSERT_EQ(outlineReads(outer), outerAlone) << "station " << outer.iPoint << " under another hold";
    }
}

// Three holds of three sections, one inside the other, each read as it is
// made: the outer two, each then under a hold of another section that has
// read its own, still read their own.
TEST_P(HeldOutlines, UnderTwoHoldsOfOtherSectionsEachSectionReadsItsOwn)
{
    const std::vector<CrossSection>& all = sections();
    for (std::size_t k = 1; k + 2 < all.size(); k += 13) {
        const CrossSection* nested[] = {&all[k], &all[k + 1], &all[k + 2]};
        std::vector<std::uint64_t> alone[3];
        for (int h = 0; h < 3; ++h)
            alone[h] = outlineReads(*nested[h]);
        const HeldOutline outermost(*nested[0]);
        ASSERT_EQ(outlineReads(*nested[0]), alone[0]) << "station " << nested[0]->iPoint;
        const HeldOutline middle(*nested[1]);
        ASSERT_EQ(outlineReads(*nested[1]), alone[1]) << "station " << nested[1]->iPoint;
        const HeldOutline innermost(*nested[2]);
        for (int h = 2; h >= 0; --h)
            ASSERT_EQ(outlineReads(*nested[h]), alone[h]) << "station " << nested[h]->iPoint << ", hold " << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, HeldOutlines, testing::ValuesIn(designsToHold()),
                         [](const testing::TestParamInfo<DesignVariant>& info) {
                             return DesignSet::testName(info.param).toStdString();
                         });
