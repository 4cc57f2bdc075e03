/*
 * Refuses each call with a CheckedFailure, before anything touches the core.
 */
#include "persistence/DesignFileReader.h"

#include "core/CheckedFailure.h"

void DesignFileReader::openSP(WriteReadCore&, const QString&)
{
    throw CheckedFailure("Design files cannot be read yet");
}
