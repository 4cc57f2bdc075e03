#include "StubSections.h"
#include "geometry/PolyXS.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>
#include "support/BitIdentity.h"
#include "support/FailingAllocations.h"

// The figures, files and reports of these tests come out bit for bit the
// same at every count of the station pool's threads.
BIT_IDENTITY_TESTS_IN_THIS_FILE;

namespace {

std::vector<float> heights(const PolyXS& p)
{
    std::vector<float> h;
    for (int r = 0; r <= p.rFlat->uBound(); ++r)
        h.push_back(p.rFlat->get2(r));
    return h;
}

struct KeelCase {
    double keel;
    int firstVertex;
};

class FirstHullVertex : public testing::TestWithParam<KeelCase> {};

TEST_P(FirstHullVertex, IsTheFirstMultipleOfFiveClearOfTheKeel)
{
    const KeelCase c = GetParam();
    PolyXS p;
    p.CreatePoly(1, HeightsSection(-c.keel, 302.4, 350));
    EXPECT_EQ(p.rFlat->get2(0), static_cast<float>(c.keel));
    EXPECT_EQ(p.rFlat->get2(1), c.firstVertex);
}

INSTANTIATE_TEST_SUITE_P(Keels, FirstHullVertex,
                         testing::Values(KeelCase{-140, -135}, KeelCase{-140.000004, -135},
                                         KeelCase{-137.2, -135}, KeelCase{-2.3, 0}, KeelCase{0, 5}));

// The outline is walked in 5 mm steps from the keel to the seam; a keel or
// seam beyond the heights of any design (500 mm below the waterline to 600 mm
// above) is refused before the walk, which would otherwise run for minutes.
// The ends of that range still build.
TEST(PolyXSHeights, AKeelOrSeamBeyondTheHeightsOfADesignIsRefusedBeforeTheWalk)
{
    const struct {
        double draft;
        double seam;
        bool builds;
    } cases[] = {{500, 600, true}, {-590, 600, true}, {10000000, 330, false}, {500.5, 330, false},
                 {-601, 650, false}, {140, 601, false}, {140, -501, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.draft) + " " + std::to_string(c.seam));
        PolyXS p;
        if (c.builds) {
            p.build(1, HeightsSection(c.draft, c.seam, c.seam + 50));
            EXPECT_EQ(p.rFlat->get2(0), static_cast<float>(-c.draft));
        } else {
            EXPECT_THROW(p.build(1, HeightsSection(c.draft, c.seam, c.seam + 50)), std::exception);
            EXPECT_FALSE(p.rFlat.has_value());
        }
    }
}

TEST(PolyXS, SeamSitsBetweenTheLastHullAndFirstDeckVertex)
{
    for (const auto& [seam, lastHull, firstDeck] :
         std::vector<std::tuple<double, float, float>>{{302.4, 300, 305}, {299.6, 295, 305}}) {
        PolyXS p;
        p.CreatePoly(3, HeightsSection(140, seam, 350));
        const int s = p.seamElement;
        EXPECT_EQ(p.rFlat->get2(s - 1), lastHull) << seam;
        EXPECT_FLOAT_EQ(p.rFlat->get2(s), static_cast<float>(seam));
        EXPECT_FLOAT_EQ(p.rFlat->get1(s), 250.0f);
        EXPECT_EQ(p.rFlat->get2(s + 1), firstDeck) << seam;
    }
}

TEST(PolyXS, RowsClimbFromKeelToDeckTopOnTheCentreline)
{
    PolyXS p;
    p.CreatePoly(7, HeightsSection(140, 302.4, 350, 30));
    const Sing4Array& rows = *p.rFlat;
    const int n = rows.uBound();
    // Keel, end of the flat keel, both at the keel with no area yet.
    EXPECT_EQ(rows.get1(0), 0.0f);
    EXPECT_EQ(rows.get1(1), 30.0f);
    EXPECT_EQ(rows.get2(1), -140.0f);
    EXPECT_EQ(rows.get4(1), 0.0f);
    // A deck at a multiple of 5 mm: a deck vertex then the deck top, level.
    EXPECT_EQ(rows.get2(n - 1), 350.0f);
    EXPECT_EQ(rows.get1(n - 1), 100.0f);
    EXPECT_EQ(rows.get2(n), 350.0f);
    EXPECT_EQ(rows.get1(n), 0.0f);
    EXPECT_EQ(rows.get4(n), rows.get4(n - 1));
    for (int r = 1; r <= n; ++r) {
        EXPECT_GE(rows.get2(r), rows.get2(r - 1)) << r;
        EXPECT_GE(rows.get4(r), rows.get4(r - 1)) << r;
    }
    EXPECT_EQ(p.iPolyZ, 7);
    EXPECT_NEAR(p.area, rows.get4(n) * 0.01, 1e-3);
}

TEST(PolyXS, DeckBelowTheFirstDeckHeightGoesStraightToTheDeckTop)
{
    PolyXS p;
    p.CreatePoly(1, HeightsSection(100, 302.4, 304));
    EXPECT_EQ(p.seamElement, p.rFlat->uBound() - 1);
    EXPECT_EQ(heights(p).back(), 304.0f);
}

TEST(PolyXS, BoxGivesItsAreaGirthAndCentre)
{
    // 400 mm wide, 100 deep, 200 high above the waterline.
    PolyXS p;
    p.CreatePoly(2, BoxSection(200, 100, 200));
    EXPECT_NEAR(p.area, 400.0 * 300 * 0.01, 1e-6);
    // Girth: keel 200, side 300, deck 200 a side.
    EXPECT_NEAR(p.circumference, 2 * 700 * 0.1, 1e-6);
    const double moment = 200 * -100 + 300 * 50 + 200 * 200;
    EXPECT_NEAR(p.centerOfGravity, moment / 700 * 0.1, 1e-6);
}

TEST(PolyXS, CircleComesCloseToItsClosedForm)
{
    const double R = 200;
    PolyXS p;
    p.CreatePoly(1, CircleSection(R));
    EXPECT_NEAR(p.area, std::numbers::pi * R * R * 0.01, 0.005 * p.area);
    EXPECT_NEAR(p.circumference, 2 * std::numbers::pi * R * 0.1, 0.005 * p.circumference);
    EXPECT_NEAR(p.centerOfGravity, 0.0, 0.05);
}

TEST(PolyXS, DistanceToThePolygonWaterlineFillsColumnThree)
{
    PolyXS p;
    p.CreatePoly(1, HeightsSection(140, 302.4, 350));
    p.CalcVertexToZeroPolyWaterline(0);
    EXPECT_FLOAT_EQ(p.rFlat->get3(0), 140.0f);
    EXPECT_FLOAT_EQ(p.rFlat->get3(p.rFlat->uBound()), 350.0f);
    EXPECT_FLOAT_EQ(p.rFlat->get3(p.seamElement), static_cast<float>(std::hypot(250.0, 302.4)));
}

// A polygon built again over another's rows, fewer or more of them, ends as a
// fresh build does, every cell bit for bit.
TEST(PolyXS, ABuildOverAnotherPolygonsRowsGivesAFreshBuildsRows)
{
    const HeightsSection tall(140, 302.4, 350, 30);
    const HeightsSection low(60, 120.2, 180);
    for (const auto& [first, second] : std::vector<std::pair<const CrossSection*, const CrossSection*>>{
             {&tall, &low}, {&low, &tall}}) {
        PolyXS fresh;
        fresh.build(2, *second);
        PolyXS again;
        again.build(1, *first);
        again.CalcVertexToZeroPolyWaterline(10);
        again.build(2, *second);
        ASSERT_EQ(again.rFlat->uBound(), fresh.rFlat->uBound());
        EXPECT_EQ(again.rFlat->values1(), fresh.rFlat->values1());
        EXPECT_EQ(again.rFlat->values2(), fresh.rFlat->values2());
        EXPECT_EQ(again.rFlat->values3(), fresh.rFlat->values3());
        EXPECT_EQ(again.rFlat->values4(), fresh.rFlat->values4());
        EXPECT_EQ(again.seamElement, fresh.seamElement);
        EXPECT_EQ(again.area, fresh.area);
    }
}

// Room made before the build is the room the build fills: the keel point,
// the end of a flat keel, a vertex every 5 mm up the hull, the seam, one
// every 5 mm over the deck and the deck top, counted here apart from the
// code. The build into it then allocates nothing of its own rows, and its
// rows are a fresh build's bit for bit. A section the build refuses gets
// no room.
TEST(PolyXS, RoomMadeFirstIsTheRoomTheBuildFills)
{
    const HeightsSection tall(140, 302.4, 350, 30);
    const HeightsSection low(60, 120.2, 180);
    const BoxSection box(200, 100, 200);
    const struct {
        const char* name;
        const CrossSection* section;
        int rows;
    } cases[] = {
        // Keel -140 with a flat; hull -135 to 300 (88); deck 305 to 350 (10).
        {"tall, flat keel", &tall, 1 + 1 + 88 + 1 + 10 + 1},
        // Keel -60, a multiple of 5: hull -55 to 120 (36); deck 125 to 180 (12).
        {"low", &low, 1 + 36 + 1 + 12 + 1},
        // Keel -100 all flat; hull -95 to 195 (59); the deck top at the seam.
        {"box", &box, 1 + 1 + 59 + 1 + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PolyXS::rowsOf(*c.section), c.rows);
        PolyXS fresh;
        FailingAllocations::count();
        fresh.build(1, *c.section);
        const long freshTook = FailingAllocations::stop();
        PolyXS roomFirst;
        roomFirst.makeRoomFor(*c.section);
        ASSERT_TRUE(roomFirst.rFlat.has_value());
        EXPECT_EQ(roomFirst.rFlat->uBound() + 1, c.rows);
        FailingAllocations::count();
        roomFirst.build(1, *c.section);
        const long roomFirstTook = FailingAllocations::stop();
        // One block for each of the four columns.
        EXPECT_EQ(freshTook - roomFirstTook, 4);
        ASSERT_EQ(fresh.rFlat->uBound() + 1, c.rows);
        EXPECT_EQ(roomFirst.rFlat->values1(), fresh.rFlat->values1());
        EXPECT_EQ(roomFirst.rFlat->values2(), fresh.rFlat->values2());
        EXPECT_EQ(roomFirst.rFlat->values3(), fresh.rFlat->values3());
        EXPECT_EQ(roomFirst.rFlat->values4(), fresh.rFlat->values4());
        EXPECT_EQ(roomFirst.seamElement, fresh.seamElement);
        EXPECT_EQ(roomFirst.area, fresh.area);
        EXPECT_EQ(roomFirst.circumference, fresh.circumference);
    }
    for (const HeightsSection& refused :
         {HeightsSection(std::nan(""), 300, 350), HeightsSection(140, 601, 650), HeightsSection(500.5, 330, 380)}) {
        PolyXS p;
        p.makeRoomFor(refused);
        EXPECT_FALSE(p.rFlat.has_value());
    }
}

TEST(PolyXS, FailuresAreShownAndLeaveAnUnbuiltPolygonAlone)
{
    ScriptedDialogService dialogs;
    PolyXS p;
    p.CalcVertexToZeroPolyWaterline(0);
    p.CreatePoly(1, HeightsSection(std::nan(""), 300, 350));
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: PolyXY CalcVertexToZeroPolyWaterline",
                                             "Exception: PolyXY CreatePoly"}));
    EXPECT_FALSE(p.rFlat.has_value());
    // Left alone: every number of a new polygon is still 0.
    EXPECT_EQ(p.iPolyZ, 0);
    EXPECT_EQ(p.seamElement, 0);
    EXPECT_EQ(p.area, 0.0);
    EXPECT_EQ(p.circumference, 0.0);
    EXPECT_EQ(p.centerOfGravity, 0.0);
}

}  // namespace
