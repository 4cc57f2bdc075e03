#pragma once

class CrossSection;

// The bottom solvers that need no search: the quarter circle in the inner
// corner (types 1 and 2), the concave arc on the whole diagonal (type 4), the
// diagonal itself (type 6) and the two limit-angle legs (type 12).
namespace BottomSolvers {

void Bot01LessSquare(CrossSection& xs);
void Bot02SquareDiagonal(CrossSection& xs);
void Bot04DiagonalLeast(CrossSection& xs);
void Bot06ExactDiagonal(CrossSection& xs);
void Bot12Maximum(CrossSection& xs);

}  // namespace BottomSolvers
