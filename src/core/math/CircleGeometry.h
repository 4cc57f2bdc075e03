#pragma once

// Circle, chord and segment geometry.
namespace MathMethods {

}  // namespace MathMethods
