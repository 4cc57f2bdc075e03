#pragma once

#include <pthread.h>

// The program's allocations counted, and one of them made to fail as a
// machine out of memory fails it: linked into a test program, it stands in
// for the global operator new, which then throws std::bad_alloc for the
// chosen allocation of the thread that counts and of the stations' work of
// a pass on any thread, not those of other threads. Only while counting;
// otherwise every allocation is the system's.
class FailingAllocations {
public:
    // Counts the allocations from now on of the calling thread and of the
    // stations' work, the nth of them (from 1) failing; none fails for 0.
    // With the C library's (`withC`): the allocations of malloc, calloc and
    // realloc are counted too, among them those of Qt's containers and
    // texts, and a failing one gives no memory (a null pointer), as the
    // system's does.
    // (Not in a sanitizer's build, whose runtime owns the C library's
    // allocations: there only operator new's are counted.)
    // While a memory reserve is kept (MemoryReserve), the allocation that
    // would fail, as one the system could not give, gives the reserve back
    // and gets its memory, as in the program.
    // With `inARow` above 1, that many fail from the nth on (every one after
    // it for LONG_MAX), as a machine whose memory stays used up fails them.
    static void count(long failing = 0, bool withC = false, long inARow = 1);
    // While set, only the allocations the program's own code asks for are
    // counted and fail, not those asked for within the toolkit's libraries
    // (whose failure the program cannot go on from, and ends on).
    static void onlyTheProgramsOwn(bool only);
    // Stops counting: how many were asked for since count().
    static long stop();
    // The blocks the program holds taken at this moment, of every thread,
    // counted or not: those the C library and the global operator new gave
    // less those given back since the program started. Equal before and
    // after work that leaves nothing of itself behind.
    static long taken();

    // The next `count` threads made, of any thread, fail as the machine
    // fails one it finds no room for (pthread_create's EAGAIN): where a
    // memory reserve is kept, the reserve is given back and the thread made,
    // as in the program; past it, the program closes in its words.
    static void failThreads(long count);
    // A thread made as the program makes it (its stand-in for
    // pthread_create): one the machine finds no memory for gives back the
    // reserve and is made again (OutOfMemory::noThreadFor). A test program
    // with a stand-in of its own for pthread_create hands its threads here.
    static int makeThread(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                          void* argument) noexcept;
};
