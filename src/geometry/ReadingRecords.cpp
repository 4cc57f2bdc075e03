/*
 * Keeps two generations of shared records, and a replacement releases the older one.
 */
#include "geometry/ReadingRecords.h"

#include <utility>

void ReadingRecords::add(std::shared_ptr<const void> record)
{
    if (record)
        held.push_back(std::move(record));
}

void ReadingRecords::replaceWith(ReadingRecords&& other)
{
    before.swap(held);
    held.swap(other.held);
    // The swaps leave the oldest generation here, released now.
    other.held.clear();
}

void ReadingRecords::clear()
{
    held.clear();
    before.clear();
}
