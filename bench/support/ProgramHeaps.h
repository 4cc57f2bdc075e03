#pragma once

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// As the program's own main sets it before any thread: the threads share two
// heaps, so that what a benchmark keeps and spends is the program's. Called
// first thing in every benchmark's main.
inline void useTheProgramsHeaps()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}
