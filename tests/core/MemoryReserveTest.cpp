// The memory the program keeps back, on a machine whose address space runs
// out (a child process under a bound): the allocation that meets the bound
// is given the reserve's room and succeeds, whether it is operator new's or
// the C library's (its aligned form among them); the reserve is then spent,
// the next allocations past its room fail as the machine's do, it cannot be
// taken again while the memory stays used, and once the memory is freed it
// is taken again.

#include "core/MemoryReserve.h"
#include "core/OutOfMemory.h"
#include "support/ChildProcess.h"
#include "support/FailingAllocations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// How a child ended.
enum Ended {
    Kept = 0,
    NotKept = 10,
    FailedWhileKept = 11,
    NeverSpent = 12,
    NoFailureAfter = 13,
    KeptWhileUsed = 14,
    NotKeptAgain = 15,
    NoBound = 16,
};

// The address space the process maps, bytes.
long long mappedNow()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    long long pages = -1;
    if (std::fscanf(statm, "%lld", &pages) != 1)
        pages = -1;
    std::fclose(statm);
    return pages < 0 ? -1 : pages * sysconf(_SC_PAGESIZE);
}

struct Allocator {
    const char* name;
    // A block of the size, or nullptr when the machine gives none.
    void* (*take)(std::size_t);
    void (*give)(void*);
};

const Allocator allocators[] = {
    {"operator new",
     [](std::size_t size) -> void* {
         try {
             return ::operator new(size);
         } catch (const std::bad_alloc&) {
             return nullptr;
         }
     },
     [](void* p) { ::operator delete(p); }},
    {"malloc", [](std::size_t size) { return std::malloc(size); }, [](void* p) { std::free(p); }},
    // The aligned form GLib's slices ask for.
    {"posix_memalign",
     [](std::size_t size) -> void* {
         void* made = nullptr;
         return posix_memalign(&made, 512, size) == 0 ? made : nullptr;
     },
     [](void* p) { std::free(p); }},
};

}  // namespace

TEST(MemoryReserve, TheAllocationThatMeetsTheBoundIsGivenTheReserveAndTheNextPastItsRoomFail)
{
    // Blocks of 1 MB, each mapped apart by the allocator (its threshold held,
    // where the blocks the test process freed before would have raised it),
    // so that their room is the bound's; 24 MB of room above what the
    // process maps with its reserve: the reserve's 16 MB is met within it.
    constexpr std::size_t block = std::size_t(1) << 20;
    constexpr long long room = 24LL << 20;
    for (const Allocator& allocator : allocators) {
        SCOPED_TRACE(allocator.name);
        const int result = ChildProcess::run([] { return alarm(60), mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1; }, [&] {
            if (!MemoryReserve::keep())
                return int(NotKept);
            const long long mapped = mappedNow();
            if (mapped < 0)
                return int(NoBound);
            const rlimit bound{rlim_t(mapped + room), rlim_t(mapped + room)};
            if (setrlimit(RLIMIT_AS, &bound) != 0)
                return int(NoBound);
            std::vector<void*> taken;
            taken.reserve(4096);
            // Up to the bound, and through it on the reserve's room.
            while (!MemoryReserve::spent()) {
                void* p = allocator.take(block);
                if (!p)
                    return int(FailedWhileKept);
                taken.push_back(p);
                if (taken.size() > 4000)
                    return int(NeverSpent);
            }
            // Past the reserve's room the machine has none.
            bool failed = false;
            for (int i = 0; i < 64 && !failed; ++i) {
                void* p = allocator.take(block);
                failed = p == nullptr;
                if (p)
                    taken.push_back(p);
            }
            if (!failed)
                return int(NoFailureAfter);
            if (MemoryReserve::keep())
                return int(KeptWhileUsed);
            for (void* p : taken)
                allocator.give(p);
            return MemoryReserve::keep() && !MemoryReserve::spent() ? int(Kept) : int(NotKeptAgain);
        });
        EXPECT_EQ(result, Kept) << "(-1: by a signal or a hang)";
    }
}

// With no reserve kept (a program that never keeps one), an allocation that
// finds no memory fails at once, and nothing counts as spent.
TEST(MemoryReserve, WithoutOneAFailedAllocationFailsAndNothingIsSpent)
{
    const int result = ChildProcess::run([] { return alarm(60), true; }, [] {
        const long long mapped = mappedNow();
        const rlimit bound{rlim_t(mapped + (8LL << 20)), rlim_t(mapped + (8LL << 20))};
        if (mapped < 0 || setrlimit(RLIMIT_AS, &bound) != 0)
            return int(NoBound);
        if (::malloc(std::size_t(64) << 20) != nullptr)
            return int(NoFailureAfter);
        return MemoryReserve::spent() || MemoryReserve::giveBack() ? int(NeverSpent) : int(Kept);
    });
    EXPECT_EQ(result, Kept) << "(-1: by a signal or a hang)";
}

// The reserve spent, the work under way asks on: a block of an everyday size
// that finds no memory again, which the toolkit would write through, closes
// the program in its closing words with the design kept aside (what
// saveAsideWith was given runs, and an allocation of its own that finds no
// memory is refused to it), not a null pointer handed back; a bulk block past
// it is refused for its caller to see. C library's and operator new's alike,
// for a small block and for one of three quarters of a megabyte, still under
// the 1 MB from which a block is bulk.
TEST(MemoryReserve, PastTheSpentReserveAnEverydayBlockClosesTheProgramInItsWordsWithTheDesignKept)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto runOutPastTheReserve = [](const Allocator& allocator, std::size_t everyday) {
        if (!MemoryReserve::keep())
            std::exit(NotKept);
        // The save uses up the closing's room: its own allocation that
        // finds none is refused (it closes nothing again), and it goes on.
        OutOfMemory::saveAsideWith([] {
            for (long i = 0; i < (64L << 20); ++i) {
                if (!std::malloc(256)) {
                    std::fputs("the design kept aside\n", stderr);
                    return;
                }
            }
        });
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        const long long mapped = mappedNow();
        const rlimit bound{rlim_t(mapped + (4LL << 20)), rlim_t(mapped + (4LL << 20))};
        if (mapped < 0 || setrlimit(RLIMIT_AS, &bound) != 0)
            std::exit(NoBound);
        // Bulk blocks through the bound and the reserve's room, until one is
        // refused: the program goes on.
        bool refused = false;
        for (int i = 0; i < 4000 && !refused; ++i)
            refused = allocator.take(std::size_t(1) << 20) == nullptr;
        if (!refused || !MemoryReserve::spent())
            std::exit(NeverSpent);
        // Then everyday blocks until none is left.
        for (long i = 0; i < (16L << 20); ++i) {
            if (!allocator.take(everyday))
                std::exit(FailedWhileKept);
        }
        std::exit(NoFailureAfter);
    };
    for (const Allocator& allocator : allocators) {
        for (const std::size_t everyday : {std::size_t(256), std::size_t(768) << 10}) {
            SCOPED_TRACE(std::string(allocator.name) + ", blocks of " + std::to_string(everyday));
            EXPECT_EXIT(runOutPastTheReserve(allocator, everyday), testing::ExitedWithCode(EXIT_FAILURE),
                        "HalvorenLT ran out of memory and has to close.*\n.*the design kept aside");
        }
    }
}

// A thread the machine finds no room for (its stack is mapped apart from the
// allocator, so no allocation meets the reserve for it) gives back the
// reserve and is made; the next past the spent reserve closes the program in
// its words with the design kept, rather than leaving whoever asked for it
// waiting on work no thread runs. The machine's refusal under an address
// bound, and the test hook's.
TEST(MemoryReserve, AThreadWithNoRoomIsMadeOnTheReserveAndPastItClosesTheProgramInItsWords)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Route {
        const char* name;
        // Sets the machine to refuse the next thread's stack; false when it cannot.
        bool (*refuseTheNext)();
    };
    // A stack of 12 MB: under a bound 1 MB past what is mapped, the first
    // finds room only in the reserve's 16 MB given back, the second none.
    constexpr std::size_t stack = std::size_t(12) << 20;
    static const Route routes[] = {
        {"an address bound",
         [] {
             static bool bound = false;
             if (bound)
                 return true;
             const long long mapped = mappedNow();
             const rlimit limit{rlim_t(mapped + (1LL << 20)), rlim_t(mapped + (1LL << 20))};
             bound = mapped >= 0 && setrlimit(RLIMIT_AS, &limit) == 0;
             return bound;
         }},
        {"the hook",
         [] {
             FailingAllocations::failThreads(1);
             return true;
         }},
    };
    const auto makeThreadsPastTheReserve = [](const Route& route) {
        if (!MemoryReserve::keep())
            std::exit(NotKept);
        OutOfMemory::saveAsideWith([] { std::fputs("the design kept aside\n", stderr); });
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) != 0 || pthread_attr_setstacksize(&attributes, stack) != 0)
            std::exit(NoBound);
        // Each thread waits for ever: its stack stays mapped.
        const auto waits = [](void*) -> void* {
            for (;;)
                pause();
        };
        pthread_t first{};
        if (!route.refuseTheNext())
            std::exit(NoBound);
        if (pthread_create(&first, &attributes, waits, nullptr) != 0)
            std::exit(FailedWhileKept);
        if (!MemoryReserve::spent())
            std::exit(NeverSpent);
        pthread_t second{};
        if (!route.refuseTheNext())
            std::exit(NoBound);
        pthread_create(&second, &attributes, waits, nullptr);
        std::exit(NoFailureAfter);
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        EXPECT_EXIT(makeThreadsPastTheReserve(route), testing::ExitedWithCode(EXIT_FAILURE),
                    "HalvorenLT ran out of memory and has to close.*\n.*the design kept aside");
    }
}

// The design's writing as the program closes waits on something that never
// comes (a lock the work that found no memory holds): the program still
// ends, in its closing words, within the bound it gives the writing.
TEST(MemoryReserve, AClosingWhoseWritingNeverEndsStillEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto closeWithAWritingThatWaits = [] {
        OutOfMemory::saveAsideWith([] {
            for (;;)
                pause();
        });
        OutOfMemory::endProgram();
    };
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EXIT(closeWithAWritingThatWaits(), testing::ExitedWithCode(EXIT_FAILURE),
                "HalvorenLT ran out of memory and has to close");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(90));
}
