#include "core/StationPool.h"

#include "core/DialogService.h"
#include "core/FailureReporter.h"
#include "core/PerThread.h"

#include <QList>
#include <QRunnable>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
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
    return std::max(1, QThread::idealThreadCount());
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

// The pool's threads live as long as the program, each keeping its seat
// and so its stretch of stations. The pool itself is never taken down: a
// thread it could not make (the system out of threads or address space)
// counts in it as busy for good, and taking it down would wait for that
// thread to end; the threads it has are idle when the program ends.
QThreadPool& workers()
{
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        made->setExpiryTimeout(-1);
        pthread_atfork(nullptr, nullptr, [] { forked.store(true); });
        return made;
    }();
    return *pool;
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

// The seat of a pool thread, kept for its life: the same thread takes the
// same stretch of stations pass after pass, so that what a station's work
// reads of the pass before (its kept solves, its kept polygon) is still in
// that core's cache, and what a reader keeps for the pool's threads it keeps
// by seat. The calling thread's seat is 0; a thread that ends gives its seat
// back for the next thread the pool makes, so that the seats in use are
// never more than the threads alive.
class Seats {
public:
    int take()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        for (int s = 1; s < StationPool::kMostSeats; ++s) {
            if (!taken[static_cast<std::size_t>(s)]) {
                taken[static_cast<std::size_t>(s)] = true;
                return s;
            }
        }
        return 0;
    }
    void giveBack(int s)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        taken[static_cast<std::size_t>(s)] = false;
    }

private:
    std::mutex mutex;
    std::array<bool, StationPool::kMostSeats> taken{};
};

// Never taken down: a pool thread may end after the program's statics.
Seats& seats()
{
    static Seats* const all = new Seats;
    return *all;
}

struct Seat {
    int number = 0;
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat()
    {
        if (number != 0)
            seats().giveBack(number);
    }
};
// The worker's seat while it runs a pass's stations, 0 elsewhere.
thread_local int seatNow = 0;

// The worker's seat, taken on its first pass; 0 when every seat is taken
// (more threads alive than the pool ever holds, while some are ending) or
// the thread has no memory to note its seat in.
int workerSeat()
{
    try {
        Seat& mine = PerThread<Seat>::mine();
        if (mine.number == 0)
            mine.number = seats().take();
        return mine.number;
    } catch (const std::bad_alloc&) {
        return 0;
    }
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
                    if (i == failedAt)
                        continue;
                    holder.station = &all[i];
                    try {
                        each(i);
                    } catch (...) {
                        holder.fail(std::current_exception());
                    }
                }
            }
        }
    }
};

// A worker's part of a pass, handed to the pool. The pool may run it late,
// when the pass has ended, or never: a thread the pool could not make keeps
// the work it was made for and never runs it, and the work is then neither
// run nor in the pool's queue. So the calling thread waits only for the
// workers that began before it was through the stations, and a worker that
// begins after that finds its part taken and leaves the pass alone. The
// worker is freed by whichever of the two lets go of it last; one the pool
// never runs is never freed, a few bytes for each thread that could not be
// made.
class Worker final : public QRunnable {
public:
    Worker() { setAutoDelete(false); }
    void hand(Pass* pass) { handed.store(pass, std::memory_order_release); }
    void run() override
    {
        // First of all the worker reads what it was handed: that is what
        // orders what the calling thread made of the worker and the pass
        // before the worker's reading of it, whatever the pool hands over
        // with it.
        Pass* const pass = handed.load(std::memory_order_acquire);
        // A thread without a seat leaves its part to the others.
        const int mine = workerSeat();
        int waiting = Waiting;
        if (mine != 0 && state.compare_exchange_strong(waiting, Running, std::memory_order_acq_rel)) {
            working = true;
            seatNow = mine;
            // The seats beyond the pass's threads share the stretches in turn.
            pass->runStations(1 + (mine - 1) % std::max(1, pass->stretchCount - 1));
            working = false;
            seatNow = 0;
            const std::lock_guard<std::mutex> lock(pass->mutex);
            pass->finished.fetch_add(1, std::memory_order_release);
            // Told under the lock: the pass may end as soon as it is released.
            pass->allDone.notify_all();
        }
        letGo();
    }
    // Called by the calling thread once it is through the stations: whether
    // this worker began its part, and so is to be waited for. One that has
    // not begun never will.
    bool began()
    {
        int waiting = Waiting;
        return !state.compare_exchange_strong(waiting, TooLate, std::memory_order_acq_rel);
    }
    // The pool has let go of the worker without running it (taken back out
    // of its queue): the calling thread holds it alone.
    void takenBack() { letGo(); }
    void letGo()
    {
        if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

private:
    ~Worker() override = default;

    enum { Waiting, Running, TooLate };
    std::atomic<Pass*> handed{nullptr};
    std::atomic<int> state{Waiting};
    // The calling thread and the pool.
    std::atomic<int> holders{2};
};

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
    if (forked.load())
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
    QThreadPool& pool = workers();
    // As many threads as a pass hands work to, no more: a worker started
    // while the threads of the pass before are still on their way back waits
    // for one of them rather than have a thread of a new seat made for it.
    if (pool.maxThreadCount() != spread - 1)
        pool.setMaxThreadCount(spread - 1);
    std::vector<Worker*> helpers;
    helpers.reserve(static_cast<std::size_t>(spread - 1));
    for (int t = 1; t < spread; ++t) {
        // Short of memory, the pass runs on the threads it has handed work to.
        auto* helper = new (std::nothrow) Worker;
        if (!helper)
            break;
        helper->hand(&pass);
        helpers.push_back(helper);
        // A worker the pool has no memory to queue or start is one whose
        // thread could not be made: the pass goes on without it and the
        // threads started before it, already at work on the pass.
        try {
            pool.start(helper);
        } catch (const std::bad_alloc&) {
            break;
        }
    }
    // This thread runs every station no other thread has taken: a thread
    // that could not be made or has not started leaves its stations to the
    // threads there are.
    pass.runStations(0);
    // A worker still in the pool's queue is taken back; one that has not
    // begun its part, whether its thread is on its way or will never be,
    // finds no station left when it does and is not waited for.
    int started = 0;
    for (Worker* helper : helpers) {
        if (pool.tryTake(helper))
            helper->takenBack();
        else if (helper->began())
            ++started;
        helper->letGo();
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
