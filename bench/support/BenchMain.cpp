// The main of every benchmark: every per-user folder points at a temporary
// folder, removed when the run ends.

#include "BenchHome.h"

#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // As the program's own main sets it before any thread: the threads share
    // two heaps, so that what a benchmark keeps and spends is the program's.
    mallopt(M_ARENA_MAX, 2);
#endif
    {
        const BenchHome home;
        if (!home.isValid())
            return 1;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return 0;
}
