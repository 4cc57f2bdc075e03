#pragma once

class CrossSection;

namespace BottomSolvers {

// Type 13: more area than the angle limits allow. Two straight pieces from the
// keel corner through one corner point P to the waterline point, P pushed out
// towards the outer bottom corner, or a flat bottom carried beyond it, so
// that the half outline holds exactly half the required area.
void Bot13TooBig(CrossSection& xs);

}  // namespace BottomSolvers
