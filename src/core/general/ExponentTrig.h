#pragma once

// Cosine and sine raised to the power of a shape factor: the quarter arc's shaping primitive.
namespace GeneralMethods {

}  // namespace GeneralMethods
