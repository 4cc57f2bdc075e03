/*
 * Overwrites every pixel of the caller's image, keeping size and format.
 */
#include "core/general/CanvasClearing.h"

namespace GeneralMethods {

void ClearCanvas(QImage& canvasImage)
{
    canvasImage.fill(Qt::white);
}

}  // namespace GeneralMethods
