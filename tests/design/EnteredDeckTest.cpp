// A design enters with the deck the profile shows: the profile's repair of
// the deck line runs as it enters, so that opening the profile, leaving it or
// refreshing it finds nothing to do on a design nobody has changed, and the
// repaired deck is no unsaved change.

#include "ReadDesignCheck.h"
#include "support/DesignWriteFixture.h"

#include "geometry/BezierStartEndY0.h"
#include "geometry/Sideview.h"

namespace {

using namespace ReadCheck;
using W = WriteReadCore;

class EnteredDeck : public ReadDesignCheck {};

TEST_F(EnteredDeck, TheProfilesRepairFindsNothingToDoOnADesignThatEntered)
{
    // A bow seam 600 mm high with the side families whose deck the repair
    // lifts clear of it, and the tutor as it is.
    struct Case {
        const char* name;
        int sideType;
        int bowSeam;
    } cases[] = {{"the tutor", 2, 330}, {"side type 4, bow seam 600 mm", 4, 600},
                 {"side type 1, bow seam 600 mm", 1, 600}, {"side type 0, bow seam 600 mm", 0, 600}};
    for (const Case& c : cases) {
        for (const Reader reader : {Reader::DesignFile, Reader::OlderFile}) {
            SCOPED_TRACE(std::string(c.name) + (reader == Reader::DesignFile ? ", design file" : ", older file"));
            Design d = DesignFixtures::tutor();
            d.values[W::iSideType] = c.sideType;
            d.values[W::iSeamHtBow] = c.bowSeam;
            ASSERT_TRUE(open(fileOf(d, reader), reader)) << dialogs.messages.join('|').toStdString();
            const W::CopyParts entered = core().keepNow();
            EXPECT_TRUE(core().rfDesignChange()) << "a design just read counts as unchanged";

            // The profile's repair as it opens, is left or is refreshed.
            Kayak& k = *app.Vorn;
            k.SV->deckBL->RuleNoHangingOffStern();
            k.SV->deckBL->RuleUncrowd(1);
            k.SV->EnforceReasonableDeckLine();
            k.storeProfileDeck(fixtureWrite());
            k.SV->BezDeckUpdate(fixtureWrite());
            k.storeProfileDeck(fixtureWrite());
            EXPECT_TRUE(core().nowEquals(entered)) << "the repair moved the deck of a design that entered";
            EXPECT_TRUE(core().rfDesignChange());
        }
    }
}

}  // namespace
