#include "core/StationPool.h"

#include "core/DialogService.h"
#include "core/OutOfMemory.h"
#include "core/FailureReporter.h"
#include "core/PerThread.h"

#include <QList>
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <typeinfo>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif
#include <pthread.h>

namespace {

// No machine this program meets has more cores than this worth a thread.
constexpr int kMostThreads = 64;
static_assert(StationPool::kMostSeats >= 2 * kMostThreads);

std::atomic<int> chosen{0};

using Clock = std::chrono::steady_clock;

// How long a thread with no station left looks for what it waits for (the
// next pass's handing, the last station another thread runs) before it
// sleeps: about the time a pass's worker takes to wake, within which the
// passes of one computation follow one another on free cores. One thread
// looks at a time, no more (the calling thread first, then one worker): a
// thread that looked on would spend a busy machine's cores on nothing and
// take them from the threads with work, the calling thread among them.
constexpr auto kLookFor = std::chrono::microseconds(40);
// The looks between two readings of the clock.
constexpr int kLooksBetweenClocks = 16;

// The worker that looks now (its seat), 0 for none; and the calling threads
// that look now for a worker to leave its station, which the worker's look
// gives way to: a worker's wait holds up no pass.
std::atomic<int> looker{0};
std::atomic<int> callersLooking{0};
// The pool's workers looking at once now, and the most ever.
std::atomic<int> workersLookingNow{0};
std::atomic<int> mostWorkersLooking{0};

// A pass is held up when it ended later, by more than this, than twice the
// time the calling thread alone would have taken through its stations at
// the pace it ran its own: a worker the machine set aside inside a station,
// or kept from beginning, cost it far more than the others' stations gave.
// A station's own unevenness, a worker that woke late, or one the machine
// set aside for less than its usual turn elsewhere costs less: on a loaded
// machine the other threads' stations still pay for those.
constexpr auto kHeldUpBeyond = std::chrono::milliseconds(1);
// After a pass held up, the passes after it use half the workers, and one
// more after so many passes came back quick in a row: each pass held up
// doubles the number (up to the most), each quick pass on every thread
// asked for brings it down by one.
constexpr int kFirstQuickPasses = 8;
constexpr int kMostQuickPasses = 256;
// Setting the count starts the calling threads afresh on the threads set.
std::atomic<unsigned> countSet{0};

// A moment's rest in a loop that looks for another thread's work.
inline void restAMoment()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

// A process forked from this one has none of the pool's threads, though its
// copy of the pool still counts them and may hold a lock one of them held:
// its passes run in turn on the calling thread.
std::atomic<bool> forked{false};

// The cores the program may run on: those of its affinity where the system
// tells them (a program pinned to one core runs its passes on one thread).
int cores()
{
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0)
            return count;
    }
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int defaultThreads()
{
    static const int count = [] {
        const QByteArray set = qgetenv("HALVOREN_STATION_THREADS");
        bool ok = false;
        const int asked = set.toInt(&ok);
        return ok && asked > 0 ? asked : cores();
    }();
    return count;
}

// What one station told, in order.
struct Told {
    enum class Kind { Message, Question, Beep, Log };
    Kind kind;
    QString text;
    DialogService::MessageKind messageKind = DialogService::MessageKind::Notice;
    DialogService::Question question = DialogService::Question::YesNo;
};

struct Station {
    QList<Told> told;
    std::exception_ptr failure;
};

// Holds what the station a thread runs tells, in the station's own list.
class Holder final : public DialogService {
public:
    Holder();
    ~Holder() override;
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    void showMessage(const QString& text, MessageKind kind) override { hold(Told{Told::Kind::Message, text, kind}); }
    void runQuestion(Question kind) override
    {
        Told told{Told::Kind::Question, QString()};
        told.question = kind;
        hold(told);
    }
    void beep() override { hold(Told{Told::Kind::Beep, QString()}); }
    void log(const QString& line) { hold(Told{Told::Kind::Log, line}); }
    void fail(std::exception_ptr failure)
    {
        station->failure = std::move(failure);
        anything->store(true, std::memory_order_relaxed);
    }

    Station* station = nullptr;
    // Set once a station of the pass tells anything or fails: a pass of
    // stations that told nothing has nothing to tell after them.
    std::atomic<bool>* anything = nullptr;

private:
    void hold(const Told& told)
    {
        station->told.append(told);
        anything->store(true, std::memory_order_relaxed);
    }

    DialogService* previous;
};

thread_local Holder* holding = nullptr;
// How deep the calling thread is in stations' work, of a spread pass or of
// one run as a plain loop alike.
thread_local int inWork = 0;

// Marks the thread as running a station's work while it lives.
struct InWork {
    InWork() { ++inWork; }
    ~InWork() { --inWork; }
    InWork(const InWork&) = delete;
    InWork& operator=(const InWork&) = delete;
};
// The stations of the calling thread's last pass, kept while none of them
// told anything or failed.
struct QuietStations {
    std::vector<Station> stations;
};
thread_local bool working = false;
// The worker's seat while it runs a pass's stations, 0 elsewhere.
thread_local int seatNow = 0;

// What a calling thread learnt of its own passes: how many threads they use
// now, fewer than asked once a pass was held up, until passes come back
// quick.
struct Pace {
    unsigned countSeen = ~0u;
    int inUse = 1;
    int quickNeeded = kFirstQuickPasses;
    int quickSeen = 0;

    // The threads the next pass uses of the `asked`.
    int threadsOf(int asked)
    {
        const unsigned set = countSet.load(std::memory_order_relaxed);
        if (set != countSeen) {
            countSeen = set;
            inUse = asked;
            quickNeeded = kFirstQuickPasses;
            quickSeen = 0;
        }
        inUse = std::clamp(inUse, 1, asked);
        return inUse;
    }
    // A pass at fewer threads than asked (or at one) came back quick.
    void quick(int asked)
    {
        if (inUse >= asked) {
            quickSeen = 0;
            quickNeeded = std::max(kFirstQuickPasses, quickNeeded - 1);
            return;
        }
        if (++quickSeen >= quickNeeded) {
            ++inUse;
            quickSeen = 0;
        }
    }
    // A pass at `used` threads was held up.
    void heldUp(int used)
    {
        inUse = std::max(1, used / 2);
        quickNeeded = std::min(kMostQuickPasses, quickNeeded * 2);
        quickSeen = 0;
    }
};
constinit thread_local Pace pace;

// A pass spreads over one more thread for each stretch of this much work it
// holds, by its stations' time on one thread: a thread woken for less would
// cost in waking and sleeping, on its core and the calling thread's, about
// what it took off the pass, and a pass shorter than one such stretch runs
// on the calling thread alone, waking none.
constexpr std::int64_t kWorkPerThreadNs = 25'000;

// What the calling thread learnt of the length of its passes, by the work
// they run (the work of one place in the code has the same type every
// time): the time one of its stations last took. A pass of work not seen
// yet, or whose place was forgotten for another, spreads over every thread
// it may use. Setting the count starts afresh.
struct PassLengths {
    struct Place {
        const std::type_info* work = nullptr;
        std::int64_t nsPerStation = 0;
    };
    static constexpr int kPlaces = 16;
    std::array<Place, kPlaces> places{};
    int nextPlace = 0;
    unsigned countSeen = ~0u;

    // The record of the work's place, made in place of the oldest if none.
    Place& of(const std::type_info& work)
    {
        const unsigned set = countSet.load(std::memory_order_relaxed);
        if (set != countSeen) {
            countSeen = set;
            places = {};
            nextPlace = 0;
        }
        for (Place& place : places) {
            if (place.work == &work)
                return place;
        }
        Place& made = places[static_cast<std::size_t>(nextPlace)];
        nextPlace = (nextPlace + 1) % kPlaces;
        made = Place{&work, 0};
        return made;
    }
    // The threads a pass of `count` stations of the place pays for, of the
    // `usable`.
    static int threadsPaidFor(const Place& place, int count, int usable)
    {
        if (place.nsPerStation <= 0)
            return usable;
        const std::int64_t work = place.nsPerStation * count;
        return static_cast<int>(std::clamp<std::int64_t>(work / kWorkPerThreadNs, 1, usable));
    }
    // A pass of the place ran `stations` in `took`. A pass that took far
    // longer than the one before counts twice the time of that one: the
    // machine may have set the thread aside, which tells nothing of the
    // work, and a pass that grows longer still is spread wider pass by pass.
    static void ran(Place& place, Clock::duration took, int stations)
    {
        if (stations <= 0)
            return;
        const std::int64_t each =
            std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::nanoseconds>(took).count() / stations);
        place.nsPerStation = place.nsPerStation > 0 ? std::min(each, 2 * place.nsPerStation) : each;
    }
};
constinit thread_local PassLengths lengths;

Holder::Holder()
    : previous(DialogService::installedForThisThread())
{
    DialogService::installForThisThread(this);
    holding = this;
}

Holder::~Holder()
{
    holding = nullptr;
    DialogService::installForThisThread(previous);
}

struct Worker;
void leaveRunning(Worker& self, std::uint64_t word);

// One spread pass: the stations, in one stretch of neighbours for each
// thread, taken one station at a time from the bow end of each stretch; a
// thread done with its own stretch takes stations from the others'. A
// thread holds no station but the one it runs, so a thread the machine sets
// aside holds up the pass by no more than that station: the calling thread
// and the threads still running take the rest.
struct Pass {
    // Its own cache line, so that threads taking stations of their own
    // stretch do not slow one another.
    struct alignas(64) Stretch {
        std::atomic<int> next{0};
        int end = 0;
    };

    const std::function<void(int)>* work = nullptr;
    // The stations of the pass, the first `count` of these.
    std::vector<Station> stations;
    int count = 0;
    // The station whose first part failed, the last of the pass, or -1.
    int failedFirst = -1;
    // The first station, in station order, whose work failed so far. Only
    // its failure is thrown again; a station after it is neither run nor
    // holds its failure, as a pass on one thread never runs it. Short of
    // memory every station may fail, and an exception held for each would
    // use up the runtime's reserve for exceptions, which ends the program.
    std::atomic<int> firstFailed{std::numeric_limits<int>::max()};
    std::atomic<bool> anything{false};
    // Whether a handler above the calling thread takes a want of memory: a
    // station's work on any thread passes it on as the caller's would.
    bool memoryHandledAbove = false;
    // One for each thread of the pass, in the pass itself: handing out a
    // pass takes no memory.
    std::array<Stretch, kMostThreads> stretches;
    int stretchCount = 1;
    // How many stations the calling thread ran.
    int ranByCaller = 0;
    // The workers handed the pass, the first `handedCount`, and the next of
    // them to see to: the calling thread sees to two, and each worker as it
    // begins to the next two, waking each that sleeps. One that is awake
    // (the one that looks, or one on its way to sleep) begins by itself and
    // sees to the next two in its turn, so that the calling thread wakes no
    // more than two before its first station, and none where the worker
    // that looks begins the pass.
    std::array<Worker*, kMostThreads> handed{};
    int handedCount = 0;
    std::atomic<int> nextToWake{0};

    void wakeNext(int wakes);

    void share(int threads)
    {
        stretchCount = threads;
        for (int t = 0; t < threads; ++t) {
            stretches[static_cast<std::size_t>(t)].next.store(static_cast<int>(std::int64_t(count) * t / threads));
            stretches[static_cast<std::size_t>(t)].end = static_cast<int>(std::int64_t(count) * (t + 1) / threads);
        }
    }

    // Runs stations until none is left, from the home stretch on. A worker
    // (self, running the pass's handing `handing`) is between stations
    // after each, where the calling thread may take its handing back: it
    // then returns false and touches the pass no more.
    bool runStations(int home, Worker* self, std::uint64_t handing);
};

// A worker woken for a pass that has ended finds its handing taken back,
// and the calling thread runs every station no worker has taken.
//
// One of the pool's threads and what passes hand it. Its thread is made for
// the first pass that hands it work and lives as long as the program, never
// joined: the pool is never taken down, so that a thread still on its way
// back from a pass as the program ends holds nothing the end takes away.
//
// A pass claims a worker that is free, hands it the pass and wakes it; once
// through the stations it takes back its handing from a worker that has not
// begun it or is between two stations, and waits only for one that runs a
// station. A worker that wakes late or comes back from between stations
// finds its handing taken back and leaves the pass alone, whether it has
// ended or another pass has handed the worker its own since (the worker
// then runs that one). Each handing is numbered, so that a pass takes back
// only its own: the worker's state and the number of its last handing are
// one word.
struct alignas(64) Worker {
    enum State : std::uint64_t { Free, Claimed, Handed, Running, Between, TakenBack };
    static constexpr int kStateBits = 3;
    static std::uint64_t word(std::uint64_t handing, State state) { return handing << kStateBits | state; }
    static State stateOf(std::uint64_t w) { return static_cast<State>(w & ((1u << kStateBits) - 1)); }
    static std::uint64_t handingOf(std::uint64_t w) { return w >> kStateBits; }

    // Free or TakenBack: any pass may claim it. Claimed: the claiming pass
    // alone writes `pass` and `made`. Handed: the worker may begin. Running:
    // the worker runs a station; the pass waits for it. Between: the worker
    // holds no station; the pass may take its handing back.
    std::atomic<std::uint64_t> now{word(0, Free)};
    std::atomic<bool> asleep{false};
    // How many calling threads wait for the worker to leave its station: a
    // count, as two passes' callers may wait on one worker in turn, and one
    // that stops waiting must not hide the other from the worker.
    std::atomic<int> awaited{0};
    Pass* pass = nullptr;
    bool made = false;
    // From 1, the worker's for its life.
    int seat = 0;
    std::mutex mutex;
    // The worker sleeps on `wake`; the calling thread waits on `left`.
    std::condition_variable wake;
    std::condition_variable left;
};

void Pass::wakeNext(int wakes)
{
    while (wakes > 0) {
        const int next = nextToWake.fetch_add(1, std::memory_order_relaxed);
        if (next >= handedCount)
            return;
        Worker& worker = *handed[static_cast<std::size_t>(next)];
        --wakes;
        // Handed before asleep is read, as the worker sets asleep before it
        // reads its state again: one of the two sees the other's. A worker
        // seen asleep holds its mutex until it waits, so once the mutex is
        // taken it waits; it is woken after the mutex is let go, so that it
        // does not wake only to wait for the mutex.
        if (worker.asleep.load()) {
            { const std::lock_guard<std::mutex> lock(worker.mutex); }
            worker.wake.notify_one();
        }
    }
}

// Workers asleep on their condition, and those whose threads are made.
std::atomic<int> sleeping{0};
std::atomic<int> madeWorkers{0};
// Run by a worker where it holds no station, for the tests.
std::atomic<void (*)(int)> pauseForTests{nullptr};

void pauseHere(int seat)
{
    if (void (*const pause)(int) = pauseForTests.load(std::memory_order_acquire))
        pause(seat);
}

// The worker leaves the station it ran (for Between or Free) and tells the
// pass's calling thread if it waits: the worker is never taken down, the
// pass may end as soon as the word is stored.
void leaveRunning(Worker& self, std::uint64_t word)
{
    // Stored, then read whether awaited; the calling thread sets awaited,
    // then reads the state: one of the two sees the other's.
    self.now.store(word);
    if (self.awaited.load() > 0) {
        // As a wake: the waiting thread holds the mutex until it waits.
        { const std::lock_guard<std::mutex> lock(self.mutex); }
        self.left.notify_all();
    }
}

bool Pass::runStations(int home, Worker* self, std::uint64_t handing)
{
    // What every station reads of the pass is read once into this thread's
    // own frame: the pass lies in the calling thread's, beside what it
    // writes as it runs its own stations.
    const std::function<void(int)>& each = *work;
    Station* const all = stations.data();
    Stretch* const parts = stretches.data();
    const int shared = stretchCount;
    const int failedAt = failedFirst;
    std::atomic<int>& failedFrom = firstFailed;
    const InWork marked;
    const OutOfMemory::Handled asTheCaller(memoryHandledAbove);
    Holder holder;
    holder.anything = &anything;
    // Counted here, stored once through: the pass's line is read by every
    // thread at each station.
    int ran = 0;
    for (int k = 0; k < shared; ++k) {
        Stretch& stretch = parts[(home + k) % shared];
        const int stretchEnd = stretch.end;
        for (int i = stretch.next.fetch_add(1, std::memory_order_relaxed); i < stretchEnd;
             i = stretch.next.fetch_add(1, std::memory_order_relaxed)) {
            // A station whose first part failed has no second.
            if (i == failedAt || i > failedFrom.load(std::memory_order_relaxed))
                continue;
            holder.station = &all[i];
            try {
                each(i);
            } catch (...) {
                int before = failedFrom.load(std::memory_order_relaxed);
                while (i < before && !failedFrom.compare_exchange_weak(before, i, std::memory_order_relaxed)) {
                }
                if (i < before)
                    holder.fail(std::current_exception());
            }
            ++ran;
            if (self) {
                leaveRunning(*self, Worker::word(handing, Worker::Between));
                pauseHere(self->seat);
                std::uint64_t between = Worker::word(handing, Worker::Between);
                if (!self->now.compare_exchange_strong(between, Worker::word(handing, Worker::Running),
                                                       std::memory_order_acq_rel))
                    return false;
            }
        }
    }
    if (!self)
        ranByCaller = ran;
    return true;
}

// The pool's workers, never taken down: a worker may sleep on its own
// condition while the program's statics are destroyed.
class Workers {
public:
    Workers()
    {
        for (int w = 0; w < kMostThreads - 1; ++w) {
            new (&all[w]) Worker;
            all[w].seat = w + 1;
        }
        // A pool that cannot follow a fork spreads no pass: the child of a
        // fork it missed would hand its passes to threads it does not have.
        watchingForks = pthread_atfork(nullptr, nullptr, [] { forked.store(true); }) == 0;
    }
    ~Workers() {}
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    Worker& operator[](int w) { return all[w]; }
    bool watchingForks = false;
    // The workers from this one on have no thread and are never asked for
    // one: once the system has refused a worker's thread, a thread made
    // later, when memory happened to be free, would hold its stack for good
    // and take from the address space the stations' work needs.
    std::atomic<int> makeable{kMostThreads - 1};

private:
    union {
        Worker all[kMostThreads - 1];
    };
};

Workers& workers()
{
    static Workers pool;
    return pool;
}

// The worker, between passes, looks a while for its next handing if no
// other thread looks now: the handing it finds, or the state it had.
std::uint64_t lookForHanding(Worker& self, std::uint64_t seen)
{
    std::uint64_t now = self.now.load(std::memory_order_acquire);
    int none = 0;
    if (Worker::handingOf(now) != seen || callersLooking.load(std::memory_order_relaxed) > 0
        || !looker.compare_exchange_strong(none, self.seat))
        return now;
    const int looking = workersLookingNow.fetch_add(1) + 1;
    int most = mostWorkersLooking.load(std::memory_order_relaxed);
    while (looking > most && !mostWorkersLooking.compare_exchange_weak(most, looking, std::memory_order_relaxed)) {
    }
    const Clock::time_point until = Clock::now() + kLookFor;
    for (int look = 1; Worker::handingOf(now) == seen; ++look) {
        restAMoment();
        now = self.now.load(std::memory_order_acquire);
        if (look % kLooksBetweenClocks == 0
            && (callersLooking.load(std::memory_order_relaxed) > 0 || Clock::now() > until))
            break;
    }
    workersLookingNow.fetch_sub(1);
    looker.store(0);
    return now;
}

void runWorker(Worker& self)
{
    madeWorkers.fetch_add(1);
    std::uint64_t seen = 0;
    for (;;) {
        std::uint64_t now = lookForHanding(self, seen);
        if (Worker::handingOf(now) == seen) {
            // Asleep is set before the state is read again, and a pass
            // hands before it reads asleep: one of the two sees the other's,
            // and a pass that sees the worker asleep takes the mutex, which
            // the worker holds until it waits.
            std::unique_lock<std::mutex> lock(self.mutex);
            self.asleep.store(true);
            sleeping.fetch_add(1);
            while (Worker::handingOf(now = self.now.load()) == seen)
                self.wake.wait(lock);
            sleeping.fetch_sub(1);
            self.asleep.store(false, std::memory_order_relaxed);
        }
        seen = Worker::handingOf(now);
        if (Worker::stateOf(now) != Worker::Handed)
            continue;
        pauseHere(self.seat);
        if (!self.now.compare_exchange_strong(now, Worker::word(seen, Worker::Running), std::memory_order_acq_rel))
            continue;
        // The pass is read only once the worker has begun: until then the
        // pass may take its handing back and end.
        Pass* const pass = self.pass;
        pass->wakeNext(2);
        working = true;
        seatNow = self.seat;
        // The seats beyond the pass's threads share the stretches in turn.
        const bool through = pass->runStations(1 + (self.seat - 1) % std::max(1, pass->stretchCount - 1), &self, seen);
        working = false;
        seatNow = 0;
        // Through the stations, the worker is free; one whose handing was
        // taken back between two stations already is.
        if (through)
            leaveRunning(self, Worker::word(seen, Worker::Free));
    }
}

// Makes the worker's thread: false when the system has no thread or no
// memory for it.
bool make(Worker& worker)
{
    try {
        std::thread([&worker] { runWorker(worker); }).detach();
    } catch (const std::system_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    worker.made = true;
    return true;
}

// Claims the worker for a pass unless another pass holds it or its thread
// cannot be made (then `unmade`): its last handing's number and true, or
// false. A worker claimed holds no handing it may begin until it is handed.
bool claim(Worker& worker, std::uint64_t& last, bool& unmade)
{
    std::uint64_t now = worker.now.load(std::memory_order_relaxed);
    const Worker::State state = Worker::stateOf(now);
    if ((state != Worker::Free && state != Worker::TakenBack) ||
        !worker.now.compare_exchange_strong(now, Worker::word(Worker::handingOf(now), Worker::Claimed),
                                            std::memory_order_acquire))
        return false;
    if (!worker.made && !make(worker)) {
        worker.now.store(Worker::word(Worker::handingOf(now), Worker::Free), std::memory_order_relaxed);
        unmade = true;
        return false;
    }
    last = Worker::handingOf(now);
    return true;
}

// What the calling thread met as it took a handing back.
enum class Back { NotBegun, Left, WaitedFor };

// Once the pass's caller is through the stations: takes the handing back
// from a worker that has not begun it or holds no station, waits for one
// that runs a station to leave it. After this the worker touches the pass
// no more.
Back takeBack(Worker& worker, std::uint64_t handing)
{
    Back met = Back::Left;
    for (;;) {
        std::uint64_t now = worker.now.load(std::memory_order_acquire);
        if (Worker::handingOf(now) != handing)
            return met;
        switch (Worker::stateOf(now)) {
        case Worker::Handed:
        case Worker::Between:
            if (worker.now.compare_exchange_strong(now, Worker::word(handing, Worker::TakenBack),
                                                   std::memory_order_acq_rel))
                return Worker::stateOf(now) == Worker::Handed && met == Back::Left ? Back::NotBegun : met;
            break;
        case Worker::Running: {
            // The worker runs a station: look a moment, then sleep until it
            // has left it.
            met = Back::WaitedFor;
            callersLooking.fetch_add(1, std::memory_order_relaxed);
            const Clock::time_point until = Clock::now() + kLookFor;
            bool left = false;
            for (int look = 1; !left; ++look) {
                restAMoment();
                left = worker.now.load(std::memory_order_acquire) != now;
                if (look % kLooksBetweenClocks == 0 && Clock::now() > until)
                    break;
            }
            callersLooking.fetch_sub(1, std::memory_order_relaxed);
            if (left)
                break;
            std::unique_lock<std::mutex> lock(worker.mutex);
            worker.awaited.fetch_add(1);
            worker.left.wait(lock, [&] { return worker.now.load() != Worker::word(handing, Worker::Running); });
            worker.awaited.fetch_sub(1);
            break;
        }
        default:
            return met;
        }
    }
}

void tell(const Told& told)
{
    DialogService& service = DialogService::instance();
    switch (told.kind) {
    case Told::Kind::Message: service.showMessage(told.text, told.messageKind); break;
    case Told::Kind::Question: service.runQuestion(told.question); break;
    case Told::Kind::Beep: service.beep(); break;
    case Told::Kind::Log: FailureReporter::log(told.text); break;
    }
}

}  // namespace

int StationPool::threads()
{
    if (forked.load() || !workers().watchingForks)
        return 1;
    const int set = chosen.load();
    return std::clamp(set > 0 ? set : defaultThreads(), 1, kMostThreads);
}

void StationPool::setThreads(int count)
{
    chosen.store(std::max(count, 0));
    countSet.fetch_add(1);
}

bool StationPool::inStation()
{
    return inWork > 0;
}

bool StationPool::onWorker()
{
    return working;
}

int StationPool::seat()
{
    return seatNow;
}

int StationPool::workersAsleep()
{
    return sleeping.load();
}

int StationPool::workersMade()
{
    return madeWorkers.load();
}

int StationPool::mostWorkersLookingAtOnce()
{
    return mostWorkersLooking.load();
}

void StationPool::setWorkerPause(void (*pause)(int seat))
{
    pauseForTests.store(pause, std::memory_order_release);
}

bool StationPool::holdsLogLine(const QString& line)
{
    if (!holding)
        return false;
    holding->log(line);
    return true;
}

void StationPool::forEach(int count, const std::function<void(int)>& work)
{
    forEach(count, {}, work);
}

void StationPool::forEach(int count, const std::function<void(int)>& first, const std::function<void(int)>& second)
{
    const int asked = threads();
    const bool paced = asked > 1 && inWork == 0;
    const int usable = paced ? pace.threadsOf(asked) : 1;
    PassLengths::Place* const place = paced ? &lengths.of(second.target_type()) : nullptr;
    int spread = std::min(place ? PassLengths::threadsPaidFor(*place, count, usable) : usable, count);
    if (spread <= 1 || inWork > 0) {
        const InWork marked;
        const Clock::time_point alone = place ? Clock::now() : Clock::time_point();
        for (int i = 0; i < count; ++i) {
            if (first)
                first(i);
            second(i);
        }
        if (place)
            PassLengths::ran(*place, Clock::now() - alone, count);
        // A pass the pace kept to this thread came back quick.
        if (paced && usable == 1)
            pace.quick(asked);
        return;
    }
    Pass pass;
    pass.work = &second;
    pass.memoryHandledAbove = OutOfMemory::handledAbove();
    // The stations of this thread's last pass that told nothing are as new:
    // their storage is taken again. A pass run while this one tells (from a
    // box's own event loop) finds none and makes its own.
    std::vector<Station>& quietStations = PerThread<QuietStations>::mine().stations;
    pass.stations = std::exchange(quietStations, {});
    if (pass.stations.size() < static_cast<std::size_t>(count))
        pass.stations.resize(static_cast<std::size_t>(count));
    pass.count = count;
    if (first) {
        const InWork marked;
        Holder holder;
        holder.anything = &pass.anything;
        for (int i = 0; i < count; ++i) {
            holder.station = &pass.stations[static_cast<std::size_t>(i)];
            try {
                first(i);
            } catch (...) {
                // As in a loop, no station after it runs.
                holder.fail(std::current_exception());
                pass.count = i + 1;
                pass.failedFirst = i;
                break;
            }
        }
    }
    count = pass.count;
    spread = std::min(spread, count);
    pass.share(spread);
    Workers& pool = workers();
    // The pass's workers are the first of the pool, each taking the stretch
    // of its seat: the same thread takes the same stretch pass after pass,
    // so that what a station's work reads of the pass before (its kept
    // solves, its kept polygon) is still in that core's cache. A worker
    // another pass holds (one run on another thread at once) leaves its
    // stretch to the threads this pass has; so do one whose thread the
    // system refused (out of threads or of address space for its stack) and
    // the workers after it, in this pass and every pass after. Every worker
    // is claimed and given the pass before any is handed it, so that each
    // worker that begins finds the whole list of those to wake.
    std::array<std::uint64_t, kMostThreads> handings{};
    const int makeable = pool.makeable.load(std::memory_order_relaxed);
    for (int t = 1; t < spread && t - 1 < makeable; ++t) {
        bool unmade = false;
        std::uint64_t last = 0;
        Worker& worker = pool[t - 1];
        if (!claim(worker, last, unmade)) {
            if (!unmade)
                continue;
            int most = pool.makeable.load(std::memory_order_relaxed);
            while (t - 1 < most && !pool.makeable.compare_exchange_weak(most, t - 1, std::memory_order_relaxed)) {
            }
            break;
        }
        worker.pass = &pass;
        handings[static_cast<std::size_t>(pass.handedCount)] = last + 1;
        pass.handed[static_cast<std::size_t>(pass.handedCount++)] = &worker;
    }
    const Clock::time_point began = Clock::now();
    for (int h = 0; h < pass.handedCount; ++h)
        pass.handed[static_cast<std::size_t>(h)]->now.store(
            Worker::word(handings[static_cast<std::size_t>(h)], Worker::Handed));
    pass.wakeNext(2);
    // This thread runs every station no other thread has taken: a thread
    // that could not be made, has not begun or is set aside between two
    // stations leaves its stations to the threads there are.
    const Clock::time_point ownBegan = Clock::now();
    pass.runStations(0, nullptr, 0);
    const Clock::time_point through = Clock::now();
    // The pace of this thread's own stations, without its waking of others:
    // a pass that spread once is timed as it would run alone. Where the
    // other threads took every station first, the pass took no longer than
    // its threads' time to get through.
    if (pass.ranByCaller > 0)
        PassLengths::ran(*place, through - ownBegan, pass.ranByCaller);
    else
        PassLengths::ran(*place, (through - began) * spread, count);
    // A worker that has not begun its part or holds no station, whether
    // asleep or on its way, finds its handing taken back when it comes and
    // is not waited for; one that runs a station is waited for, asleep.
    bool waited = false;
    bool notBegun = false;
    for (int h = 0; h < pass.handedCount; ++h) {
        const Back met =
            takeBack(*pass.handed[static_cast<std::size_t>(h)], handings[static_cast<std::size_t>(h)]);
        waited = waited || met == Back::WaitedFor;
        notBegun = notBegun || met == Back::NotBegun;
    }
    // A pass the machine held up, by a worker it set aside inside a station
    // or kept from beginning, has the passes after it use fewer workers.
    // Where the other threads took every station before this one took any,
    // the pass had only the stations already begun left at `through`: the
    // time it took to get there stands for this thread's pace.
    const Clock::time_point ended = waited || notBegun ? Clock::now() : through;
    const int paceOf = pass.ranByCaller > 0 ? pass.ranByCaller : count;
    if ((waited || notBegun) && ended - began > 2 * (through - began) * count / paceOf + kHeldUpBeyond)
        pace.heldUp(spread);
    else
        pace.quick(asked);
    if (!pass.anything.load(std::memory_order_relaxed)) {
        quietStations = std::move(pass.stations);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Station& station = pass.stations[static_cast<std::size_t>(i)];
        for (const Told& told : station.told)
            tell(told);
        if (station.failure)
            std::rethrow_exception(station.failure);
    }
}
