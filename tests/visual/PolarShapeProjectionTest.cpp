/*
 * Checks the projection of a hull station's outline onto a view given by two angles in degrees,
 * the first turning it sideways and the second raising it. Each test fills a PolarShape, projects
 * it once and reads back the points, the box or the midpoints. The upright path appends each
 * point's mirror image after the originals, while the heeled path projects points already tilted.
 */
#include "support/ScriptedDialogService.h"
#include "visual/PolarShape.h"

#include <gtest/gtest.h>

namespace {

// A three-point outline: keel, seam, deck top; seam at row 1, waterline at
// row 0 unless said otherwise.
PolarShape station(int zDistance, float seamX = 100.0f, float seamY = 50.0f)
{
    PolarShape s;
    // The argument is the last row index, so 2 makes room for three rows.
    s.rawXY.myRedim(2);
    s.rawXY.set(0, 0.0f, -100.0f, -1.0f);
    s.rawXY.set(1, seamX, seamY, -1.0f);
    s.rawXY.set(2, 0.0f, 150.0f, -1.0f);
    s.eSeamLeft = 1;
    s.eWaterLeft = 0;
    s.zDistance = zDistance;
    return s;
}

TEST(PolarShapeProjection, WorkedExampleAtThirtyAndTwentyDegrees)
{
    PolarShape s = station(1000);
    s.rawXY_to_SphereXY(30, 20);
    EXPECT_NEAR(s.midWaterX(), 469.846328, 0.00001);
    EXPECT_NEAR(s.midWaterY(), 342.020112, 0.00001);
    // Distance, half-breadth and height each add a term: 1000·sin 30·cos 20 + 100·cos 30 - 50·sin
    // 30·sin 20 = 469.846 + 86.603 - 8.551.
    EXPECT_NEAR(s.projected().get1(1), 547.89838, 0.0001);
    EXPECT_NEAR(s.projected().get2(1), 389.00473, 0.0001);
    EXPECT_NEAR(s.projected().get1(4), 374.69330, 0.0001);
    EXPECT_FLOAT_EQ(s.projected().get2(4), s.projected().get2(1));
    // A mirrored point sits three rows after its original: seam 1 gives 4, waterline 0 gives 3.
    EXPECT_EQ(s.eSeamRight, 4);
    EXPECT_EQ(s.eWaterRight, 3);
    double lx = 0, ly = 0, rx = 0, ry = 0;
    s.GetSeamJunction(lx, ly, rx, ry);
    EXPECT_NEAR(lx, 547.89838, 0.0001);
    EXPECT_NEAR(rx, 374.69330, 0.0001);
    EXPECT_EQ(ly, ry);
    EXPECT_NEAR(s.midSeamX(), (547.89838 + 374.69330) / 2, 0.0001);
}

TEST(PolarShapeProjection, EndOnViewKeepsTheSectionAndItsMirror)
{
    PolarShape s = station(3000);
    s.rawXY_to_SphereXY(0, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.projected().get1(i), s.rawXY.get1(i));
        EXPECT_EQ(s.projected().get1(i + 3), -s.rawXY.get1(i));
        EXPECT_NEAR(s.projected().get2(i), s.rawXY.get2(i), 0.001);
    }
    // The left limit comes from the mirrored seam, as no raw point has a negative x.
    EXPECT_EQ(s.minX, -100.0);
    EXPECT_EQ(s.maxX, 100.0);
    EXPECT_NEAR(s.minY, -100.0, 0.001);
    EXPECT_NEAR(s.maxY, 150.0, 0.001);
}

TEST(PolarShapeProjection, SideAndTopViewsStackTheStationAtItsDistance)
{
    PolarShape side = station(2000);
    side.rawXY_to_SphereXY(90, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(side.projected().get1(i), 2000.0, 0.01);
    PolarShape top = station(2000);
    top.rawXY_to_SphereXY(0, 90);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(top.projected().get2(i), 2000.0f);
    PolarShape below = station(2000);
    below.rawXY_to_SphereXY(0, -90);
    EXPECT_NEAR(below.projected().get2(0), -2000.0, 0.001);
}

TEST(PolarShapeProjection, HeeledVariantProjectsEveryPointWithoutMirroring)
{
    PolarShape s = station(1000);
    // The right-hand rows are set by hand because the mirroring projection is not called here.
    s.eSeamRight = 4;
    s.eWaterRight = 3;
    s.rawXY_to_rawTiltXY(10);
    s.rawTiltXY_to_SphereXY(0, 0);
    ASSERT_EQ(s.projected().numElement(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(s.projected().get1(i), s.tilted().get1(i));
    EXPECT_NE(s.projected().get2(1), s.projected().get2(4));  // heeled: the seams are at different heights
}

TEST(PolarShapeProjection, EmptyOutlineReportsAtTheSeamAndKeepsTheResetBox)
{
    ScriptedDialogService dialogs;
    PolarShape s;
    s.zDistance = 500;
    s.rawXY_to_SphereXY(0, 0);
    EXPECT_EQ(s.projected().numElement(), 0);
    // The reset limits are inverted, so a first real point would replace both.
    EXPECT_EQ(s.maxX, -1999999999.0);
    EXPECT_EQ(s.minY, 1999999999.0);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Exception:PolarShape:rawXY_to_SphereXY")});
}

}  // namespace
