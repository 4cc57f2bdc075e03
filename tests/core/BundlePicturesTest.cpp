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

// Without the rotation control's resource there is no picture, and no failure.
TEST(BundlePicturesTest, NoAxisPictureWithoutItsResource)
{
    EXPECT_TRUE(BundlePictures::Axis().isNull());
}

}  // namespace
