#pragma once

// Where a handle of the 3-D rotation control goes when dragged, and the
// angle it then stands for: 1 right/left, 2 up/down, 3 heel. The handle
// moves onto its circle of radius r about its origin in the pointer's
// direction (dx, dy, screen pixels from the origin, y down).
namespace AxisHandle {

struct Placed {
    int x = 0;  // new centre, relative to the origin
    int y = 0;
    int angle = 0;
};

Placed dragged(int code, int dx, int dy, int r);

}  // namespace AxisHandle
