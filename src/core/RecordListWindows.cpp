/*
 * Holds one pointer to the list window service, which install must set before instance can hand it
 * out.
 */
#include "core/RecordListWindows.h"

#include "core/CheckedFailure.h"

namespace {

RecordListWindows* installed = nullptr;

}  // namespace

RecordListWindows& RecordListWindows::instance()
{
    if (!installed)
        throw CheckedFailure("no list windows are installed");
    return *installed;
}

void RecordListWindows::install(RecordListWindows* service)
{
    installed = service;
}
