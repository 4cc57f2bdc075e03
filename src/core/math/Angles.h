#pragma once

// The angle constants of the whole program, each written once. The right
// angle has two values that are not interchangeable: most formulas use pi/2
// as the hull lines have always written it, a few the double nearest to pi/2.
namespace Angles {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kHalfPi = 1.570796326794897;
inline constexpr double kHalfPiNearest = 1.5707963267948966;
inline constexpr double kThreeHalfPi = 3 * kHalfPi;
inline constexpr double kQuarterPi = kPi / 4;

// Degrees to radians with the nine-digit factor the hull lines were always
// drawn with; 90 degrees lands a hair above pi/2.
inline constexpr double kDegreeToRadian = 0.017453293;

// 85 degrees: the water angle of a section without underwater area, where
// the blend of the water angle towards the hull's ends starts.
inline constexpr double kNoAreaWaterAngle = 1.48352986419518;

}  // namespace Angles
