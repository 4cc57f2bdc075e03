/*
 * Pins the sentences that tell a designer why a deck would not survive being saved and opened
 * again. ReopenedDeck::change compares the deck held with the deck as reopened, and gives the
 * height cap as the reason where that is the cause; ReopenedDeck::aboveTheCap needs just a bow
 * seam height and a deck. Heights and stations go in as whole millimetres and come out in
 * centimetres, so 4980 reads as "station 498 cm". An empty answer means there is nothing to
 * report.
 */
#include "design/ReopenedDeck.h"

#include "core/DesignStoreIndex.h"

#include <gtest/gtest.h>

namespace {

// Sets just the bow seam, the length and the deck; the rest of the content stays as
// DesignFileContent starts out. The default bow seam of 330 allows deck points up to 990, far
// above the decks used here, so a row that leaves it alone cannot meet the cap and tests the other
// reasons.
DesignFileContent heldDeck(QList<QPoint> deck, int bowSeam = 330, int length = 5000)
{
    DesignFileContent content;
    content.values[DesignStore::iSeamHtBow] = bowSeam;
    content.values[DesignStore::iLength] = length;
    content.deck = std::move(deck);
    return content;
}

// The highest point is 390 at station 50, the second in the list. A bow seam of 130 is therefore
// the least that carries this deck: 3 x 130 = 390.
const QList<QPoint> tutor = {{5, 340}, {50, 390}, {1800, 220}, {2350, 260}, {4980, 200}};

TEST(ReopenedDeck, NamesTheFirstPointThatWouldChangeAndWhy)
{
    // Each row writes out both decks by hand. In the first cap row a bow seam of 100 allows 300,
    // so the points of 340 and 390 both come back as 300; the message names the higher one, at
    // station 5 cm, not the first one changed, since 390 / 3 = 130 settles the bow seam needed. A
    // point that changes height alone has its station named once, one that shifts along the hull
    // has both stations named.
    const struct {
        const char* name;
        DesignFileContent held;
        QList<QPoint> reopened;
        const char* expected;
    } cases[] = {
        {"the same deck", heldDeck(tutor), tutor, ""},
        {"a point above three times the bow seam", heldDeck(tutor, 100),
         {{5, 300}, {50, 300}, {1800, 220}, {2350, 260}, {4980, 200}},
         "A bow seam height of 10 cm is less than a third of the highest deck point (at station 5 cm, 39 cm high): a "
         "design keeps no deck point higher than three times its bow seam height. Raise the bow seam to at least 13 "
         "cm, or lower that deck point in the profile first."},
        // 14 mm would keep the point within the cap, but the bow seam's
        // field takes no less than 2 cm.
        {"a point above three times a bow seam lower than its field takes",
         heldDeck({{5, 40}, {1800, 30}, {4980, 25}}, 11), {{5, 33}, {1800, 30}, {4980, 25}},
         "A bow seam height of 1.1 cm is less than a third of the highest deck point (at station 0.5 cm, 4 cm high): "
         "a design keeps no deck point higher than three times its bow seam height. Raise the bow seam to at least 2 "
         "cm, or lower that deck point in the profile first."},
        {"a point moved", heldDeck(tutor), {{5, 340}, {50, 390}, {1800, 220}, {2350, 260}, {4980, 209}},
         "The deck cannot be kept as the profile shows it: the deck's rules move the deck point at station 498 cm "
         "from 20 cm high to 20.9 cm high. Move that deck point there in the profile first."},
        {"a point moved along the hull", heldDeck(tutor), {{5, 340}, {50, 390}, {1800, 220}, {2350, 260}, {4970, 200}},
         "The deck cannot be kept as the profile shows it: the deck's rules move the deck point at station 498 cm, 20 "
         "cm high, to station 497 cm, 20 cm high. Move that deck point there in the profile first."},
        {"a point added near an end", heldDeck({{50, 390}, {1800, 220}, {4980, 200}}),
         {{5, 340}, {50, 390}, {1800, 220}, {4980, 200}},
         "The deck cannot be kept as the profile shows it: the deck's rules add a deck point at station 0.5 cm, 34 cm "
         "high: a design keeps one deck point within 5 cm of each end of the hull."},
        {"a point left out", heldDeck({{5, 340}, {1800, 220}, {1810, 230}, {4980, 200}}),
         {{5, 340}, {1800, 220}, {4980, 200}},
         "The deck cannot be kept as the profile shows it: the deck's rules leave out the deck point at station 181 "
         "cm, 23 cm high."},
    };
    // An empty and a null QString both turn into an empty std::string, so a row that expects ""
    // accepts either.
    for (const auto& c : cases)
        EXPECT_EQ(ReopenedDeck::change(c.held, c.reopened).toStdString(), c.expected) << c.name;
}

// The least bow seam height named is one the field takes: 2 cm to 60 cm.
TEST(ReopenedDeck, TheLeastBowSeamNamedIsAHeightItsFieldTakes)
{
    // A point exactly at the cap is allowed: 130 carries 390 without a message. Thirds are rounded
    // up to the millimetre, never to the nearest, because 3 x 130 = 390 would still leave a point
    // of 391 too high while 3 x 131 = 393 clears it. When the height needed is more than the field
    // takes, as for 1900, the advice to raise the bow seam is left out and lowering the point is
    // the one remedy named.
    const struct {
        const char* name;
        int bowSeam;
        QList<QPoint> deck;
        const char* expected;
    } cases[] = {
        {"none above the cap", 130, tutor, ""},
        // 39 / 3 = 13.
        {"within the field", 110, tutor,
         "A bow seam height of 11 cm is less than a third of the highest deck point (at station 5 cm, 39 cm high): a "
         "design keeps no deck point higher than three times its bow seam height. Raise the bow seam to at least 13 "
         "cm, or lower that deck point in the profile first."},
        // 39.1 / 3 = 13.03: 13 cm leaves the point a millimetre above the
        // cap, so the next millimetre up.
        {"a third just over a whole millimetre", 110, {{5, 391}, {1800, 220}, {4980, 200}},
         "A bow seam height of 11 cm is less than a third of the highest deck point (at station 0.5 cm, 39.1 cm high): "
         "a design keeps no deck point higher than three times its bow seam height. Raise the bow seam to at least "
         "13.1 cm, or lower that deck point in the profile first."},
        // 39.2 / 3 = 13.07, up to 13.1 as well.
        {"a third two thirds of a millimetre over", 110, {{5, 392}, {1800, 220}, {4980, 200}},
         "A bow seam height of 11 cm is less than a third of the highest deck point (at station 0.5 cm, 39.2 cm high): "
         "a design keeps no deck point higher than three times its bow seam height. Raise the bow seam to at least "
         "13.1 cm, or lower that deck point in the profile first."},
        // 4.5 / 3 = 1.5, below the field's least 2 cm.
        {"below the field's least", 11, {{5, 21}, {300, 45}},
         "A bow seam height of 1.1 cm is less than a third of the highest deck point (at station 30 cm, 4.5 cm high): "
         "a design keeps no deck point higher than three times its bow seam height. Raise the bow seam to at least 2 "
         "cm, or lower that deck point in the profile first."},
        // 190 / 3 = 63.3, above the field's greatest 60 cm.
        {"above the field's greatest", 600, {{5, 610}, {300, 1900}},
         "A bow seam height of 60 cm is less than a third of the highest deck point (at station 30 cm, 190 cm high): "
         "a design keeps no deck point higher than three times its bow seam height. Lower that deck point in the "
         "profile first."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReopenedDeck::aboveTheCap(c.bowSeam, c.deck).toStdString(), c.expected) << c.name;
}

}  // namespace
