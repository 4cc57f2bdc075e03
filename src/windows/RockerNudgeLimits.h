#pragma once

#include <optional>

class Kayak;
class TwkRckBez;

// The range within which the rocker tweak window's arrows may move the chosen
// point, by the zone of its station: ahead of Enter and aft of Leave it
// keeps 20 mm from its neighbours, stays above the waterline and 5 mm under
// the seam (the points next to the ends keep to their near-end boxes);
// between them it keeps 30 mm from its neighbours and stays under the
// waterline, above the deepest draft.
class RockerNudgeLimits {
public:
    struct Limits {
        int lower = 0;
        int upper = 0;
    };

    // No limits when no interior point is chosen or its station lies at or
    // beyond the hull's length: the arrows then refuse.
    static std::optional<Limits> location(TwkRckBez& curve, Kayak& design);
    static std::optional<Limits> height(TwkRckBez& curve, Kayak& design);
};
