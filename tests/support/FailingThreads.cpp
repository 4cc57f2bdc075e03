#include "support/FailingThreads.h"

#include <atomic>
#include <cerrno>

#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<bool> failing{false};
std::atomic<int> stillMade{0};

}  // namespace

void FailingThreads::failAfter(int made)
{
    stillMade.store(made);
    failing.store(true);
}

void FailingThreads::stop()
{
    failing.store(false);
}

// Every library's threads come here: the program's own definition stands
// before the C library's.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) noexcept
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create system = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (failing.load() && stillMade.fetch_sub(1) <= 0)
        return EAGAIN;
    return system(thread, attributes, start, argument);
}
