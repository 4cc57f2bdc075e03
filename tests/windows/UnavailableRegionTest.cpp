#include "windows/UnavailableRegion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Region = UnavailableRegion;
using Fill = Region::Fill;

// A coordinate as the canvas reads it: an edge letter or millimetres.
std::vector<QString> texts(const Region::Polygon& p)
{
    std::vector<QString> out;
    for (const Region::Vertex& v : p.vertices) {
        out.push_back(v.x.text());
        out.push_back(v.y.text());
    }
    return out;
}

// Compares with the worked figures to two decimals; edges by letter.
void expectPolygon(const Region::Polygon& p, int number, Fill fill, const std::vector<const char*>& expected)
{
    EXPECT_EQ(p.number, number);
    EXPECT_EQ(p.fill, fill) << "polygon " << number;
    const std::vector<QString> got = texts(p);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const QString want = QLatin1String(expected[i]);
        bool isNumber = false;
        const double wanted = want.toDouble(&isNumber);
        if (isNumber)
            EXPECT_NEAR(got[i].toDouble(), wanted, 0.005) << "polygon " << number << " slot " << i + 1;
        else
            EXPECT_EQ(got[i], want) << "polygon " << number << " slot " << i + 1;
    }
}

const Region::Point Corner{-218.39, -86.84};

}  // namespace

TEST(UnavailableRegion, TheFreeSideMirrorsTheAngleConstruction)
{
    const Region::Plan plan = Region::plan({140, 250, 20, 280, 120}, Corner, false, 0);
    ASSERT_EQ(plan.anglePolygons.size(), 6u);
    const auto& p = plan.anglePolygons;
    expectPolygon(p[0], 1, Fill::WaterAngle, {"L", "0", "-250", "0", "-218.39", "-86.84", "L", "-86.84"});
    expectPolygon(p[1], 2, Fill::KeelAngle, {"-218.39", "-86.84", "-20", "-140", "-20", "B", "-218.39", "B"});
    expectPolygon(p[2], 3, Fill::GhostWhite, {"L", "-86.84", "-218.39", "-86.84", "-218.39", "B", "L", "B"});
    expectPolygon(p[3], 4, Fill::WaterAngle, {"R", "0", "250", "0", "218.39", "-86.84", "R", "-86.84"});
    expectPolygon(p[4], 5, Fill::KeelAngle, {"218.39", "-86.84", "20", "-140", "20", "B", "218.39", "B"});
    expectPolygon(p[5], 6, Fill::GhostWhite, {"R", "-86.84", "218.39", "-86.84", "218.39", "B", "R", "B"});
    ASSERT_EQ(plan.cornerDiscs.size(), 2u);
    EXPECT_DOUBLE_EQ(plan.cornerDiscs[0].x, 218.39);
    EXPECT_DOUBLE_EQ(plan.cornerDiscs[1].x, -218.39);
    EXPECT_TRUE(plan.sidePolygons.empty());
    EXPECT_FALSE(plan.seamLine || plan.topsideLine || plan.continuationLine || plan.waterlineDisc);
}

TEST(UnavailableRegion, TheConstrainedSideShowsTheAdditionalAngle)
{
    const Region::Plan plan = Region::plan({140, 250, 20, 280, 120}, Corner, true, 5);
    ASSERT_EQ(plan.anglePolygons.size(), 3u);
    ASSERT_EQ(plan.cornerDiscs.size(), 1u);
    EXPECT_DOUBLE_EQ(plan.cornerDiscs[0].x, -218.39);
    ASSERT_EQ(plan.sidePolygons.size(), 2u);
    expectPolygon(plan.sidePolygons[0], 7, Fill::AdditionalAngle, {"250", "0", "R", "0", "R", "-140", "201.70", "-140"});
    expectPolygon(plan.sidePolygons[1], 8, Fill::GhostWhite, {"0", "-140", "R", "-140", "R", "B", "0", "B"});
    ASSERT_TRUE(plan.seamLine && plan.topsideLine && plan.continuationLine && plan.waterlineDisc);
    EXPECT_DOUBLE_EQ(plan.seamLine->from.x, -280);
    EXPECT_DOUBLE_EQ(plan.seamLine->to.x, 280);
    EXPECT_DOUBLE_EQ(plan.seamLine->to.y, 120);
    EXPECT_DOUBLE_EQ(plan.topsideLine->to.x, 250);
    EXPECT_NEAR(plan.continuationLine->to.x, 215.0, 1e-9);
    EXPECT_DOUBLE_EQ(plan.continuationLine->to.y, -140);
    EXPECT_DOUBLE_EQ(plan.waterlineDisc->x, 250);
}

TEST(UnavailableRegion, SideCasesOfTheBoundary)
{
    // No additional angle: the boundary is the topside continued, drawn as
    // the polygon's edge only.
    const Region::Plan none = Region::plan({140, 250, 20, 280, 120}, Corner, true, 0);
    ASSERT_EQ(none.sidePolygons.size(), 2u);
    EXPECT_NEAR(none.sidePolygons[0].vertices[3].x.mm, 215.0, 1e-9);
    EXPECT_FALSE(none.continuationLine);
    EXPECT_FALSE(none.waterlineDisc);

    // A vertical topside: 12.25 mm inboard at the keel depth.
    const Region::Plan upright = Region::plan({140, 250, 20, 250, 120}, Corner, true, 5);
    ASSERT_EQ(upright.sidePolygons.size(), 2u);
    EXPECT_NEAR(250.0 - upright.sidePolygons[0].vertices[3].x.mm, 12.25, 0.005);

    // A seam on the waterline leaves the slope undefined: no polygon 7 and no
    // continuation line; the rest stays.
    const Region::Plan flat = Region::plan({140, 250, 20, 280, 0}, Corner, true, 5);
    ASSERT_EQ(flat.sidePolygons.size(), 1u);
    EXPECT_EQ(flat.sidePolygons[0].number, 8);
    EXPECT_FALSE(flat.continuationLine);
    EXPECT_TRUE(flat.seamLine && flat.topsideLine);
}

TEST(UnavailableRegion, AnEmptySectionAtTheOriginLeavesOnlyTheCornersBands)
{
    const Region::Plan plan = Region::plan({0, 0, 0, 0, 0}, {0, 0}, false, 0);
    ASSERT_EQ(plan.anglePolygons.size(), 6u);
    for (const Region::Vertex& v : plan.anglePolygons[0].vertices)
        EXPECT_TRUE(v.y.kind == Region::Coordinate::Kind::Number && v.y.mm == 0.0);
    expectPolygon(plan.anglePolygons[2], 3, Fill::GhostWhite, {"L", "0", "0", "0", "0", "B", "L", "B"});
}

// A polygon with a coordinate that is no number, or one farther than a
// kilometre from the centreline, is left out; the polygons that do not use
// it stay. Every angle polygon has the intersection point as a corner, and
// the constrained side's two do not.
TEST(UnavailableRegion, APolygonWithACoordinateNoCanvasCanDrawIsLeftOut)
{
    const struct {
        const char* what;
        Region::Point corner;
        bool sideConstrained;
        std::size_t anglePolygons, sidePolygons;
    } cases[] = {
        {"a corner within reach", {-218.39, -86.84}, true, 3, 2},
        {"a corner with no number", {std::nan(""), -86.84}, false, 0, 0},
        {"a corner beyond reach", {-218.39, -2.0e6}, true, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Region::Plan plan = Region::plan({140, 250, 20, 280, 120}, c.corner, c.sideConstrained, 5);
        EXPECT_EQ(plan.anglePolygons.size(), c.anglePolygons);
        EXPECT_EQ(plan.sidePolygons.size(), c.sidePolygons);
    }
}

// A line with an end no canvas can draw is left out, the other kept: the
// seam line runs across the seam at its height, the topside from the seam
// point down to the waterline point.
TEST(UnavailableRegion, ALineWithAnEndNoCanvasCanDrawIsLeftOut)
{
    const double far = 2.0e6;
    const struct {
        const char* what;
        Region::Section section;
        bool seamLine, topsideLine;
    } cases[] = {
        {"every end within reach", {140, 250, 20, 280, 120}, true, true},
        {"a seam beyond reach in height", {140, 250, 20, 280, far}, false, false},
        {"a seam beyond reach in breadth", {140, 250, 20, far, 120}, false, false},
        {"a waterline beyond reach", {140, far, 20, 280, 120}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Region::Plan plan = Region::plan(c.section, Corner, true, 5);
        EXPECT_EQ(plan.seamLine.has_value(), c.seamLine);
        EXPECT_EQ(plan.topsideLine.has_value(), c.topsideLine);
    }
}
