/*
 * Checks the millimetre ranges that Sideview shows on its main and section canvases, and where a
 * ruler mark lands along the hull. The fixture stores the length and draft and sets the highest
 * deck directly, so each extent test starts from the same hull and overrides only what it varies.
 * The main extent call takes the centre by reference and may move it.
 */
#include "geometry/Sideview.h"

#include "TutorDesign.h"

namespace {

// The tutor hull (5000 mm) with a draft of 140 mm and the highest deck point
// at 400 mm, on the main canvas as laid out (1016 x 200 pixels).
class CanvasExtent : public TutorDesign {
protected:
    CanvasExtent()
    {
        store(WriteReadCore::iLength, 5000);
        store(WriteReadCore::iRockMaxDrft, 140);
        kayak.SV->iHighestDeck = 400;
    }
    Sideview::CanvasExtent extent(int& centre) { return kayak.SV->rMainCanvasExtent(centre, 1016, 200); }
};

}  // namespace

TEST_F(CanvasExtent, TheWholeHullWithAMarginAllRound)
{
    // A centre of -1 asks for the whole hull and comes back unchanged.
    int centre = -1;
    const Sideview::CanvasExtent e = extent(centre);
    EXPECT_EQ(e.xMin, -10);
    EXPECT_EQ(e.xMax, 5010);
    EXPECT_EQ(e.yMin, -150);
    EXPECT_EQ(e.yMax, 410);
    EXPECT_EQ(centre, -1);
}

TEST_F(CanvasExtent, AMagnifiedStretchStaysWithinTheHull)
{
    // span = 410 + 150 x 5.08 = 1172, half 586.
    const struct {
        int centre;
        int movedTo;
        int xMin;
        // A window passing an end margin is pushed back: 300 moves to -10 + 586 = 576, and 4900 to
        // 5010 - 586 = 4424.
        int xMax;
    } cases[] = {{2500, 2500, 1914, 3086}, {300, 576, -10, 1162}, {590, 576, -10, 1162}, {4900, 4424, 3838, 5010}};
    for (const auto& c : cases) {
        int centre = c.centre;
        const Sideview::CanvasExtent e = extent(centre);
        EXPECT_EQ(centre, c.movedTo) << c.centre;
        EXPECT_EQ(e.xMin, c.xMin) << c.centre;
        EXPECT_EQ(e.xMax, c.xMax) << c.centre;
        EXPECT_EQ(e.yMin, -150) << c.centre;
        EXPECT_EQ(e.yMax, 410) << c.centre;
    }
}

TEST_F(CanvasExtent, AShortHullIsMagnifiedFromItsStern)
{
    store(WriteReadCore::iLength, 1000);
    int centre = 500;
    const Sideview::CanvasExtent e = extent(centre);
    EXPECT_EQ(e.xMax, 1010);
    // The 1172 span exceeds the hull, so the stern margin holds and the bow side runs out to -162.
    EXPECT_EQ(e.xMin, 1000 - 2 * 586 + 10);
}

TEST_F(CanvasExtent, TheSectionCanvasSpansTheWidestSeamHighestDeckAndDeepestDraft)
{
    store(WriteReadCore::iSeamMaxWth, 580);
    kayak.SV->iHighestDeck = 390;
    const Sideview::CanvasExtent e = kayak.SV->rSectionCanvasExtent();
    // Half the seam width plus 1: 580 / 2 + 1 = 291.
    EXPECT_EQ(e.xMin, -291);
    EXPECT_EQ(e.xMax, 291);
    EXPECT_EQ(e.yMin, -141);
    EXPECT_EQ(e.yMax, 391);
}

TEST(RulerStation, SternwardThenBowwardThenNowhere)
{
    const struct {
        int station;
        int distance;
        std::optional<int> at;
    } cases[] = {{2500, 100, 2600}, {4950, 100, 4850}, {4900, 100, 5000}, {2500, 3000, std::nullopt}, {0, 100, 100}};
    for (const auto& c : cases)
        EXPECT_EQ(Sideview::rRulerStation(c.station, c.distance, 5000), c.at) << c.station << " " << c.distance;
}
