// The main of every benchmark: every per-user folder points at a temporary
// folder, removed when the run ends.

#include "BenchHome.h"
#include "ProgramHeaps.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    useTheProgramsHeaps();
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
