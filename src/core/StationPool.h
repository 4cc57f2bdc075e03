#pragma once

#include <functional>

class QString;

// The threads a pass over a hull's stations spreads its work over: the
// calling thread and the workers of one pool, as many threads in all as the
// cores the program may run on, unless HALVOREN_STATION_THREADS or
// setThreads says otherwise.
//
// Each station's work runs whole on one thread and reads only what no other
// station's work writes; it reaches no widget and asks for no design write.
// What a station tells -- messages, questions, beeps, log lines -- is held
// and told on the calling thread once every station is done, station by
// station in their order, as a pass on one thread tells it; a question so
// told is answered after the station's work, so a station's work asks none.
// A failure thrown out of a station's work is thrown again on the calling
// thread once what the stations before it told is told; what the stations
// after it told is dropped, as a pass on one thread would never have run
// them. A thread holds no station but the one it runs: the calling thread
// runs every station the pool's threads have not taken, and waits only for
// a station another thread is running, so a thread the machine sets aside
// holds the pass up by no more than that station. A pass the machine held
// up so (a worker set aside inside a station, or kept from beginning its
// part) has the calling thread's passes after it use half the threads,
// down to the calling thread alone, and one more each time passes came back
// quick a while: on a busy machine the passes cost no more than on one
// thread. With one thread, with one station, or inside a station's work, the
// stations run in their order on the calling thread as a plain loop does.
class StationPool {
public:
    // How many threads a pass is asked to use, the calling thread among
    // them: the most it uses.
    static int threads();
    // The count a pass uses from now on, 0 for the default: tests run the
    // same figures at each count.
    static void setThreads(int count);
    // Runs work(i) for every station i from 0 to count - 1.
    static void forEach(int count, const std::function<void(int)>& work);
    // The same for work in two parts: first(i) for every station, in their
    // order, on the calling thread (what the stations share and cannot read
    // at once), then second(i) spread over the pool. What a station tells is
    // told in station order, its first part's before its second's, as a
    // loop running both parts station by station tells it; a failure thrown
    // by first(i) leaves second(i) unrun.
    static void forEach(int count, const std::function<void(int)>& first, const std::function<void(int)>& second);
    // Whether the calling thread runs a station's work, of a spread pass or
    // of a pass run as a plain loop alike: a design write refuses it.
    static bool inStation();
    // Whether the calling thread is one of the pool's workers running a
    // station's work: what a reader keeps for the thread that called the
    // pass is not its to change.
    static bool onWorker();
    // More seats than the pool ever has threads alive at once.
    static constexpr int kMostSeats = 128;
    // The seat of the calling thread: 0 but on a pool worker running a
    // station's work, where it is the worker's, from 1 to kMostSeats - 1,
    // kept for the worker's life; no two threads alive hold the same seat.
    // What a reader keeps for each pool thread it may keep by seat.
    static int seat();
    // How many of the pool's workers sleep on their condition, and how many
    // have a thread: a few microseconds after a pass has ended, every worker
    // sleeps until the next hands it work, and spends no core looking for
    // it.
    static int workersAsleep();
    static int workersMade();
    // The most of the pool's workers that ever looked for work at once
    // rather than sleep: one at a time looks, for a few microseconds.
    static int mostWorkersLookingAtOnce();
    // Run by every worker where it holds no station (as it wakes for a
    // pass's part, and between two stations), with its seat; none by
    // default. A test stops a worker there as a busy machine would.
    static void setWorkerPause(void (*pause)(int seat));
    // Holds a log line of a station's work to be logged with what it
    // tells; false outside a spread pass's station, where it is logged now.
    static bool holdsLogLine(const QString& line);
};
