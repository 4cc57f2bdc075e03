#pragma once

// Points on arcs and straights.
namespace MathMethods {

}  // namespace MathMethods
