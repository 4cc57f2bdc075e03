/*
 * Checks the figures a DXF mesh is laid out with before any face is written: default settings,
 * slider accuracies, the profile sample positions, the prepared bulkhead list and the keel width
 * above the waterline. Each test sets the few hull values it needs on a bare mesh and reads the
 * results back. The hull values have to be set before the layout or preparation call, which works
 * from them.
 */
#include "DxfMeshFixture.h"

#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DxfMesh, ANewMeshHoldsTheDefaults)
{
    const DXF mesh;
    EXPECT_DOUBLE_EQ(mesh.GetAccuracyProfileReal(), 4.4);
    EXPECT_DOUBLE_EQ(mesh.GetAccuracyXS(), 8.7);
    EXPECT_EQ(mesh.GetAccuracyProfile(), 4);
    EXPECT_FALSE(mesh.GetBothSides());
    EXPECT_FALSE(mesh.CheckPointToLine);
    EXPECT_FALSE(mesh.ShowMsgBoxes);
    EXPECT_EQ(mesh.GetLastDateTimeStamp(), QStringLiteral("0000_0000"));
    EXPECT_EQ(mesh.GetTotBulk(), 0);
    EXPECT_TRUE(mesh.ActPreZmm.isEmpty());
}

// A higher slider value means a finer mesh, and the steps are uneven: the middle gives 8.887, not
// the 15.1 halfway between the ends. The profile accuracy is half the section accuracy. One mesh
// serves all cases, so each setting must fully replace the one before.
TEST(DxfMesh, SliderAccuracies)
{
    const struct {
        int value;
        double section;
    } cases[] = {{0, 30.1}, {25, 15.1}, {50, 8.887}, {75, 4.119}, {100, 0.1}};
    DXF mesh;
    for (const auto& c : cases) {
        mesh.SetAccuracyFromSlider(c.value);
        EXPECT_NEAR(mesh.GetAccuracyXS(), c.section, 0.001) << c.value;
        EXPECT_NEAR(mesh.GetAccuracyProfileReal(), c.section / 2, 0.001) << c.value;
    }
}

// Samples stand at every multiple of 10 from 10 to 4990, which makes 499. An enter or leave
// position off that grid, such as 205 or 4955, is added as a sample of its own, giving 500 or 501.
TEST(DxfMesh, ProfileSampleLayout)
{
    const struct {
        int length, enter, leave;
        // The waterline samples lie strictly between enter and leave: for 200 and 4950 they run
        // from 210 to 4940, so 474 of them, starting at index 20 of the full list.
        int samples, offset, waterline, firstWater, lastWater, lastSample;
    } cases[] = {
        {5000, 200, 4950, 499, 20, 474, 210, 4940, 4990},
        {5000, 205, 4950, 500, 21, 474, 210, 4940, 4990},
        {5000, 200, 4955, 500, 20, 475, 210, 4950, 4990},
        {5000, 205, 4955, 501, 21, 475, 210, 4950, 4990},
        {5005, 200, 4950, 499, 20, 474, 210, 4940, 4990},
    };
    for (const auto& c : cases) {
        DXF mesh;
        mesh.zStern = c.length;
        mesh.zEnter = c.enter;
        mesh.zLeave = c.leave;
        mesh.DimensionActPreArrays();
        EXPECT_EQ(mesh.ActPreZmm.size(), c.samples) << c.enter << " " << c.leave;
        // The upper bounds are last valid indices, one less than the counts.
        EXPECT_EQ(mesh.GetUpperBoundProfileDkSmKl(), c.samples - 1);
        EXPECT_EQ(mesh.OffsetActPreWa, c.offset) << c.enter;
        EXPECT_EQ(mesh.GetUpperBoundProfileWa(), c.waterline - 1) << c.leave;
        // Has to stop the test on failure, as the reads below index up to this position.
        ASSERT_GT(mesh.ActPreZmm.size(), mesh.OffsetActPreWa + c.waterline - 1);
        EXPECT_EQ(mesh.ActPreZmm.at(mesh.OffsetActPreWa), c.firstWater);
        EXPECT_EQ(mesh.ActPreZmm.at(mesh.OffsetActPreWa + c.waterline - 1), c.lastWater);
        EXPECT_EQ(mesh.ActPreZmm.last(), c.lastSample);
        EXPECT_TRUE(std::is_sorted(mesh.ActPreZmm.begin(), mesh.ActPreZmm.end()));
        EXPECT_TRUE(mesh.ActPreZmm.contains(c.enter) && mesh.ActPreZmm.contains(c.leave));
    }
}

TEST(DxfMesh, ASecondLayoutFollowsTheNewHull)
{
    DXF mesh;
    mesh.zStern = 5000;
    mesh.zEnter = 205;
    mesh.zLeave = 4950;
    mesh.DimensionActPreArrays();
    mesh.zStern = 4000;
    mesh.zEnter = 200;
    mesh.zLeave = 3950;
    mesh.DimensionActPreArrays();
    // A hull of 4000 has samples from 10 to 3990, so 399; the 500 of the first layout, with its
    // extra sample at 205, must leave nothing behind.
    EXPECT_EQ(mesh.ActPreZmm.size(), 399);
    EXPECT_EQ(mesh.ActDkY.size(), 399);
    EXPECT_FALSE(mesh.ActPreZmm.contains(205));
    EXPECT_EQ(mesh.OffsetActPreWa, 20);
}

TEST(DxfMesh, BulkheadListPreparation)
{
    ScriptedDialogService dialogs;
    DXF mesh;
    mesh.zEnter = 200;
    mesh.zLeave = 4950;
    // The argument is the last index, not the count: 9 makes room for the ten seeds, and writing
    // to index 10 throws.
    mesh.DimensionBZ(9);
    const int seeds[] = {4990, 200, 3000, 4950, 210, 2700, 4940, 10, 3200, 2900};
    for (int k = 0; k < 10; ++k)
        mesh.SetBZ(k, seeds[k]);
    EXPECT_THROW(mesh.SetBZ(10, 5), std::exception);
    // Sorts the list, then finds enter (200) at index 1 and leave (4950) at index 8. The
    // underwater bulkheads are those strictly between, indices 2 to 7, hence six with an offset of
    // 2.
    mesh.PrepareBulkhead();
    EXPECT_EQ(mesh.GetBZList(), QList<int>({10, 200, 210, 2700, 2900, 3000, 3200, 4940, 4950, 4990}));
    EXPECT_EQ(mesh.GetTotBulk(), 10);
    EXPECT_EQ(mesh.GetEnterNB(), 1);
    EXPECT_EQ(mesh.GetLeaveNB(), 8);
    EXPECT_EQ(mesh.GetTotUW(), 6);
    EXPECT_EQ(mesh.OffsetUW, 2);
    EXPECT_THROW(mesh.GetBZ(10), std::exception);

    // Equal positions collapse into one bulkhead. Neither enter nor leave is in this list, and
    // that raises no message.
    mesh.DimensionBZ(2);
    mesh.SetBZ(0, 3000);
    mesh.SetBZ(1, 3000);
    mesh.SetBZ(2, 3000);
    mesh.PrepareBulkhead();
    EXPECT_EQ(mesh.GetBZList(), QList<int>({3000}));
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // With no bulkhead slots the failure reaches the user as a message instead of an exception,
    // and the count of 1 from the previous list stays.
    mesh.DimensionBZ(-1);
    mesh.PrepareBulkhead();
    EXPECT_EQ(dialogs.messages, QStringList({"Exception: DXF PrepareBulkhead"}));
    EXPECT_EQ(mesh.GetTotBulk(), 1);
}

// The width grows linearly with height from xEnterLeave at the waterline to the seam end's width.
// Stern at 125 of 250: 20 + (50 - 20) / 2 = 35.
TEST(DxfMesh, KeelWidthOutOfTheWater)
{
    DXF mesh;
    mesh.xEnterLeave = 20;
    mesh.xBow = 50;
    mesh.yBow = 300;
    mesh.xStern = 50;
    mesh.yStern = 250;
    EXPECT_DOUBLE_EQ(mesh.rKeelWidthBowOutOfWater(0), 20);
    EXPECT_DOUBLE_EQ(mesh.rKeelWidthBowOutOfWater(300), 50);
    EXPECT_DOUBLE_EQ(mesh.rKeelWidthSternOutOfWater(125), 35);
    // A seam end at the waterline: no height to scale by, the keel width stays.
    mesh.yBow = 0;
    mesh.yStern = 0;
    EXPECT_DOUBLE_EQ(mesh.rKeelWidthBowOutOfWater(0), 20);
    EXPECT_DOUBLE_EQ(mesh.rKeelWidthSternOutOfWater(0), 20);
}

}  // namespace
