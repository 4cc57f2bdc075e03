#pragma once

// The last slice of an evenly spaced run, bisection in a sorted array.
namespace GeneralMethods {

}  // namespace GeneralMethods
