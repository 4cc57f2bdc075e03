#include "core/StationPool.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/PerThread.h"

#include <QList>
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <atomic>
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
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif
#include <pthread.h>

namespace {

// No machine this program meets has more cores than this worth a thread.
constexpr int kMostThreads = 64;
static_assert(StationPool::kMostSeats >= 2 * kMostThreads);

// How long the calling thread looks for the pass's last workers before it
// sleeps: about 50 microseconds, a few of the pass's stations.
constexpr int kLooksBeforeSleeping = 2000;

// A moment's rest in a loop that looks for another thread's work.
inline void restAMoment()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

std::atomic<int> chosen{0};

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

// One spread pass: the stations, in one stretch of neighbours for each
// thread, handed out in runs from the bow end of each stretch, each run a
// share of what is left of it, so that the runs grow shorter as the
// stretch empties, down to one station; a thread done with its own stretch
// takes runs from the others', so a thread the machine sets aside or that
// starts late holds up the pass by little more than a station.
struct Pass {
    // Its own cache line, so that threads taking runs of their own stretch
    // do not slow one another.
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
    std::unique_ptr<Stretch[]> stretches;
    int stretchCount = 1;
    std::mutex mutex;
    std::condition_variable allDone;
    // Counted under the mutex; read without it by the calling thread while
    // it waits a moment before sleeping.
    std::atomic<int> finished{0};

    void share(int threads)
    {
        stretchCount = threads;
        stretches = std::make_unique<Stretch[]>(static_cast<std::size_t>(threads));
        for (int t = 0; t < threads; ++t) {
            stretches[static_cast<std::size_t>(t)].next.store(static_cast<int>(std::int64_t(count) * t / threads));
            stretches[static_cast<std::size_t>(t)].end = static_cast<int>(std::int64_t(count) * (t + 1) / threads);
        }
    }

    // The first station of the next run of the stretch and the end of that
    // run; first at or past the stretch's end when none is left.
    static int takeRun(Stretch& stretch, int& end)
    {
        int first = stretch.next.load(std::memory_order_relaxed);
        for (;;) {
            if (first >= stretch.end)
                return first;
            // An eighth of what is left: few runs while the stretch is long,
            // single stations at its end.
            const int size = std::max(1, (stretch.end - first) / 8);
            if (stretch.next.compare_exchange_weak(first, first + size, std::memory_order_relaxed)) {
                end = first + size;
                return first;
            }
        }
    }

    void runStations(int home)
    {
        // What every station reads of the pass is read once into this
        // thread's own frame: the pass lies in the calling thread's, beside
        // what it writes as it runs its own stations.
        const std::function<void(int)>& each = *work;
        Station* const all = stations.data();
        Stretch* const parts = stretches.get();
        const int shared = stretchCount;
        const int failedAt = failedFirst;
        const InWork marked;
        Holder holder;
        holder.anything = &anything;
        for (int k = 0; k < shared; ++k) {
            Stretch& stretch = parts[(home + k) % shared];
            const int stretchEnd = stretch.end;
            int end = 0;
            for (int first = takeRun(stretch, end); first < stretchEnd; first = takeRun(stretch, end)) {
                for (int i = first; i < end; ++i) {
                    // A station whose first part failed has no second.
                    if (i == failedAt || i > firstFailed.load(std::memory_order_relaxed))
                        continue;
                    holder.station = &all[i];
                    try {
                        each(i);
                    } catch (...) {
                        int before = firstFailed.load(std::memory_order_relaxed);
                        while (i < before && !firstFailed.compare_exchange_weak(before, i, std::memory_order_relaxed)) {
                        }
                        if (i < before)
                            holder.fail(std::current_exception());
                    }
                }
            }
        }
    }
};

// How long a worker through with its part looks for the next pass before it
// sleeps: about as long as the calling thread looks for the workers, so that
// the passes of one computation, which follow one another within a few
// stations' time, find their workers awake.
constexpr int kLooksBeforeWorkerSleeps = 2000;

// One of the pool's threads and what passes hand it. Its thread is made for
// the first pass that hands it work and lives as long as the program, never
// joined: the pool is never taken down, so that a thread still on its way
// back from a pass as the program ends holds nothing the end takes away.
//
// A pass claims a worker that is free, hands it the pass and wakes it; once
// through the stations it takes back its handing from a worker that has not
// begun it, and waits only for one that has. A worker that wakes late finds
// its handing taken back and leaves it alone, whether its pass has ended or
// another pass has handed the worker its own since (the worker then runs
// that one). Each handing is numbered, so that a pass takes back only its
// own: the worker's state and the number of its last handing are one word.
struct alignas(64) Worker {
    enum State : std::uint64_t { Free, Claimed, Handed, Running, TakenBack };
    static constexpr int kStateBits = 3;
    static std::uint64_t word(std::uint64_t handing, State state) { return handing << kStateBits | state; }
    static State stateOf(std::uint64_t w) { return static_cast<State>(w & ((1u << kStateBits) - 1)); }
    static std::uint64_t handingOf(std::uint64_t w) { return w >> kStateBits; }

    // Free or TakenBack: any pass may claim it. Claimed: the claiming pass
    // alone writes `pass` and `made`. Handed: the worker may begin. Running:
    // the worker runs its part; the pass waits for it.
    std::atomic<std::uint64_t> now{word(0, Free)};
    std::atomic<bool> asleep{false};
    Pass* pass = nullptr;
    bool made = false;
    // From 1, the worker's for its life.
    int seat = 0;
    std::mutex mutex;
    std::condition_variable wake;
};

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

void runWorker(Worker& self)
{
    std::uint64_t seen = 0;
    for (;;) {
        std::uint64_t now = self.now.load(std::memory_order_acquire);
        for (int look = 0; Worker::handingOf(now) == seen && look < kLooksBeforeWorkerSleeps; ++look) {
            restAMoment();
            now = self.now.load(std::memory_order_acquire);
        }
        if (Worker::handingOf(now) == seen) {
            // Asleep is set before the state is read again, and a pass
            // hands before it reads asleep: one of the two sees the other's,
            // and a pass that sees the worker asleep takes the mutex, which
            // the worker holds until it waits.
            std::unique_lock<std::mutex> lock(self.mutex);
            self.asleep.store(true);
            while (Worker::handingOf(now = self.now.load()) == seen)
                self.wake.wait(lock);
            self.asleep.store(false, std::memory_order_relaxed);
        }
        seen = Worker::handingOf(now);
        if (Worker::stateOf(now) != Worker::Handed ||
            !self.now.compare_exchange_strong(now, Worker::word(seen, Worker::Running), std::memory_order_acq_rel))
            continue;
        // The pass is read only once the worker has begun: until then the
        // pass may take its handing back and end.
        Pass* const pass = self.pass;
        working = true;
        seatNow = self.seat;
        // The seats beyond the pass's threads share the stretches in turn.
        pass->runStations(1 + (self.seat - 1) % std::max(1, pass->stretchCount - 1));
        working = false;
        seatNow = 0;
        // Free before the pass is told, so that the pass after it, which
        // may begin as soon as it is told, finds the worker free.
        self.now.store(Worker::word(seen, Worker::Free), std::memory_order_release);
        const std::lock_guard<std::mutex> done(pass->mutex);
        pass->finished.fetch_add(1, std::memory_order_release);
        // Told under the lock: the pass may end as soon as it is released.
        pass->allDone.notify_all();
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

// Hands the pass to the worker unless another pass holds it or its thread
// cannot be made (then `unmade`): the number of the handing, 0 if none.
std::uint64_t hand(Worker& worker, Pass& pass, bool& unmade)
{
    std::uint64_t now = worker.now.load(std::memory_order_relaxed);
    const Worker::State state = Worker::stateOf(now);
    if ((state != Worker::Free && state != Worker::TakenBack) ||
        !worker.now.compare_exchange_strong(now, Worker::word(Worker::handingOf(now), Worker::Claimed),
                                            std::memory_order_acquire))
        return 0;
    if (!worker.made && !make(worker)) {
        worker.now.store(Worker::word(Worker::handingOf(now), Worker::Free), std::memory_order_relaxed);
        unmade = true;
        return 0;
    }
    worker.pass = &pass;
    const std::uint64_t handing = Worker::handingOf(now) + 1;
    worker.now.store(Worker::word(handing, Worker::Handed));
    if (worker.asleep.load()) {
        const std::lock_guard<std::mutex> lock(worker.mutex);
        worker.wake.notify_one();
    }
    return handing;
}

// Once the pass's caller is through the stations: whether the worker began
// the pass's handing, and so is to be waited for. One that has not begun it
// never will.
bool began(Worker& worker, std::uint64_t handing)
{
    std::uint64_t handed = Worker::word(handing, Worker::Handed);
    return !worker.now.compare_exchange_strong(handed, Worker::word(handing, Worker::TakenBack),
                                               std::memory_order_acq_rel);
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
    int spread = std::min(threads(), count);
    if (spread <= 1 || inWork > 0) {
        const InWork marked;
        for (int i = 0; i < count; ++i) {
            if (first)
                first(i);
            second(i);
        }
        return;
    }
    Pass pass;
    pass.work = &second;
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
    // the workers after it, in this pass and every pass after.
    std::array<std::uint64_t, kMostThreads> handings{};
    const int makeable = pool.makeable.load(std::memory_order_relaxed);
    for (int t = 1; t < spread && t - 1 < makeable; ++t) {
        bool unmade = false;
        handings[static_cast<std::size_t>(t)] = hand(pool[t - 1], pass, unmade);
        if (unmade) {
            int most = pool.makeable.load(std::memory_order_relaxed);
            while (t - 1 < most && !pool.makeable.compare_exchange_weak(most, t - 1, std::memory_order_relaxed)) {
            }
            break;
        }
    }
    // This thread runs every station no other thread has taken: a thread
    // that could not be made or has not begun leaves its stations to the
    // threads there are.
    pass.runStations(0);
    // A worker that has not begun its part, whether asleep or on its way,
    // finds its handing taken back when it does and is not waited for.
    int started = 0;
    for (int t = 1; t < spread; ++t) {
        const std::uint64_t handing = handings[static_cast<std::size_t>(t)];
        if (handing != 0 && began(pool[t - 1], handing))
            ++started;
    }
    // The last runs end within a station or two of this thread's: it looks
    // for them a moment before it sleeps, so that the pass does not end a
    // wake-up later than its work. Taking the mutex then waits for the last
    // worker to have let go of it, after which no worker touches the pass.
    const auto allFinished = [&] { return pass.finished.load(std::memory_order_acquire) == started; };
    for (int look = 0; look < kLooksBeforeSleeping && !allFinished(); ++look)
        restAMoment();
    {
        std::unique_lock<std::mutex> lock(pass.mutex);
        pass.allDone.wait(lock, allFinished);
    }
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
