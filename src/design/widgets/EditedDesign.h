#pragma once

#include "core/DesignWrite.h"

class Kayak;

// The open design as the design windows read and edit it: its store of
// whole numbers, and the update tracker told of each change.
namespace EditedDesign {

Kayak& design();
int stored(int index);
void store(const DesignWrite& write, int index, int value);
void announce(const char* key);

}  // namespace EditedDesign
