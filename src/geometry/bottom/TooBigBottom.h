#pragma once

#include <QString>

class CrossSection;

namespace BottomSolvers {

// The solve note of a section whose flat bottom reaches beyond its seam, in
// the designer's words; the pass's report puts the stations where %1 stands.
extern const QString beyondSeamNote;

// Type 13: more area than the angle limits allow. Two straight pieces from the
// keel corner through one corner point P to the waterline point, P pushed out
// towards the outer bottom corner, or a flat bottom carried beyond it, so
// that the half outline holds exactly half the required area.
void Bot13TooBig(CrossSection& xs);

}  // namespace BottomSolvers
