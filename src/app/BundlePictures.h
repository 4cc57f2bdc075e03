#pragma once

#include <QImage>

// The two pictures of the program's bundle: "3Axis.png", the backdrop of the
// 3-D window's rotation control (67 by 173 pixels), and "HalvorenIcon48.png",
// the 48-pixel program icon of the start window. The program draws them
// itself the first time each is asked for and keeps them for the whole run,
// so every call returns the same picture.
namespace BundlePictures {

// "3Axis.png": the three circles (radius 20 about (33, 33), (33, 86) and
// (33, 140)) on which the rotation control's handles move.
const QImage& Axis();
// "HalvorenIcon48.png": a kayak seen from above on a sea-blue tile.
const QImage& HalvorenIcon48();

}  // namespace BundlePictures
