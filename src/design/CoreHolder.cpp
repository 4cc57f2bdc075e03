/*
 * Puts a new core in place of the owned one, after a write check or, for the friend class,
 * directly.
 */
#include "design/CoreHolder.h"

#include "design/WriteReadCore.h"

#include <utility>

CoreHolder::CoreHolder(const WritableDesign& design)
    : design(design)
{
}

// Defaulted here because unique_ptr needs the complete WriteReadCore to delete it.
CoreHolder::~CoreHolder() = default;

void CoreHolder::replace(const DesignWrite& write, std::unique_ptr<WriteReadCore> replacement)
{
    write.mustWrite(&design);
    take(std::move(replacement));
}

void CoreHolder::take(std::unique_ptr<WriteReadCore> replacement)
{
    core = std::move(replacement);
}
