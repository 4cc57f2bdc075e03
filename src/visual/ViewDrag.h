#pragma once

// Turning the 3-D view by dragging on its canvas: horizontal movement turns
// right/left, vertical movement up/down, measured from the press point.
namespace ViewDrag {

// floor(asin(min(|d|, 400) / 400) x 57.29577951): 0 .. 89 degrees.
int dragAngle(int pixels);

struct Angles {
    int rightLeftDelta;
    int upDownDelta;
    int rightLeft;  // wrapped into -180 .. 180
    int upDown;     // not limited
};
// The angles a drag of (dx, dy) screen pixels (y down) gives from the
// angles at the press.
Angles dragged(int rightLeft, int upDown, int dx, int dy);

}  // namespace ViewDrag
