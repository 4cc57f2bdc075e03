#pragma once

class Dou4Array;
class Int2Array;

namespace MathMethods {

// The control points of the inner anchors 1 to n-2 of a smooth chain of cubic
// Bezier segments through the first n rows of anchors (column 1 x, column 2
// y). Row i of controls holds anchor i's left x, left y, right x and right y;
// it must have n rows, and rows 0 and n-1 must already hold the end anchors'
// controls, because the segments next to the ends are sampled with them.
//
// Each inner anchor gets one straight handle line, first square to the
// bisector of the angle its neighbours make at it (cut back to the
// neighbours' stations), then turned twice to the direction of the curve
// itself, measured on the segments before and after it. Each handle is
// handleShare of the chord to its neighbour long. Rows 0 and n-1 are left as
// they are.
void smoothInnerHandles(const Int2Array& anchors, int n, Dou4Array& controls, double handleShare);

}  // namespace MathMethods
