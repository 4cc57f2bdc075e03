// The pieces the deck and side outlines are built from: the cubic Bezier run,
// the arcs and the straights.

#include "geometry/builders/BuilderOutline.h"
#include "support/FailingAllocations.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <new>

namespace {

TEST(BuilderOutlineBezier, RunsFromEndToEndThroughTheBernsteinMidpoint)
{
    const QPointF end1(300, 40);
    const QPointF end2(0, 160);
    const QPointF control1(300, 100);
    const QPointF control2(90, 160);
    const BuilderOutline::Points points = BuilderOutline::bezier(20, end1, end2, control1, control2);

    ASSERT_EQ(points.size(), 21);
    EXPECT_NEAR(points.front().x(), 300, 1e-9);
    EXPECT_NEAR(points.front().y(), 40, 1e-9);
    EXPECT_NEAR(points.back().x(), 0, 1e-9);
    EXPECT_NEAR(points.back().y(), 160, 1e-9);
    // At t = 1/2 the curve stands at (end1 + 3 control1 + 3 control2 + end2) / 8:
    // x = (300 + 900 + 270 + 0) / 8, y = (40 + 300 + 480 + 160) / 8.
    EXPECT_NEAR(points[10].x(), 183.75, 1e-9);
    EXPECT_NEAR(points[10].y(), 122.5, 1e-9);
}

// The arcs and straights the outlines are built from, made while one of
// their allocations finds no memory: each comes whole, with every point where
// it belongs, or empty (or the want is passed on), never with points made of
// a list that was not filled.
TEST(BuilderOutlineShortOfMemory, AnArcOrAStraightComesWholeOrEmpty)
{
    const struct {
        const char* what;
        std::function<BuilderOutline::Points()> make;
        qsizetype whole;
        // Whether the point stands where the piece puts its points.
        std::function<bool(const QPointF&)> onIt;
    } cases[] = {
        {"a quarter arc of radius 100 about (30, 40)",
         [] { return BuilderOutline::arc(20, 0, 90, 30, 40, 100); }, 20,
         [](const QPointF& p) { return std::abs(std::hypot(p.x() - 30, p.y() - 40) - 100) < 1e-9; }},
        {"a straight from (0, 0) to (10, 20)",
         [] { return BuilderOutline::straight(10, QPointF(0, 0), QPointF(10, 20)); }, 10,
         [](const QPointF& p) { return std::abs(p.y() - 2 * p.x()) < 1e-9 && -1e-9 < p.x() && p.x() < 10 + 1e-9; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FailingAllocations::count(0, true);
        const BuilderOutline::Points plenty = c.make();
        const long allocations = FailingAllocations::stop();
        ASSERT_EQ(plenty.size(), c.whole);
        ASSERT_GT(allocations, 0);
        for (long failing = 1; failing <= allocations; ++failing) {
            SCOPED_TRACE(failing);
            ScriptedDialogService dialogs;
            BuilderOutline::Points points;
            bool passedOn = false;
            FailingAllocations::count(failing, true);
            try {
                points = c.make();
            } catch (const std::bad_alloc&) {
                passedOn = true;
            }
            FailingAllocations::stop();
            if (passedOn)
                continue;
            EXPECT_TRUE(points.isEmpty() || points.size() == c.whole) << points.size();
            for (const QPointF& p : points)
                EXPECT_TRUE(c.onIt(p)) << p.x() << ", " << p.y();
        }
    }
}

}  // namespace
