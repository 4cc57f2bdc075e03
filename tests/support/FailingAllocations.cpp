#include "support/FailingAllocations.h"

#include "core/MemoryReserve.h"
#include "core/OutOfMemory.h"
#include "core/StationPool.h"

#include <atomic>
#include <dlfcn.h>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#if HALVOREN_C_ALLOCATIONS_STAND_IN
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<bool> countingC{false};
std::atomic<long> asked{0};
std::atomic<long> failingAt{0};
std::atomic<long> failingRun{1};
constinit thread_local bool countingThread = false;
std::atomic<long> blocksTaken{0};
std::atomic<long> threadsRefused{0};

void* tookOne(void* made)
{
    if (made)
        blocksTaken.fetch_add(1, std::memory_order_relaxed);
    return made;
}

// Whether this allocation, one that is counted, is the one that fails. As
// in the program, an allocation that finds no memory first gives back the
// memory reserve, where a test keeps one, and then finds the memory; one the
// machine refuses goes on as the program's does (OutOfMemory::noMemoryFor).
bool failsNow()
{
    const long n = asked.fetch_add(1, std::memory_order_relaxed) + 1;
    const long first = failingAt.load(std::memory_order_relaxed);
    return first > 0 && n >= first && n - first < failingRun.load(std::memory_order_relaxed)
           && !MemoryReserve::giveBack();
}

bool counted()
{
    return counting.load(std::memory_order_relaxed) && (countingThread || StationPool::inStation());
}

#if HALVOREN_C_ALLOCATIONS_STAND_IN
bool countedC()
{
    return countingC.load(std::memory_order_relaxed) && counted();
}
#endif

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
    if (alignment > alignof(std::max_align_t))
        size = (size + alignment - 1) / alignment * alignment;
    const auto system = [&]() -> void* {
#if HALVOREN_C_ALLOCATIONS_STAND_IN
        if (alignment > alignof(std::max_align_t))
            return __libc_memalign(alignment, size);
        return __libc_malloc(size);
#else
        if (alignment > alignof(std::max_align_t))
            return std::aligned_alloc(alignment, size);
        return std::malloc(size);
#endif
    };
    void* made = system();
    if (!made && OutOfMemory::noMemoryFor(size))
        made = system();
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

void FailingAllocations::failThreads(long count)
{
    threadsRefused.store(count);
}

int FailingAllocations::makeThread(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                                   void* argument) noexcept
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create system = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    long refused = threadsRefused.load();
    while (refused > 0 && !threadsRefused.compare_exchange_weak(refused, refused - 1)) {
    }
    int made = refused > 0 ? EAGAIN : system(thread, attributes, start, argument);
#if HALVOREN_C_ALLOCATIONS_STAND_IN
    if (made != 0 && OutOfMemory::noThreadFor(made))
        made = system(thread, attributes, start, argument);
#endif
    return made;
}

#if HALVOREN_C_ALLOCATIONS_STAND_IN
// Threads, as the program stands in for pthread_create. Weak: a test
// program with a stand-in of its own (support/FailingThreads.h) keeps that
// one, which hands its threads to makeThread.
extern "C" __attribute__((weak)) int pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                                                    void* (*start)(void*), void* argument) noexcept
{
    return FailingAllocations::makeThread(thread, attributes, start, argument);
}

// The C library's allocations stand in for the system's: glibc hands its
// own to a program that defines them, and keeps them under these names.
extern "C" void* malloc(std::size_t size) noexcept
{
    if (countedC() && failsNow()) {
        errno = ENOMEM;
        return nullptr;
    }
    void* made = __libc_malloc(size);
    if (!made && OutOfMemory::noMemoryFor(size))
        made = __libc_malloc(size);
    return tookOne(made);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept
{
    if (countedC() && failsNow()) {
        errno = ENOMEM;
        return nullptr;
    }
    void* made = __libc_calloc(count, size);
    if (!made && OutOfMemory::noMemoryFor(size, count))
        made = __libc_calloc(count, size);
    return tookOne(made);
}

extern "C" void* realloc(void* p, std::size_t size) noexcept
{
    if (countedC() && size != 0 && failsNow()) {
        errno = ENOMEM;
        return nullptr;
    }
    void* made = __libc_realloc(p, size);
    if (!made && size != 0 && OutOfMemory::noMemoryFor(size))
        made = __libc_realloc(p, size);
    // A block moved is the one taken still; one made anew is taken, one
    // given back with a size of 0 is not.
    if (!p && made)
        blocksTaken.fetch_add(1, std::memory_order_relaxed);
    else if (p && size == 0)
        blocksTaken.fetch_sub(1, std::memory_order_relaxed);
    return made;
}

// The aligned forms, as the program stands in for them.
extern "C" void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    if (countedC() && failsNow()) {
        errno = ENOMEM;
        return nullptr;
    }
    void* made = __libc_memalign(alignment, size);
    if (!made && errno == ENOMEM && OutOfMemory::noMemoryFor(size))
        made = __libc_memalign(alignment, size);
    return tookOne(made);
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return memalign(alignment, size);
}

extern "C" int posix_memalign(void** made, std::size_t alignment, std::size_t size) noexcept
{
    return OutOfMemory::alignedBlock(&memalign, made, alignment, size);
}

extern "C" void free(void* p) noexcept
{
    if (p)
        blocksTaken.fetch_sub(1, std::memory_order_relaxed);
    __libc_free(p);
}
#endif

// A block operator new made goes back. Where the C library's free is stood in
// for, it counts the block given back; elsewhere (a sanitizer's build) the
// count is kept here, for the blocks operator new counted.
static void giveBack(void* p) noexcept
{
#if !HALVOREN_C_ALLOCATIONS_STAND_IN
    if (p)
        blocksTaken.fetch_sub(1, std::memory_order_relaxed);
#endif
    std::free(p);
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
    giveBack(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    giveBack(p);
}

void operator delete(void* p, std::align_val_t) noexcept
{
    giveBack(p);
}

void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    giveBack(p);
}
