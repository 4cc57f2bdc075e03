#pragma once

#include "core/math/Angles.h"

#include <QString>

class CrossSection;

// What the bottom solvers share: their angle constants, written as the
// solvers use them, and the fall-back when an arc cannot be fitted.
namespace BottomSolvers {

using Angles::kHalfPi;
using Angles::kHalfPiNearest;
using Angles::kPi;
using Angles::kThreeHalfPi;
using Angles::kTwoPi;

// The centre of an arc of radius r through two points.
struct ArcCentre {
    double x = 0.0;
    double y = 0.0;
    // False when the two circles of radius r about the points do not meet in
    // two points; the centre is then the midpoint of the points, the nearest
    // sound estimate (exact when the circles touch).
    bool fitted = false;
};

// The centre on the upper (higher y) or the lower side of the two points.
ArcCentre centreHighY(double x1, double y1, double x2, double y2, double r);
ArcCentre centreLowY(double x1, double y1, double x2, double y2, double r);

// Records that the solver wrote an estimate rather than a settled fit, with
// the solver's own diagnostic text (empty when it has none).
void markUnsettled(CrossSection& section, const QString& note);

}  // namespace BottomSolvers
