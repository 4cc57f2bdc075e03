#pragma once

// The threads the program makes, made to fail as on a machine out of
// threads: linked into a test program, it stands in for pthread_create,
// which then refuses (EAGAIN) every thread after the first few made while
// failing. Otherwise every thread is made as the program makes it
// (FailingAllocations::makeThread, which a program linking this links too).
class FailingThreads {
public:
    // From now on, the first `made` threads are made and every one after
    // them refused.
    static void failAfter(int made);
    // Threads are made again.
    static void stop();
};
