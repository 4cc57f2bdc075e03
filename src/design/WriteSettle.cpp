/*
 * Without an installed callback, settled answers true, so writes go ahead.
 */
#include "design/WriteSettle.h"

namespace {

WriteSettle::Settle installed = nullptr;

}  // namespace

void WriteSettle::install(Settle settle)
{
    installed = settle;
}

bool WriteSettle::settled()
{
    return !installed || installed();
}
