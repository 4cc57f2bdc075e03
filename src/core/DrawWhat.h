#pragma once

// The switches that tell the hull renderer of the 3-D view what to draw. The
// 3-D window sets them from its check boxes before every drawing of the hull.
class DrawWhat {
public:
    bool HullEdge = false;
    bool SideEdge = false;
    bool DeckEdge = false;
    bool DeckFill = false;
    bool SideFill = false;
    bool HullFill = false;
    bool SeamLine = false;
    bool WaterLine = false;
    bool SeamJunction = false;
};
