#pragma once

#include <QImage>

// Erasing a canvas before it is drawn again.
namespace GeneralMethods {

// Clears the whole backing image of a canvas, its last row and column
// included, to the canvas background (white). Nothing else is drawn. Safe on
// a worker thread: it touches only the image.
void ClearCanvas(QImage& canvasImage);

}  // namespace GeneralMethods
