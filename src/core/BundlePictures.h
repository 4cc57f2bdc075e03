#pragma once

#include <QImage>

// The two pictures of the program's bundle, each kept for the whole run once
// it has been had, so every call returns the same picture.
namespace BundlePictures {

// "3Axis.png", the backdrop of the 3-D window's rotation control (67 by 173
// pixels), shipped as the resource ":/3Axis.png" of that control. A null
// picture while the resource is not available; the next call tries again.
const QImage& Axis();
// "HalvorenIcon48.png", the 48-pixel program icon of the start window: a
// kayak seen from above on a sea-blue tile, drawn by the program the first
// time it is asked for.
const QImage& HalvorenIcon48();

}  // namespace BundlePictures
