#pragma once

#include "design/WriteReadCore.h"

class Kayak;

// The design the side view shows, and its stored whole numbers, for every
// part of the side view that reads them.
namespace SideviewDesign {

Kayak& design();
int stored(WriteReadCore::Index index);

}  // namespace SideviewDesign
