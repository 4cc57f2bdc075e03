#include "support/FailingAllocations.h"

#include "core/StationPool.h"

#include <atomic>
#include <dlfcn.h>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<bool> countingC{false};
std::atomic<long> asked{0};
std::atomic<long> failingAt{0};
std::atomic<long> failingRun{1};
constinit thread_local bool countingThread = false;
std::atomic<long> blocksTaken{0};

void* tookOne(void* made)
{
    if (made)
        blocksTaken.fetch_add(1, std::memory_order_relaxed);
    return made;
}

// Whether this allocation, one that is counted, is the one that fails.
bool failsNow()
{
    const long n = asked.fetch_add(1, std::memory_order_relaxed) + 1;
    const long first = failingAt.load(std::memory_order_relaxed);
    return first > 0 && n >= first && n - first < failingRun.load(std::memory_order_relaxed);
}

bool counted()
{
    return counting.load(std::memory_order_relaxed) && (countingThread || StationPool::inStation());
}

bool countedC()
{
    return countingC.load(std::memory_order_relaxed) && counted();
}

std::atomic<bool> ownOnly{false};

// Whether the code at the address is the program's own (the test program,
// into which the program's libraries are linked), not a shared library's.
bool programsOwn(const void* caller)
{
    Dl_info own{};
    Dl_info asking{};
    static const bool found = dladdr(reinterpret_cast<const void*>(&programsOwn), &own) != 0;
    static const void* const programBase = found ? own.dli_fbase : nullptr;
    return dladdr(caller, &asking) != 0 && asking.dli_fbase == programBase;
}

void* allocate(std::size_t size, std::size_t alignment, const void* caller)
{
    if (counted() && (!ownOnly.load(std::memory_order_relaxed) || programsOwn(caller)) && failsNow())
        throw std::bad_alloc();
    if (size == 0)
        size = 1;
    void* made = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        made = __libc_malloc(size);
    } else {
        size = (size + alignment - 1) / alignment * alignment;
        made = std::aligned_alloc(alignment, size);
    }
    if (!tookOne(made))
        throw std::bad_alloc();
    return made;
}

}  // namespace

void FailingAllocations::count(long failing, bool withC, long inARow)
{
    counting.store(false);
    asked.store(0);
    failingAt.store(failing);
    failingRun.store(inARow);
    countingC.store(withC);
    countingThread = true;
    counting.store(true);
}

void FailingAllocations::onlyTheProgramsOwn(bool only)
{
    ownOnly.store(only);
}

long FailingAllocations::stop()
{
    counting.store(false);
    countingC.store(false);
    countingThread = false;
    return asked.load();
}

long FailingAllocations::taken()
{
    return blocksTaken.load();
}

// The C library's allocations stand in for the system's: glibc hands its
// own to a program that defines them, and keeps them under these names.
extern "C" void* malloc(std::size_t size) noexcept
{
    if (countedC() && failsNow()) {
        errno = ENOMEM;
        return nullptr;
    }
    return tookOne(__libc_malloc(size));
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept
{
    if (countedC() && failsNow()) {
        errno = ENOMEM;
        return nullptr;
    }
    return tookOne(__libc_calloc(count, size));
}

extern "C" void* realloc(void* p, std::size_t size) noexcept
{
    if (countedC() && size != 0 && failsNow()) {
        errno = ENOMEM;
        return nullptr;
    }
    void* made = __libc_realloc(p, size);
    // A block moved is the one taken still; one made anew is taken, one
    // given back with a size of 0 is not.
    if (!p && made)
        blocksTaken.fetch_add(1, std::memory_order_relaxed);
    else if (p && size == 0)
        blocksTaken.fetch_sub(1, std::memory_order_relaxed);
    return made;
}

extern "C" void free(void* p) noexcept
{
    if (p)
        blocksTaken.fetch_sub(1, std::memory_order_relaxed);
    __libc_free(p);
}

// The replaceable forms the others (arrays, nothrow) fall back on, and the
// deletes that go with them.
void* operator new(std::size_t size)
{
    return allocate(size, alignof(std::max_align_t), __builtin_return_address(0));
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocate(size, static_cast<std::size_t>(alignment), __builtin_return_address(0));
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
