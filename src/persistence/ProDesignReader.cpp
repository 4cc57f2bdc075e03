#include "persistence/ProDesignReader.h"

#include "core/CheckedFailure.h"

void ProDesignReader::openPro(WriteReadCore&, QTextStream&)
{
    throw CheckedFailure("Older professional design files cannot be read yet");
}
