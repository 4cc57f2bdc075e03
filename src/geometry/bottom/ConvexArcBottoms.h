#pragma once

class CrossSection;

// The convex arcs on the whole diagonal: type 7 bends the arc until it holds
// the area above the diagonal's triangle, type 8 is the fullest arc the
// binding angle limit allows.
namespace BottomSolvers {

void Bot07DiagonalMore(CrossSection& xs);
void Bot08DiagonalMost(CrossSection& xs);

}  // namespace BottomSolvers
