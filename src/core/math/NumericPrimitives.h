#pragma once

// Minimum and maximum, cyclic indices, parity, rounding, clamping and tolerant comparisons.
namespace MathMethods {

}  // namespace MathMethods
