// Stands in for a source of the program that declares the fixtures' write
// for itself to change a design beside the door. Built as the program's
// sources are built it must not compile; built as a test's it does, so its
// refusal is the write's and nothing else (tests/CMakeLists.txt).
#include "core/DesignWrite.h"

struct DesignWriteFixture {
    static const DesignWrite& write()
    {
        static const DesignWrite minted;
        return minted;
    }
};

const DesignWrite& writeBesideTheDoor()
{
    return DesignWriteFixture::write();
}
