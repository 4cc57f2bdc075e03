#pragma once

#include <optional>

class Kayak;
class TwkSmWthBez;

// The range within which the seam-width tweak window's arrows may move the
// chosen point: 40 mm clear of its neighbours (the points next to the ends
// within their near-end boxes), and a half-width outside the waterline, 10 mm
// over the least seam half-width and 1 mm under half the greatest seam width.
class SeamNudgeLimits {
public:
    struct Limits {
        int lower = 0;
        int upper = 0;
    };

    // No limits when no interior point is chosen: the arrows then refuse.
    static std::optional<Limits> location(TwkSmWthBez& curve);
    static std::optional<Limits> halfWidth(TwkSmWthBez& curve, Kayak& design);
};
