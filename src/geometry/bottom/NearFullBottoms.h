#pragma once

class CrossSection;

// The arcs that touch both limit lines: type 10 is the iso arc with the rest
// of the longer leg, type 11 a smaller arc rounding the turn at the
// intersection point, sized in closed form to hold the area.
namespace BottomSolvers {

void Bot10SquareDiagonal(CrossSection& xs);
void Bot11LessSquare(CrossSection& xs);

}  // namespace BottomSolvers
