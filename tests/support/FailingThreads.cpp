#include "support/FailingThreads.h"

#include "support/FailingAllocations.h"

#include <atomic>
#include <cerrno>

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
// before the C library's. Those not failed here are made as the program
// makes them (FailingAllocations::makeThread), which this program links.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                              void* argument) noexcept
{
    if (failing.load() && stillMade.fetch_sub(1) <= 0)
        return EAGAIN;
    return FailingAllocations::makeThread(thread, attributes, start, argument);
}
