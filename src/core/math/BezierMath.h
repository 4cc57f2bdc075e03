#pragma once

// Cubic Bezier coefficients and evaluation.
namespace MathMethods {

}  // namespace MathMethods
