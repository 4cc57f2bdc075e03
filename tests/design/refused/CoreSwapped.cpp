// Stands in for a source of the program that gives the open design another
// design's core, its whole store changed beside the door: swapped with it,
// or (CORE_MOVED) moved into it. It must not compile (tests/CMakeLists.txt).
#include "design/Kayak.h"
#include "design/WriteReadCore.h"

#include <utility>

void changeTheStore(Kayak& open, Kayak& other)
{
#ifdef CORE_MOVED
    open.kayakCore = std::move(other.kayakCore);
#else
    std::swap(open.kayakCore, other.kayakCore);
#endif
}
