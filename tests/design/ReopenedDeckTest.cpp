#include "design/ReopenedDeck.h"

#include "core/DesignStoreIndex.h"

#include <gtest/gtest.h>

namespace {

DesignFileContent heldDeck(QList<QPoint> deck, int bowSeam = 330, int length = 5000)
{
    DesignFileContent content;
    content.values[DesignStore::iSeamHtBow] = bowSeam;
    content.values[DesignStore::iLength] = length;
    content.deck = std::move(deck);
    return content;
}

const QList<QPoint> tutor = {{5, 340}, {50, 390}, {1800, 220}, {2350, 260}, {4980, 200}};

TEST(ReopenedDeck, NamesTheFirstPointThatWouldChangeAndWhy)
{
    const struct {
        const char* name;
        DesignFileContent held;
        QList<QPoint> reopened;
        const char* expected;
    } cases[] = {
        {"the same deck", heldDeck(tutor), tutor, ""},
        {"a point above three times the bow seam", heldDeck(tutor, 100),
         {{5, 300}, {50, 300}, {1800, 220}, {2350, 260}, {4980, 200}},
         "A bow seam height of 10 cm is less than a third of the highest deck point (390 mm high at station 50 "
         "mm): a design opens with no deck point higher than three times its bow seam height, so the bow seam must "
         "stand at least 13 cm high."},
        {"a point moved", heldDeck(tutor), {{5, 340}, {50, 390}, {1800, 220}, {2350, 260}, {4980, 209}},
         "The design would open again with another deck: the deck point 200 mm high at station 4980 mm would stand "
         "209 mm high at station 4980 mm."},
        {"a point added near an end", heldDeck({{50, 390}, {1800, 220}, {4980, 200}}),
         {{5, 340}, {50, 390}, {1800, 220}, {4980, 200}},
         "The design would open again with another deck: a deck point would be added 340 mm high at station 5 mm: a "
         "design opens with one deck point within 50 mm of each end of the hull."},
        {"a point left out", heldDeck({{5, 340}, {1800, 220}, {1810, 230}, {4980, 200}}),
         {{5, 340}, {1800, 220}, {4980, 200}},
         "The design would open again with another deck: the deck point 230 mm high at station 1810 mm would be left "
         "out."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReopenedDeck::change(c.held, c.reopened).toStdString(), c.expected) << c.name;
}

}  // namespace
