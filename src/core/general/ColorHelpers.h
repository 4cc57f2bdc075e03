#pragma once

// Fading and enriching colours, the contour colour scale.
namespace GeneralMethods {

}  // namespace GeneralMethods
