#pragma once

#include <QString>

class CrossSection;

// What the bottom solvers share: their angle constants, written as the
// solvers use them, and the fall-back when an arc cannot be fitted.
namespace BottomSolvers {

// The right angle as most formulas write it, and the double nearest to pi/2,
// which a few formulas use; the two are not interchangeable.
inline constexpr double kHalfPi = 1.570796326794897;
inline constexpr double kHalfPiNearest = 1.5707963267948966;
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kThreeHalfPi = 4.7123889803846915;
inline constexpr double kTwoPi = 6.283185307179586;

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
