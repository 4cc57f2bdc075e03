/*
 * Checks the heel window sums of station outlines and the ninety whole numbers makeRays derives
 * from them. The shapes are right-hand halves listed from bottom to top, set straight into a
 * HeelSection made from empty inputs, so no hull is solved first.
 */
#include "geometry/HeelSection.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Dou2Array outline(std::initializer_list<std::pair<double, double>> points)
{
    Dou2Array d;
    for (const auto& [x, y] : points)
        d.append(x, y);
    return d;
}

HeelSection withOutlines(std::vector<Dou2Array> outlines, double waterline)
{
    HeelSection h{HeelSection::Inputs()};
    h.allVerticesEveryCm = std::move(outlines);
    h.allWaterline = waterline;
    return h;
}

TEST(HeelRays, SquareAroundTheCentreHasEqualWindows)
{
    const Dou2Array square = outline({{0, -100}, {100, -100}, {100, 100}, {0, 100}});
    const auto W = HeelSection::heelWindowSums(square, 0);
    for (int k = 0; k < 90; ++k)
        EXPECT_NEAR(W[std::size_t(k)], 168.56, 0.005) << k;
    QList<int> values;
    withOutlines({square}, 0).makeRays(values);
    ASSERT_EQ(values.size(), 90);
    // A sum of 168.56 comes out as 1, so part hundreds are dropped, not rounded up.
    for (int v : values)
        EXPECT_EQ(v, 1);
}

TEST(HeelRays, WideRectangleRisesWithTheHeel)
{
    const Dou2Array box = outline({{0, -100}, {300, -100}, {300, 200}, {0, 200}});
    const auto W = HeelSection::heelWindowSums(box, 0);
    EXPECT_NEAR(W[0], 854.26, 0.005);
    EXPECT_NEAR(W[45], 1107.16, 0.005);
    // Stale entries make the size check fail if makeRays appends to the caller's list or only
    // overwrites its start.
    QList<int> values(200, 7);
    withOutlines({box}, 0).makeRays(values);
    ASSERT_EQ(values.size(), 90);
    EXPECT_EQ(values[0], 8);
    EXPECT_EQ(values[45], 11);
}

TEST(HeelRays, CentreAboveTheDeckTopGivesFiniteValues)
{
    ScriptedDialogService dialogs;
    const Dou2Array box = outline({{0, -100}, {300, -100}, {300, 200}, {0, 200}});
    const auto W = HeelSection::heelWindowSums(box, 250);
    for (double w : W)
        EXPECT_TRUE(std::isfinite(w));
    QList<int> values;
    // The centre at 250 lies above the deck top at 200; the empty outline and the lone point must
    // neither raise a message nor change the count.
    withOutlines({box, Dou2Array(), outline({{0, 0}})}, 250).makeRays(values);
    EXPECT_EQ(values.size(), 90);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST(HeelRays, NoOutlinesGiveNinetyZeros)
{
    QList<int> values(200, 5);
    withOutlines({}, 0).makeRays(values);
    EXPECT_EQ(values, QList<int>(90, 0));
}

TEST(HeelRays, CircleAroundTheCentreHasNoRises)
{
    Dou2Array circle;
    // Each point is 100 from the centre, so the radius rises nowhere; the tolerance below absorbs
    // rounding.
    for (int d = -90; d <= 90; ++d)
        circle.append(100 * std::cos(d * M_PI / 180), 100 * std::sin(d * M_PI / 180));
    const auto W = HeelSection::heelWindowSums(circle, 0);
    for (double w : W)
        EXPECT_NEAR(w, 0.0, 1e-6);
}

}  // namespace
