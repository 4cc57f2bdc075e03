#pragma once

class CrossSection;

// The concave arcs below the diagonal that need a search: type 3 slides one
// end of its chord until the arc holds the area, type 5 bends an arc on the
// whole diagonal.
namespace BottomSolvers {

void Bot03SlideDiagonalLess(CrossSection& xs);
void Bot05DiagonalLess(CrossSection& xs);

}  // namespace BottomSolvers
