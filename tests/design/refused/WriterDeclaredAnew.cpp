// Stands in for a source of the program that declares a class of the name of
// one that makes writes (MAKER, the design door or the design gate) for
// itself, to change the open design beside the door. It must not compile
// (tests/CMakeLists.txt).
#include "core/DesignWrite.h"
#include "core/NowCopy.h"
#include "geometry/DesignParts.h"

class MAKER {
public:
    static void change(DesignParts& open)
    {
        const DesignWrite::Held write(open);
        open.nowCopy()->nowInts(write).set2(1, 1);
    }
};
