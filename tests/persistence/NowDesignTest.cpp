#include "persistence/NowDesign.h"

#include "core/DesignStoreIndex.h"
#include "design/DesignFixtures.h"
#include "support/DesignWriteFixture.h"

#include <gtest/gtest.h>

// A design read from a file becomes the now copy whole: every row of the
// store, the name and note, and exactly the deck points read, in their
// order, however many the file holds.
TEST(NowDesign, TheNowCopyHoldsTheDesignReadAndOnlyIt)
{
    const DesignFixtures::Design tutor = DesignFixtures::tutor();
    for (const qsizetype points : {2, 3, 6}) {
        DesignFileContent content;
        content.values = tutor.values;
        content.name = tutor.name;
        content.note = tutor.note;
        content.deck = tutor.deck.first(points);
        content.deck.last() = tutor.deck.last();
        NowCopy now(nullptr);
        NowDesign::write(fixtureWrite(), now, content);

        ASSERT_EQ(now.coreNowDeck.size(), points);
        for (int k = 0; k < points; ++k) {
            EXPECT_EQ(now.coreNowDeck.get1(k), content.deck[k].x()) << points << " " << k;
            EXPECT_EQ(now.coreNowDeck.get2(k), content.deck[k].y()) << points << " " << k;
        }
        ASSERT_EQ(now.coreNow_Int.size(), DesignStore::iLastParameter + 1);
        for (int i = 0; i <= DesignStore::iLastParameter; ++i) {
            EXPECT_EQ(now.coreNow_Int.get1(i), DesignStore::parameterName(i)) << i;
            EXPECT_EQ(now.coreNow_Int.get2(i), content.values[static_cast<size_t>(i)]) << i;
        }
        ASSERT_EQ(now.coreNow_Str.size(), 2);
        EXPECT_EQ(now.coreNow_Str.get2(0), QStringLiteral("RazivEvoza"));
        EXPECT_EQ(now.coreNow_Str.get2(1), QStringLiteral("This is the Tutor design"));
    }
}
