/*
 * Checks the arithmetic behind drawing cross sections: canvas box, halves, pens, contour bands,
 * fog greys and the station under a press. Each test passes literal numbers to CrossXRules and
 * compares the result, so no canvas or design is built. Unknown modes and parts must give an empty
 * optional or no halves, and a range of one station must still give a value.
 */
#include "windows/CrossXRules.h"

#include <gtest/gtest.h>

namespace {

using Box = CrossXRules::Box;

void expectBox(const std::optional<Box>& box, Box expected, const char* mode)
{
    // A failed assertion leaves only this helper, before the empty optional is read; the caller's
    // loop goes on to its next mode.
    ASSERT_TRUE(box.has_value()) << mode;
    EXPECT_EQ(box->xMin, expected.xMin) << mode;
    EXPECT_EQ(box->xMax, expected.xMax) << mode;
    EXPECT_EQ(box->yMin, expected.yMin) << mode;
    EXPECT_EQ(box->yMax, expected.yMax) << mode;
}

}  // namespace

// Seam 580, draft 140, lowest seam 150, deck 390.
TEST(CrossXRules, TheSectionCanvasFitsEachDisplayMode)
{
    // Half of 580 is 290. The right edge is 291, and the modes with a left half reach -292.
    // Bilateral Deck & Hull alone gains one more at the right and top.
    const struct {
        int uniBi;
        int deckHull;
        Box box;
        const char* mode;
    } cases[] = {
        {0, 0, {-292, 292, -141, 391}, "Bilateral, Deck & Hull"},
        {0, 1, {-292, 291, 149, 390}, "Bilateral, Deck Only"},
        {0, 2, {-292, 291, -141, 0}, "Bilateral, Underwater Only"},
        {1, 0, {-292, 291, -141, 390}, "Bow Lt, Deck & Hull"},
        {1, 1, {-292, 291, 149, 390}, "Bow Lt, Deck Only"},
        {1, 2, {-292, 291, -141, 0}, "Bow Lt, Underwater Only"},
        {2, 0, {0, 291, -140, 390}, "Unilateral, Deck & Hull"},
        {2, 1, {0, 291, 150, 390}, "Unilateral, Deck Only"},
        {2, 2, {0, 291, -140, 0}, "Unilateral, Underwater Only"},
    };
    for (const auto& c : cases)
        expectBox(CrossXRules::canvasBox(c.uniBi, c.deckHull, 580, 140, 150, 390), c.box, c.mode);
    // An odd width rounds down to the same half width.
    expectBox(CrossXRules::canvasBox(2, 0, 581, 140, 150, 390), {0, 291, -140, 390}, "odd width");
    for (const auto& [uniBi, deckHull] : {std::pair{3, 0}, {0, 3}, {-1, 0}, {2, -1}})
        EXPECT_FALSE(CrossXRules::canvasBox(uniBi, deckHull, 580, 140, 150, 390).has_value());
}

TEST(CrossXRules, TheSplitStationBelongsToTheBow)
{
    using H = CrossXRules::Halves;
    EXPECT_EQ(CrossXRules::halvesOf(0, 2, 400, 320), H::Both);
    EXPECT_EQ(CrossXRules::halvesOf(1, 0, 320, 320), H::LeftOnly);
    EXPECT_EQ(CrossXRules::halvesOf(1, 1, 321, 320), H::RightOnly);
    EXPECT_EQ(CrossXRules::halvesOf(2, 0, 10, 320), H::RightOnly);
    // A 3 in either of the first two arguments gives no halves, even when the other is valid.
    EXPECT_EQ(CrossXRules::halvesOf(3, 0, 10, 320), H::None);
    EXPECT_EQ(CrossXRules::halvesOf(0, 3, 10, 320), H::None);
}

TEST(CrossXRules, EachPartTakesItsSquaresColour)
{
    CrossXRules::Colours c;
    c.location = QColor(1, 0, 0);
    c.mono = QColor(2, 0, 0);
    c.bowDeck = QColor(3, 0, 0);
    c.sternDeck = QColor(4, 0, 0);
    c.bowSide = QColor(5, 0, 0);
    c.sternSide = QColor(6, 0, 0);
    c.bowHull = QColor(7, 0, 0);
    c.sternHull = QColor(8, 0, 0);
    c.tooBig = QColor(9, 0, 0);
    // SeamLocMaxWth 3200 and 3209 both split at 320.
    for (int split : {3200 / 10, 3209 / 10}) {
        c.monocolor = false;
        EXPECT_EQ(CrossXRules::penFor(c, 320, CrossXRules::Deck, split, false), c.bowDeck);
        EXPECT_EQ(CrossXRules::penFor(c, 321, CrossXRules::Deck, split, false), c.sternDeck);
        EXPECT_EQ(CrossXRules::penFor(c, 0, CrossXRules::Side, split, false), c.bowSide);
        // The too-big flag leaves a side in its own colour, but overrides the hull, the current
        // station and, in monocolor, the deck.
        EXPECT_EQ(CrossXRules::penFor(c, 321, CrossXRules::Side, split, true), c.sternSide);
        EXPECT_EQ(CrossXRules::penFor(c, 321, CrossXRules::Hull, split, false), c.sternHull);
        EXPECT_EQ(CrossXRules::penFor(c, 12, CrossXRules::Hull, split, true), c.tooBig);
        EXPECT_EQ(CrossXRules::penFor(c, 12, CrossXRules::Current, split, false), c.location);
        EXPECT_EQ(CrossXRules::penFor(c, 12, CrossXRules::Current, split, true), c.tooBig);
        EXPECT_FALSE(CrossXRules::penFor(c, 12, 5, split, false).has_value());
        c.monocolor = true;
        EXPECT_EQ(CrossXRules::penFor(c, 321, CrossXRules::Deck, split, false), c.mono);
        EXPECT_EQ(CrossXRules::penFor(c, 321, CrossXRules::Deck, split, true), c.tooBig);
        EXPECT_EQ(CrossXRules::penFor(c, 12, 0, split, false), c.mono);
    }
}

TEST(CrossXRules, ContourBandsRunFromTheStartUnlessItLiesOnTheBowSide)
{
    // 10..130 by 10 with the split at or before the start.
    const int bands[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Station 70 lies 60 into a range of 120, so it gets band 6 of 12. The start would come to 0
    // and is raised to 1, so stations 10 and 20 share band 1.
    for (int split : {5, 10}) {
        for (int k = 0; k <= 12; ++k)
            EXPECT_EQ(CrossXRules::contourBand(10 + 10 * k, 10, 130, split), bands[k]) << "station " << 10 + 10 * k;
    }
    // A split one past the start reverses the order: station 10 gets 13 - 1 = 12 and station 130
    // gets 1.
    for (int k = 0; k <= 12; ++k)
        EXPECT_EQ(CrossXRules::contourBand(10 + 10 * k, 10, 130, 11), 13 - bands[k]);
    // One station: band 1, never a division by zero.
    EXPECT_EQ(CrossXRules::contourBand(40, 40, 40, 320), 1);
    EXPECT_EQ(CrossXRules::contourBand(40, 40, 40, 10), 1);
}

TEST(CrossXRules, FogFadesFromTheNearEnd)
{
    // The grey is 250 times the distance from the near end over the range, rounded: station 20
    // from the bow is 250 * 10 / 120 = 20.8, so 21.
    const struct {
        int station;
        int bow;
        int stern;
    } cases[] = {{10, 0, 250}, {20, 21, 229}, {30, 42, 208}, {70, 125, 125}, {120, 229, 21}, {130, 250, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CrossXRules::fogGrey(c.station, 10, 130, true), c.bow) << c.station;
        EXPECT_EQ(CrossXRules::fogGrey(c.station, 10, 130, false), c.stern) << c.station;
    }
    EXPECT_EQ(CrossXRules::fogGrey(40, 40, 40, true), 0);
    EXPECT_EQ(CrossXRules::fogGrey(40, 40, 40, false), 0);
}

TEST(CrossXRules, APressPicksTheNearestTenMillimetresWithinTheHull)
{
    // Rounding takes two steps: 1234.5 becomes 1235, then 1240. The limit to the hull comes last:
    // 5009 becomes 5010, then 5004, not a multiple of ten.
    const struct {
        double x;
        int length;
        int station;
    } cases[] = {{1234.4, 5000, 1230}, {1234.5, 5000, 1240}, {1235.0, 5000, 1240}, {-3.0, 5000, 0},
                 {-40.0, 5000, 0},     {5009.0, 5004, 5004}, {4999.0, 5004, 5000}, {0.0, 5000, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CrossXRules::stationFromPress(c.x, c.length), c.station) << c.x;
}
