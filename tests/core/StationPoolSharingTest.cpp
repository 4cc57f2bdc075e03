#include "core/StationPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// However long a loaded machine takes to bring a thread: the ceiling only
// guards a pool that never does what is waited for.
constexpr auto kCeiling = std::chrono::seconds(60);

// A station's figure: a sum whose rounding tells one order of its terms
// from another, as a section's solve or a slice's area does.
double figureOf(int station, int seed)
{
    double v = 0.0;
    for (int k = 1; k <= 60; ++k)
        v += std::sin(station * 0.37 + seed * 1.1 + k) / (k + 0.1 * station);
    return v;
}

// What a pass of `count` stations gives: each station's figure and their
// sum in station order, and how often each station ran.
struct Figures {
    std::vector<double> stations;
    double sum = 0.0;
    std::vector<int> runs;
};

Figures aPass(int count, int seed, const std::function<void(int)>& besides = {})
{
    Figures f;
    f.stations.assign(static_cast<std::size_t>(count), 0.0);
    std::vector<std::atomic<int>> ran(static_cast<std::size_t>(count));
    StationPool::forEach(count, [&](int i) {
        if (besides)
            besides(i);
        f.stations[static_cast<std::size_t>(i)] = figureOf(i, seed);
        ran[static_cast<std::size_t>(i)].fetch_add(1, std::memory_order_relaxed);
    });
    for (const double v : f.stations)
        f.sum += v;
    for (const std::atomic<int>& r : ran)
        f.runs.push_back(r.load());
    return f;
}

// The figures of a plain loop, station by station.
Figures aLoop(int count, int seed)
{
    Figures f;
    for (int i = 0; i < count; ++i) {
        f.stations.push_back(figureOf(i, seed));
        f.sum += f.stations.back();
        f.runs.push_back(1);
    }
    return f;
}

// "" when the two are the same to the last bit, else where they part.
std::string partingOf(const Figures& got, const Figures& loop)
{
    if (got.runs != loop.runs)
        return "a station did not run once";
    for (std::size_t i = 0; i < loop.stations.size(); ++i) {
        if (std::bit_cast<std::uint64_t>(got.stations[i]) != std::bit_cast<std::uint64_t>(loop.stations[i]))
            return "station " + std::to_string(i);
    }
    if (std::bit_cast<std::uint64_t>(got.sum) != std::bit_cast<std::uint64_t>(loop.sum))
        return "the sum";
    return {};
}

// Waits, up to the ceiling, until `holds` does; whether it did.
template <typename Holds>
bool waitFor(Holds holds)
{
    const auto until = std::chrono::steady_clock::now() + kCeiling;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

class StationPoolThreads : public ::testing::Test {
protected:
    void TearDown() override { StationPool::setThreads(0); }
};

// Two threads running passes at once share the pool's workers between
// them: each pass gives the figures a loop gives, bit for bit, every
// station run once, whichever workers each pass finds free.
TEST_F(StationPoolThreads, TwoCallersAtOnceGiveTheFiguresOfOne)
{
    for (const int threads : {2, 4, 7}) {
        StationPool::setThreads(threads);
        const int counts[] = {3, 64, 301};
        std::vector<std::string> partings[2];
        std::atomic<int> ready{0};
        const auto caller = [&](int which) {
            ready.fetch_add(1);
            while (ready.load() < 2)
                std::this_thread::yield();
            for (int pass = 0; pass < 150; ++pass) {
                const int count = counts[pass % 3];
                const int seed = which * 1000 + pass;
                const std::string parting = partingOf(aPass(count, seed), aLoop(count, seed));
                if (!parting.empty())
                    partings[which].push_back("pass " + std::to_string(pass) + ": " + parting);
            }
        };
        std::thread first(caller, 0);
        std::thread second(caller, 1);
        first.join();
        second.join();
        for (int which = 0; which < 2; ++which) {
            EXPECT_TRUE(partings[which].empty()) << threads << " threads, caller " << which << ", "
                                                 << (partings[which].empty() ? "" : partings[which].front());
        }
    }
}

// Once a pass has ended the pool's workers sleep on their conditions, every
// one of them, until the next pass hands them work: none goes on looking.
TEST_F(StationPoolThreads, AfterAPassEveryWorkerSleeps)
{
    StationPool::setThreads(4);
    for (int round = 0; round < 3; ++round) {
        const Figures f = aPass(64, round, [](int) { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
        ASSERT_EQ(partingOf(f, aLoop(64, round)), "") << "round " << round;
        // A busy machine may hold a pass up, and the passes after it then
        // ask fewer workers: at least one was made and has work to leave.
        ASSERT_GE(StationPool::workersMade(), 1);
        EXPECT_TRUE(waitFor([] { return StationPool::workersAsleep() == StationPool::workersMade(); }))
            << "round " << round << ": " << StationPool::workersAsleep() << " of " << StationPool::workersMade()
            << " workers asleep";
    }
}

// The seats of the workers that ran a station of a pass of `count`
// stations, each of which takes `each`, and whether the pass gave a loop's
// figures.
struct SeatsOfAPass {
    std::set<int> seats;
    std::string parting;
};

SeatsOfAPass seatsOf(int count, int seed, std::chrono::microseconds each)
{
    SeatsOfAPass got;
    std::mutex mutex;
    got.parting = partingOf(aPass(count, seed, [&](int) {
                                std::this_thread::sleep_for(each);
                                if (!StationPool::onWorker())
                                    return;
                                const std::lock_guard<std::mutex> lock(mutex);
                                got.seats.insert(StationPool::seat());
                            }),
                            aLoop(count, seed));
    return got;
}

// A pass held up by a worker the machine sets aside inside a station (here
// its station's work sleeps, where the others take nothing once it has
// begun) ends with a loop's figures, and the passes after it use fewer of
// the workers, then all of them again once passes come back quick. Set
// aside far longer than a loaded machine takes to start the worker, which
// the calling thread's own stations wait for.
constexpr auto kSetAside = std::chrono::milliseconds(300);

TEST_F(StationPoolThreads, APassHeldUpInsideAStationHasThePassesAfterItUseFewerWorkers)
{
    StationPool::setThreads(4);
    ASSERT_EQ(seatsOf(48, 0, std::chrono::milliseconds(1)).seats, (std::set<int>{1, 2, 3}))
        << "every worker runs a pass of long stations";
    // The other threads' stations wait for seat 1 to take one, so that it
    // does before the pass is through.
    std::atomic<bool> setAside{false};
    const Figures held = aPass(64, 1, [&](int) {
        if (StationPool::onWorker() && StationPool::seat() == 1) {
            if (!setAside.exchange(true))
                std::this_thread::sleep_for(kSetAside);
            return;
        }
        waitFor([&] { return setAside.load(); });
    });
    ASSERT_TRUE(setAside.load()) << "the first worker ran none of the stations";
    EXPECT_EQ(partingOf(held, aLoop(64, 1)), "");
    const SeatsOfAPass after = seatsOf(48, 2, std::chrono::microseconds(200));
    EXPECT_EQ(after.parting, "");
    EXPECT_LE(after.seats.size(), 1u) << "the pass after the one held up used every worker";
    bool everyWorkerAgain = false;
    const auto until = std::chrono::steady_clock::now() + kCeiling;
    for (int pass = 3; !everyWorkerAgain && std::chrono::steady_clock::now() < until; ++pass) {
        const SeatsOfAPass quick = seatsOf(48, pass, std::chrono::microseconds(20));
        ASSERT_EQ(quick.parting, "") << "pass " << pass;
        everyWorkerAgain = quick.seats.size() == 3;
    }
    ASSERT_TRUE(everyWorkerAgain) << "passes coming back quick never used every worker again";
    // Setting the count starts afresh on every thread set.
    const Figures heldAgain = aPass(64, 4, [&](int) {
        if (StationPool::onWorker() && StationPool::seat() == 1) {
            if (setAside.exchange(false))
                std::this_thread::sleep_for(kSetAside);
            return;
        }
        waitFor([&] { return !setAside.load(); });
    });
    EXPECT_EQ(partingOf(heldAgain, aLoop(64, 4)), "");
    StationPool::setThreads(4);
    EXPECT_EQ(seatsOf(48, 5, std::chrono::milliseconds(1)).seats, (std::set<int>{1, 2, 3}));
}

// With every worker asleep, the calling thread wakes two and the workers
// wake the rest: a pass of long stations runs on every worker. Between
// passes one worker at a time looks for the next, the others sleep.
TEST_F(StationPoolThreads, WorkersWakeOneAnotherAndOneAtATimeLooks)
{
    for (const int threads : {3, 4, 7}) {
        std::set<int> every;
        for (int seat = 1; seat < threads; ++seat)
            every.insert(seat);
        for (int round = 0; round < 3; ++round) {
            // Each round on every thread set, whatever a loaded machine did
            // to the round before.
            StationPool::setThreads(threads);
            ASSERT_TRUE(waitFor([] { return StationPool::workersAsleep() == StationPool::workersMade(); }));
            const SeatsOfAPass woken = seatsOf(16 * threads, round, std::chrono::milliseconds(2));
            EXPECT_EQ(woken.parting, "");
            EXPECT_EQ(woken.seats, every) << threads << " threads, round " << round;
        }
        for (int pass = 0; pass < 300; ++pass)
            ASSERT_EQ(partingOf(aPass(200, pass), aLoop(200, pass)), "") << threads << " threads, pass " << pass;
    }
    EXPECT_EQ(StationPool::mostWorkersLookingAtOnce(), 1);
}

// Holds the thread for `length` by the clock, as a station's work does:
// a sleep would give the core away.
void workFor(std::chrono::nanoseconds length)
{
    const auto until = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < until) {
    }
}

// A pass whose stations took, the last time it ran, too little to pay for
// waking a worker runs on the calling thread alone, even right after a
// long pass, when a worker still looks for work and would begin it at
// once: the long pass's workers are through before the calling thread,
// whose own stations take longer. The long pass still spreads. A round now
// and then may go the other way on a loaded machine (a calling thread set
// aside while it timed the short pass takes it for a long one), so most
// rounds are asked, not all.
TEST_F(StationPoolThreads, APassTooShortToPayForAWakeRunsOnTheCallingThreadAndALongOneSpreads)
{
    StationPool::setThreads(4);
    std::atomic<int> onWorkers{0};
    const auto shortPass = [&] {
        onWorkers = 0;
        StationPool::forEach(8, [&](int) {
            workFor(std::chrono::nanoseconds(500));
            if (StationPool::onWorker())
                onWorkers.fetch_add(1);
        });
        return onWorkers.load();
    };
    const auto longPass = [&] {
        onWorkers = 0;
        StationPool::forEach(48, [&](int) {
            if (!StationPool::onWorker()) {
                workFor(std::chrono::microseconds(30));
                return;
            }
            workFor(std::chrono::microseconds(5));
            onWorkers.fetch_add(1);
        });
        return onWorkers.load();
    };
    // Each pass once, so that the pool knows their lengths.
    longPass();
    shortPass();
    // A busy machine holds up long passes, and the pool then keeps the
    // passes after one held up to fewer threads for a while: the rounds
    // counted are those whose long pass did spread, right after which a
    // worker looks for work.
    constexpr int kRounds = 40;
    constexpr int kMostRounds = 4000;
    int shortSpread = 0;
    int longSpread = 0;
    int round = 0;
    for (; round < kMostRounds && longSpread < kRounds; ++round) {
        if (longPass() == 0)
            continue;
        ++longSpread;
        shortSpread += shortPass() > 0 ? 1 : 0;
    }
    ASSERT_EQ(longSpread, kRounds) << "rounds whose long pass ran a station on a worker, of " << round;
    EXPECT_LE(shortSpread, kRounds / 4) << "rounds whose short pass ran a station on a worker";
}

// A worker stopped where it holds no station, as a busy machine stops a
// thread: seat 1 at its `stopAt`-th pause of a pass (1: as it wakes for the
// pass; 2: after its first station), held there until let go.
struct Stop {
    std::mutex mutex;
    std::condition_variable changed;
    int stopAt = 0;
    int pauses = 0;
    bool stopped = false;
    bool letGo = false;
    std::atomic<bool> ranOnSeat1{false};

    static Stop& now()
    {
        static Stop stop;
        return stop;
    }
    static void pause(int seat)
    {
        if (seat != 1)
            return;
        Stop& s = now();
        std::unique_lock<std::mutex> lock(s.mutex);
        if (++s.pauses != s.stopAt)
            return;
        s.stopped = true;
        s.changed.notify_all();
        s.changed.wait(lock, [&] { return s.letGo; });
        s.stopped = false;
        s.changed.notify_all();
    }
    bool isStopped()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return stopped;
    }
    void arm(int at)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        stopAt = at;
        pauses = 0;
        letGo = false;
        ranOnSeat1 = false;
    }
    void release()
    {
        std::unique_lock<std::mutex> lock(mutex);
        letGo = true;
        changed.notify_all();
        changed.wait_for(lock, kCeiling, [&] { return !stopped; });
        stopAt = 0;
    }
};

class StationPoolStoppedWorker : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override
    {
        Stop::now().release();
        StationPool::setWorkerPause(nullptr);
        StationPool::setThreads(0);
    }
};

// The pass ends, by the calling thread's own work, while a worker is
// stopped (woken for the pass but not begun, or between two of its
// stations): the stopped worker holds none of the stations, the calling
// thread and the other worker run them, and the figures are a loop's to
// the last bit. Passes after it end the same while the worker stays
// stopped, and once let go it finds its part taken back and sleeps.
TEST_P(StationPoolStoppedWorker, APassEndsWithoutIt)
{
    StationPool::setThreads(3);
    // The workers made, so that seat 1 is the first pass's, and asleep, so
    // that no pause of that pass is counted as one of the next.
    aPass(30, 0);
    ASSERT_TRUE(waitFor([] { return StationPool::workersAsleep() == StationPool::workersMade(); }));
    Stop& stop = Stop::now();
    stop.arm(GetParam());
    StationPool::setWorkerPause(&Stop::pause);
    std::promise<std::vector<std::string>> done;
    std::future<std::vector<std::string>> partings = done.get_future();
    std::thread caller([&] {
        std::vector<std::string> parted;
        // The other threads' stations wait until seat 1 is stopped, so
        // that its own stretch is left for it.
        const Figures first = aPass(120, 1, [&](int) {
            if (StationPool::onWorker() && StationPool::seat() == 1) {
                stop.ranOnSeat1 = true;
                return;
            }
            waitFor([&] { return stop.isStopped(); });
        });
        if (const std::string p = partingOf(first, aLoop(120, 1)); !p.empty())
            parted.push_back("the pass it stopped in: " + p);
        for (int pass = 2; pass < 8; ++pass) {
            if (const std::string p = partingOf(aPass(200, pass), aLoop(200, pass)); !p.empty())
                parted.push_back("pass " + std::to_string(pass) + ": " + p);
        }
        done.set_value(parted);
    });
    const bool ended = partings.wait_for(kCeiling) == std::future_status::ready;
    const bool stillStopped = stop.isStopped();
    stop.release();
    caller.join();
    ASSERT_TRUE(ended) << "the passes waited for the stopped worker";
    EXPECT_TRUE(stillStopped) << "the worker was never stopped";
    if (GetParam() == 2) {
        EXPECT_TRUE(stop.ranOnSeat1.load()) << "seat 1 ran no station before it was stopped";
    }
    EXPECT_EQ(partings.get(), std::vector<std::string>{});
    // Let go, the worker leaves the pass it was handed and sleeps.
    StationPool::setWorkerPause(nullptr);
    EXPECT_EQ(partingOf(aPass(90, 9), aLoop(90, 9)), "");
    EXPECT_TRUE(waitFor([] { return StationPool::workersAsleep() == StationPool::workersMade(); }))
        << StationPool::workersAsleep() << " of " << StationPool::workersMade() << " workers asleep";
}

INSTANTIATE_TEST_SUITE_P(Where, StationPoolStoppedWorker, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("AsItWakes") : std::string("BetweenStations");
                         });

}  // namespace
