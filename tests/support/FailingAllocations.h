#pragma once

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
    static void count(long failing = 0);
    // Stops counting: how many were asked for since count().
    static long stop();
};
