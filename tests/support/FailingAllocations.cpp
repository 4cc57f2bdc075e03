#include "support/FailingAllocations.h"

#include "core/StationPool.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> asked{0};
std::atomic<long> failingAt{0};
constinit thread_local bool countingThread = false;

void* allocate(std::size_t size, std::size_t alignment)
{
    if (counting.load(std::memory_order_relaxed) && (countingThread || StationPool::inStation())) {
        const long n = asked.fetch_add(1, std::memory_order_relaxed) + 1;
        if (n == failingAt.load(std::memory_order_relaxed))
            throw std::bad_alloc();
    }
    if (size == 0)
        size = 1;
    void* made = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        made = std::malloc(size);
    } else {
        size = (size + alignment - 1) / alignment * alignment;
        made = std::aligned_alloc(alignment, size);
    }
    if (!made)
        throw std::bad_alloc();
    return made;
}

}  // namespace

void FailingAllocations::count(long failing)
{
    counting.store(false);
    asked.store(0);
    failingAt.store(failing);
    countingThread = true;
    counting.store(true);
}

long FailingAllocations::stop()
{
    counting.store(false);
    countingThread = false;
    return asked.load();
}

// The replaceable forms the others (arrays, nothrow) fall back on, and the
// deletes that go with them.
void* operator new(std::size_t size)
{
    return allocate(size, alignof(std::max_align_t));
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
