#include "core/BundlePictures.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(BundlePicturesTest, TheIconIsDrawnOnceAtItsSize)
{
    const QImage& icon = BundlePictures::HalvorenIcon48();
    EXPECT_EQ(icon.size(), QSize(48, 48));
    EXPECT_EQ(&icon, &BundlePictures::HalvorenIcon48());
    EXPECT_NE(icon.pixelColor(24, 24), icon.pixelColor(0, 0)) << "the picture is not blank";
}

// The kayak lies inside its tile with sea all round it: along each of the
// tile's four sides, two pixels in from its edge and clear of the rounded
// corners, every pixel is the tile's own blue. A hull whose outline reaches
// past its ends or bulges out of the tile paints over that border.
TEST(BundlePicturesTest, TheKayakLiesInsideItsTileWithSeaAllRound)
{
    const QImage& icon = BundlePictures::HalvorenIcon48();
    ASSERT_EQ(icon.size(), QSize(48, 48));
    const QColor sea(32, 96, 160);
    // The tile spans pixels 1 to 46 with corners of radius 8: pixels 2 and 3
    // in from each side, from 10 to 37 along it, are the tile's wholly.
    for (const int across : {2, 3, 44, 45}) {
        for (int along = 10; along <= 37; ++along) {
            EXPECT_EQ(icon.pixelColor(along, across), sea) << "top or bottom side at " << along << ", " << across;
            EXPECT_EQ(icon.pixelColor(across, along), sea) << "left or right side at " << across << ", " << along;
        }
    }
    // The hull, yellow, runs across the middle, its cockpit dark amid it.
    EXPECT_EQ(icon.pixelColor(20, 30), QColor(240, 200, 60));
    EXPECT_EQ(icon.pixelColor(30, 20), QColor(240, 200, 60));
    EXPECT_EQ(icon.pixelColor(25, 23), QColor(40, 40, 40));
}

// Without the rotation control's resource there is no picture, and no failure.
TEST(BundlePicturesTest, NoAxisPictureWithoutItsResource)
{
    EXPECT_TRUE(BundlePictures::Axis().isNull());
}

}  // namespace
