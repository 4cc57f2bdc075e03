/*
 * Checks how a drag in pixels turns the view: the distance-to-degrees step alone, then the angles
 * it adds to, and last the angles at which up/down changes sign.
 */
#include "visual/ViewDrag.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewDrag, DistancesGiveWholeDegreesBelowARightAngle)
{
    // Each angle is asin(pixels / 400) in degrees, rounded down: 7 pixels give 1.003, so 1, while
    // 200 stops just short of 30. Past 400 it stays at 89, and the sign is dropped.
    const std::pair<int, int> table[] = {{6, 0}, {7, 1}, {50, 7}, {100, 14}, {200, 29},
                                         {283, 45}, {347, 60}, {400, 89}, {900, 89}, {-100, 14}};
    for (const auto& [pixels, degrees] : table)
        EXPECT_EQ(ViewDrag::dragAngle(pixels), degrees) << pixels;
}

TEST(ViewDrag, RightLeftWrapsAndUpDownFollowsTheEye)
{
    EXPECT_EQ(ViewDrag::dragged(0, 0, 100, 0).rightLeft, 14);
    // 170 + 20 = 190 passes 180, so it comes back as 190 - 360.
    EXPECT_EQ(ViewDrag::dragged(170, 0, 137, 0).rightLeft, -170);  // 20 degrees to the right
    EXPECT_EQ(ViewDrag::dragged(-170, 0, -137, 0).rightLeft, 170);
    EXPECT_EQ(ViewDrag::dragged(0, 0, 0, -200).upDown, 29);
    EXPECT_EQ(ViewDrag::dragged(120, 0, 0, -200).upDown, -29);
    // Up/down is neither wrapped nor held at 90: 80 + 29.
    EXPECT_EQ(ViewDrag::dragged(0, 80, 0, -200).upDown, 109);
    const ViewDrag::Angles a = ViewDrag::dragged(10, 5, -50, 50);
    EXPECT_EQ(a.rightLeftDelta, -7);
    EXPECT_EQ(a.upDownDelta, -7);
}

TEST(ViewDrag, TheSternHalfBeginsBeyondARightAngle)
{
    // A drag of 200 pixels upwards: 29 degrees up while the eye is in the
    // bow half, right/left -90 to 90 included; down beyond either side.
    const std::pair<int, int> table[] = {{0, 29},    {89, 29},    {90, 29},   {91, -29},  {180, -29},
                                         {-89, 29},  {-90, 29},   {-91, -29}, {-180, -29}};
    for (const auto& [rightLeft, upDownDelta] : table) {
        const ViewDrag::Angles a = ViewDrag::dragged(rightLeft, 10, 0, -200);
        EXPECT_EQ(a.upDownDelta, upDownDelta) << rightLeft;
        EXPECT_EQ(a.upDown, 10 + upDownDelta) << rightLeft;
        // No sideways pixels leave the angle as given, so -180 must not become 180.
        EXPECT_EQ(a.rightLeft, rightLeft) << rightLeft;
    }
}

}  // namespace
