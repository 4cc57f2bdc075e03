#pragma once

// Points, lines, triangles and areas in the plane.
namespace MathMethods {

}  // namespace MathMethods
