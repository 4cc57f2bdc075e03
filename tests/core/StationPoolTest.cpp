#include "core/CheckedFailure.h"
#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/HeldFailures.h"
#include "core/StationPool.h"
#include "support/ChildProcess.h"
#include "support/FailingThreads.h"
#include "support/LogCapture.h"
#include "support/ScriptedDialogService.h"

#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The pool at a count of threads for one case, the default again after it.
class StationPoolTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { StationPool::setThreads(GetParam()); }
    void TearDown() override { StationPool::setThreads(0); }
    ScriptedDialogService dialogs;
};

// Long enough that a worker started with the pass takes some of the
// stations before the calling thread is through them.
void aWhile()
{
    std::this_thread::sleep_for(std::chrono::microseconds(300));
}

// What a pass of 40 stations tells where stations 7, 19 and 33 each tell
// a failure, a notice and a log line, and 19 beeps: the boxes and the log
// in station order, whatever thread ran each.
TEST_P(StationPoolTest, WhatTheStationsTellIsToldInTheirOrder)
{
    const LogCapture log;
    std::vector<int> ran(40, 0);
    StationPool::forEach(40, [&](int i) {
        aWhile();
        ++ran[static_cast<std::size_t>(i)];
        if (i == 7 || i == 19 || i == 33) {
            FailureReporter::show(QStringLiteral("failure at %1").arg(i));
            FailureReporter::log(QStringLiteral("log at %1").arg(i));
            DialogService::instance().showMessage(QStringLiteral("notice at %1").arg(i),
                                                  DialogService::MessageKind::Notice);
        }
        if (i == 19)
            DialogService::instance().beep();
    });
    EXPECT_EQ(ran, std::vector<int>(40, 1));
    EXPECT_EQ(dialogs.messages, (QStringList{"failure at 7", "notice at 7", "failure at 19", "notice at 19",
                                             "failure at 33", "notice at 33"}));
    EXPECT_EQ(dialogs.failures(), (QStringList{"failure at 7", "failure at 19", "failure at 33"}));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(LogCapture::lines(), (QStringList{"log at 7", "log at 19", "log at 33"}));
}

// A failure thrown out of stations 12 and 25 is thrown again once what the
// stations before 12 told is told; what 12 told before it threw is told,
// and nothing of the stations after it.
TEST_P(StationPoolTest, TheFirstFailureInStationOrderIsThrownAfterWhatCameBefore)
{
    std::atomic<int> ran{0};
    try {
        StationPool::forEach(40, [&](int i) {
            aWhile();
            ++ran;
            if (i == 3 || i == 12 || i == 30)
                FailureReporter::show(QStringLiteral("told at %1").arg(i));
            if (i == 12 || i == 25)
                throw CheckedFailure(QStringLiteral("thrown at %1").arg(i).toStdString());
        });
        FAIL() << "no failure came out of the pass";
    } catch (const CheckedFailure& failure) {
        EXPECT_STREQ(failure.what(), "thrown at 12");
    }
    EXPECT_EQ(dialogs.messages, (QStringList{"told at 3", "told at 12"}));
    // A loop on one thread stops at the failure.
    if (GetParam() == 1) {
        EXPECT_EQ(ran.load(), 13);
    }
}

// The two-part form: every first part on the calling thread in station
// order, each second part after its first, a first part that throws ending
// the pass there, and what each station told in the order of a loop running
// both parts station by station.
TEST_P(StationPoolTest, TwoPartsTellAsALoopOfBoth)
{
    const QThread* caller = QThread::currentThread();
    std::vector<int> firstOrder;
    std::vector<int> secondRan(30, 0);
    bool firstOnCaller = true;
    try {
        StationPool::forEach(
            30,
            [&](int i) {
                firstOnCaller = firstOnCaller && QThread::currentThread() == caller;
                firstOrder.push_back(i);
                if (i % 10 == 4)
                    FailureReporter::show(QStringLiteral("first %1").arg(i));
                if (i == 24)
                    throw CheckedFailure("first part of 24");
            },
            [&](int i) {
                aWhile();
                ++secondRan[static_cast<std::size_t>(i)];
                if (i % 10 == 4 || i % 10 == 5)
                    FailureReporter::show(QStringLiteral("second %1").arg(i));
            });
        FAIL() << "no failure came out of the pass";
    } catch (const CheckedFailure& failure) {
        EXPECT_STREQ(failure.what(), "first part of 24");
    }
    EXPECT_TRUE(firstOnCaller);
    std::vector<int> upTo24(25);
    for (int i = 0; i < 25; ++i)
        upTo24[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(firstOrder, upTo24);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(secondRan[static_cast<std::size_t>(i)], i < 24 ? 1 : 0) << "station " << i;
    EXPECT_EQ(dialogs.messages, (QStringList{"first 4", "second 4", "second 5", "first 14", "second 14", "second 15",
                                             "first 24"}));
}

// A holder around the pass holds what the stations told, each distinct
// text once, as it holds a loop's.
TEST_P(StationPoolTest, AHolderAroundThePassHoldsWhatItTells)
{
    QList<DialogService::Message> held;
    {
        const HeldFailures holder;
        StationPool::forEach(24, [&](int i) {
            aWhile();
            FailureReporter::show(i % 2 ? QStringLiteral("odd") : QStringLiteral("even %1").arg(i / 8));
        });
        held = holder.messages();
    }
    QStringList texts;
    for (const DialogService::Message& m : held)
        texts.append(m.text);
    EXPECT_EQ(texts, (QStringList{"even 0", "odd", "even 1", "even 2"}));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Threads, StationPoolTest, ::testing::Values(1, 2, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "threads" + std::to_string(info.param);
                         });

TEST(StationPool, AtSeveralThreadsTheStationsRunOnMoreThanOne)
{
    StationPool::setThreads(4);
    QSet<const QThread*> threads;
    std::mutex mutex;
    std::atomic<bool> nestedOnItsThread{true};
    StationPool::forEach(32, [&](int) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const QThread* self = QThread::currentThread();
        // A pass inside a station's work runs on that station's thread.
        StationPool::forEach(3, [&](int) {
            if (QThread::currentThread() != self)
                nestedOnItsThread = false;
        });
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(self);
    });
    StationPool::setThreads(0);
    EXPECT_GT(threads.size(), 1);
    EXPECT_TRUE(nestedOnItsThread.load());
}

// Each pool thread that runs a station's work holds a seat of its own, from
// 1 up, for as long as it runs, and the calling thread holds none; threads
// the pool lets go of and makes anew as the count changes take seats freed
// by those that ended.
TEST(StationPool, EachWorkerHoldsASeatOfItsOwn)
{
    const QThread* caller = QThread::currentThread();
    std::mutex mutex;
    std::map<int, QSet<const QThread*>> threadsOfSeat;
    bool callerUnseated = true;
    for (const int threads : {4, 2, 7, 3, 7}) {
        StationPool::setThreads(threads);
        for (int pass = 0; pass < 5; ++pass) {
            threadsOfSeat.clear();
            StationPool::forEach(48, [&](int) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                const std::lock_guard<std::mutex> lock(mutex);
                if (QThread::currentThread() == caller)
                    callerUnseated = callerUnseated && StationPool::seat() == 0;
                else
                    threadsOfSeat[StationPool::seat()].insert(QThread::currentThread());
            });
            for (const auto& [seat, on] : threadsOfSeat) {
                EXPECT_GE(seat, 1) << threads << " threads";
                EXPECT_LT(seat, StationPool::kMostSeats) << threads << " threads";
                EXPECT_EQ(on.size(), 1) << "seat " << seat << ", " << threads << " threads";
            }
        }
    }
    StationPool::setThreads(0);
    EXPECT_TRUE(callerUnseated);
}

// However many stations and threads, and however the runs of each stretch
// fall to the threads, every station runs once: passes of light stations,
// whose runs the threads take from one another as fast as they can, and of
// stations of unequal weight.
TEST(StationPool, EveryStationRunsOnceWhateverTheCountAndThreads)
{
    for (const int threads : {2, 3, 4, 7}) {
        StationPool::setThreads(threads);
        for (const int count : {1, 2, 3, 7, 8, 9, 15, 16, 17, 63, 64, 65, 255, 256, 257, 801}) {
            for (const bool uneven : {false, true}) {
                std::vector<std::atomic<int>> ran(static_cast<std::size_t>(count));
                StationPool::forEach(count, [&](int i) {
                    if (uneven && i % 5 == 0)
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                    ran[static_cast<std::size_t>(i)].fetch_add(1);
                });
                int once = 0;
                for (const std::atomic<int>& r : ran)
                    once += r.load() == 1 ? 1 : 0;
                EXPECT_EQ(once, count) << threads << " threads, " << count << " stations, uneven " << uneven;
            }
        }
    }
    StationPool::setThreads(0);
}

// A process forked from one whose pool has threads has none of them, though
// its copy of the pool counts them (and may hold a lock one of them held as
// the process forked): its passes run whole on its own thread, and the
// process it came from goes on spreading its own.
TEST(StationPool, AForkedProcessRunsItsPassesOnItsOwnThread)
{
    StationPool::setThreads(4);
    const auto spreadOver = [] {
        QSet<const QThread*> threads;
        std::mutex mutex;
        int ran = 0;
        StationPool::forEach(64, [&](int) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            const std::lock_guard<std::mutex> lock(mutex);
            threads.insert(QThread::currentThread());
            ++ran;
        });
        return std::make_pair(threads, ran);
    };
    ASSERT_GT(spreadOver().first.size(), 1);
    const int child = ChildProcess::runWithTimeLimit(30, [&] {
        if (StationPool::threads() != 1)
            return 1;
        const auto [threads, ran] = spreadOver();
        return threads == QSet<const QThread*>{QThread::currentThread()} && ran == 64 ? 0 : 2;
    });
    EXPECT_EQ(child, 0);
    EXPECT_GT(spreadOver().first.size(), 1);
    StationPool::setThreads(0);
}

// The bytes of address space the process holds now.
std::size_t addressSpaceInUse()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (!statm)
        return 0;
    const bool read = std::fscanf(statm, "%lu", &pages) == 1;
    std::fclose(statm);
    return read ? pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

// The stack a thread made with the system's defaults takes.
std::size_t threadStack()
{
    pthread_attr_t attr;
    std::size_t size = 0;
    if (pthread_getattr_default_np(&attr) == 0) {
        pthread_attr_getstacksize(&attr, &size);
        pthread_attr_destroy(&attr);
    }
    return size;
}

// The figures of 300 stations, each worked out in a loop on this thread.
std::vector<double> onOneThread(const std::function<double(int)>& figure)
{
    std::vector<double> alone(300);
    for (std::size_t i = 0; i < alone.size(); ++i)
        alone[i] = figure(static_cast<int>(i));
    return alone;
}

// One pass of `figure` over the pool's stations, one for each figure of
// `alone`, which ends the process with 20 when a station ran other than once,
// 21 when a figure differs from the one a loop on one thread gave, and 22
// when more than `most` threads ran the stations. With `pause`, some stations
// take long enough that the threads there are take their parts.
void passOrEnd(const std::function<double(int)>& figure, const std::vector<double>& alone, int most, bool pause)
{
    const std::size_t stations = alone.size();
    std::vector<std::atomic<int>> ran(stations);
    std::vector<double> figures(stations, 0.0);
    std::vector<const QThread*> on(stations, nullptr);
    StationPool::forEach(static_cast<int>(stations), [&](int i) {
        ran[static_cast<std::size_t>(i)].fetch_add(1);
        figures[static_cast<std::size_t>(i)] = figure(i);
        on[static_cast<std::size_t>(i)] = QThread::currentThread();
        if (pause && i % 30 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    });
    for (const std::atomic<int>& r : ran) {
        if (r.load() != 1)
            std::_Exit(20);
    }
    if (std::memcmp(figures.data(), alone.data(), sizeof(double) * stations) != 0)
        std::_Exit(21);
    if (QSet<const QThread*>(on.begin(), on.end()).size() > most)
        std::_Exit(22);
}

// Passes over the pool at 4 threads, in a process whose address space has
// room for `room` more threads' stacks and no more, ended within half a minute
// (a pass that hangs is killed by the alarm): 0 when every pass ran each
// station once, in every station the figure a loop on one thread gives, and
// the process then ends as a program does.
[[noreturn]] void passesWithRoomForThreads(int room)
{
    alarm(30);
    const std::size_t stack = threadStack();
    if (stack < (std::size_t(1) << 20))
        std::_Exit(10);
    // The heap grows by what is asked of it, not by the test programs'
    // generous steps, and half a stack is to spare for what the passes
    // allocate: not enough for another thread.
    mallopt(M_TOP_PAD, 0);
    const std::size_t limit = addressSpaceInUse() + stack * static_cast<std::size_t>(room) + stack / 2 +
                              static_cast<std::size_t>(room) * (std::size_t(1) << 16);
    const rlimit asked{limit, limit};
    if (setrlimit(RLIMIT_AS, &asked) != 0)
        std::_Exit(11);
    if (room == 0) {
        // No thread can be made: else the case proves nothing.
        pthread_t probe;
        if (pthread_create(&probe, nullptr, [](void*) -> void* { return nullptr; }, nullptr) == 0) {
            pthread_join(probe, nullptr);
            std::_Exit(12);
        }
    }
    const auto figure = [](int i) {
        double x = 1.0 + i;
        for (int k = 0; k < 200; ++k)
            x = x * 1.000001 + 1.0 / (k + x);
        return x;
    };
    const std::vector<double> alone = onOneThread(figure);
    StationPool::setThreads(4);
    // No more threads run the stations than the limit left room for.
    for (int pass = 0; pass < 20; ++pass)
        passOrEnd(figure, alone, room + 1, false);
    // The program's own end: what it leaves of the pool lets it end.
    std::exit(0);
}

// A machine that cannot give the pool its threads (out of threads, or of
// address space for their stacks): every pass still ends, each station run
// once with the figure of one thread, whether no thread can be made or one
// can and the rest cannot. Run in a process of its own, started afresh, so
// that its pool has made no thread before the limit binds.
TEST(StationPool, APassEndsOnTheThreadsThereAreWhenThePoolsThreadsCannotBeMade)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int room : {0, 1}) {
        EXPECT_EXIT(passesWithRoomForThreads(room), ::testing::ExitedWithCode(0), "") << "room for " << room;
    }
}

// Passes over the pool at 4 threads while the system makes `made` more
// threads and refuses the rest, ended within half a minute: 0 when every
// pass ran each station once, with the figure a loop on one thread gives, on
// no more threads than were made; and once threads are made again, the
// passes keep to the threads made before, asking for none that would hold
// its stack for good on a machine short of memory. The process then ends as
// a program does.
[[noreturn]] void passesWithThreadsRefusedAfter(int made)
{
    alarm(30);
    const auto figure = [](int i) {
        double x = 1.0 + i;
        for (int k = 0; k < 200; ++k)
            x = x / 1.000003 + 1.0 / (k + x);
        return x;
    };
    const std::vector<double> alone = onOneThread(figure);
    StationPool::setThreads(4);
    const auto passes = [&](int most) {
        for (int pass = 0; pass < 20; ++pass)
            passOrEnd(figure, alone, most, true);
    };
    // The calling thread made its own thread record before the refusals.
    (void)QThread::currentThread();
    FailingThreads::failAfter(made);
    passes(made + 1);
    FailingThreads::stop();
    passes(made + 1);
    std::exit(0);
}

// A machine out of threads, whatever it lacks the memory for: every pass
// still ends, each station run once with the figure of one thread, whether
// no worker's thread can be made or some can and the rest cannot, and the
// pool asks for no thread after the system refused one. A process
// of its own for each, started afresh, so that its pool has made no thread
// before the refusals.
TEST(StationPool, APassEndsOnTheThreadsThereAreWhenTheSystemRefusesThreads)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int made : {0, 1, 2}) {
        EXPECT_EXIT(passesWithThreadsRefusedAfter(made), ::testing::ExitedWithCode(0), "") << made << " made";
    }
}

// The heaps the allocator keeps now, one for each thread that was given
// a heap of its own.
int allocatorHeaps()
{
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    if (!out)
        return -1;
    malloc_info(0, out);
    std::fclose(out);
    int heaps = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++heaps;
    std::free(text);
    return heaps;
}

// Passes at eight threads whose stations allocate, as the hull's do, in a
// program that let the allocator keep `heaps` heaps as it started: 0 when
// the allocator then keeps no more than those.
[[noreturn]] void passesThatAllocate(int most)
{
    alarm(30);
    mallopt(M_ARENA_MAX, most);
    StationPool::setThreads(8);
    for (int pass = 0; pass < 20; ++pass) {
        StationPool::forEach(400, [](int i) {
            std::vector<double> made(static_cast<std::size_t>(64 + i % 7), 1.0);
            std::this_thread::sleep_for(std::chrono::microseconds(made.size() % 3));
        });
    }
    const int heaps = allocatorHeaps();
    std::_Exit(heaps >= 1 && heaps <= most ? 0 : 20 + std::min(heaps, 50));
}

// Each thread given a heap of its own holds 64 MB of address space and what
// it freed there: the program lets its threads share two as it starts, so
// that a process short of address space still has room to make a thread,
// its own or Qt's, whose pool loses the job of a thread it cannot make. The
// setting is the program's: the pool keeps to two as to one and changes
// neither. A process of its own for each, so that no heap made before
// counts.
TEST(StationPool, ThePoolsThreadsShareTheHeapsTheProgramAllows)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int most : {2, 1}) {
        EXPECT_EXIT(passesThatAllocate(most), ::testing::ExitedWithCode(0), "") << most << " heaps allowed";
    }
}

TEST(StationPool, TheCountSetIsTheCountUsedAndNoneGivesTheDefaultBack)
{
    const int byDefault = StationPool::threads();
    EXPECT_GE(byDefault, 1);
    StationPool::setThreads(3);
    EXPECT_EQ(StationPool::threads(), 3);
    StationPool::setThreads(0);
    EXPECT_EQ(StationPool::threads(), byDefault);
}

}  // namespace
