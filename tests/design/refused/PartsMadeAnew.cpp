// Stands in for a source of the program that makes the open design's core
// and parts anew, its store emptied beside the door. It must not compile
// (tests/CMakeLists.txt).
#include "design/Kayak.h"

void emptyTheStore(Kayak& open)
{
    open.Constructor();
}
