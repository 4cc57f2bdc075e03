#pragma once

#include "design/DesignDoor.h"
#include "design/Kayak.h"
#include "design/WriteReadCore.h"

#include <functional>

// A file read as the windows read it: one entry through the design door, the
// design readied within it, a refusal told with the words that the file was
// not opened. True when the file was read and the design entered.
inline bool readThroughDoor(Kayak& design, const std::function<bool(const DesignWrite&)>& read)
{
    bool wasRead = false;
    const bool entered = DesignDoor::open(design, [&](const DesignWrite& write) {
        wasRead = read(write) && design.kayakCore->GetNewKayakReady(write);
    });
    return entered && wasRead;
}
