#pragma once

#include "geometry/QuarterArc.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ReadingRecords;

// What one quarter arc gave at whole-millimetre stations, kept between reads.
// A hull line is read at the same stations over and over (every section,
// every slice of the displacement, every millimetre of the deck repair) while
// most edits leave it alone, and a fresh read is a bisection of up to 21
// powers of a cosine.
//
// Each kept figure is held with the very inputs it came from, compared bit
// for bit at every read, so that no edit, undo, opened design or copy can
// leave a stale one behind and every read equals QuarterArc::valueAtStation
// to the last bit:
// - the shares of the way to the end station at the nodes of the
//   bisection's first levels (4,096 of them, 32 KB), whose parameters are the
//   same for every arc: for the station factor and the parameter's start
//   only, so that an edit that moves the arc's stations takes them again;
// - the stations of the bisection's first levels, which are the same for
//   every station sought, and the parameter each station's bisection ends
//   on: for the arc's end and extreme stations, its station factor and the
//   solve's settings;
// - the share of the way to the extreme value at that parameter: for the
//   value factor besides; where the bisection ends on a node of the first
//   levels, for the value factor and the start alone, like the first
//   shares (another 32 KB), since most stations end there and a typed
//   length moves every station;
// - not the value: it is formed afresh from the share and the end and
//   extreme values, which a drag of a height or a width changes.
//
// What was kept for the same inputs is shared by every reading on every
// thread, so that a scratch design judged for the open one reads the figures
// the open design's lines already gave, and a pool thread keeps no copy of
// its own. A record lives as long as some reading holds it, no longer: a
// design's records go with its curves. Each kept figure is read and written
// whole (relaxed atomics): it is a function of its record's inputs, so
// threads that find it at once write the same bits. Besides the records of
// the inputs read last, the readings hold those of the inputs before: an
// edit put back or a value typed back and forth finds its line's records
// still there. Both sets go with the readings. A worker of the station pool
// reads through a twin the readings keep for the worker's seat, never
// through the readings themselves, which belong to the thread that called
// the pass: the twin holds which records it reads, as the stations of a pass
// read one line side by side. The twins go with the readings.
class QuarterArcReadings {
public:
    QuarterArcReadings() = default;
    // A copy keeps what the readings kept, not their twins, which stand for
    // the readings at their own address.
    QuarterArcReadings(const QuarterArcReadings& other);
    QuarterArcReadings& operator=(const QuarterArcReadings& other);
    ~QuarterArcReadings();

    // arc.valueAtStation(station, tolerance, maxEvaluations, tStart).
    double valueAtStation(const QuarterArc& arc, int station, double tolerance, int maxEvaluations,
                          double tStart = 0.0);
    // Finds where the bisections of the whole stations from first to last
    // end, as valueAtStation would, in one walk down the bisection's tree:
    // each node is tried once for all the stations that reach it, not once
    // for each. valueAtStation then reads them as kept. A sum over every
    // station of an arc, such as the displacement, reads them so.
    void readStations(const QuarterArc& arc, long long first, long long last, double tolerance, int maxEvaluations,
                      double tStart = 0.0);
    // Holds the records these readings and their twins hold in `records`,
    // for as long as it holds them; called while no pass reads them.
    void lendRecordsTo(ReadingRecords& records) const;
    // How many twins all readings hold now, for every pool thread.
    static int twinsAlive();
    // How many records of a bisection's stations some reading holds now, on
    // any thread.
    static int stationRecordsAlive();
    // How many records of a bisection's stations were made and kept since
    // the program began (one two threads made at once counts once).
    static long stationRecordsMade();

private:
    // These readings, or on a worker of the station pool their twin there.
    QuarterArcReadings& onThisThread();
    double valueHere(const QuarterArc& arc, int station, double tolerance, int maxEvaluations, double tStart);
    void readStationsHere(const QuarterArc& arc, long long first, long long last, double tolerance,
                          int maxEvaluations, double tStart);
    // The inputs of the bisection, bit for bit.
    using Bisection = std::array<std::uint64_t, 6>;
    // The shares of the way from the extreme station to the end station at
    // the nodes of the first bisection levels, for one station factor and
    // start of the parameter (all a node's parameter and share depend on),
    // whatever the arc's stations; NaN until needed.
    using LevelShares = std::vector<double>;
    // What the bisections of one set of inputs gave.
    struct Stations {
        // The stations of the first bisection levels by node; NaN until
        // needed (a NaN station is simply found again).
        std::vector<double> levelStations;
        std::shared_ptr<LevelShares> levelShares;
        // By station from firstStation: the end parameter; NaN until needed.
        long long firstStation = 0;
        std::vector<double> parameters;
        // By station likewise: the node the bisection ends on where it is
        // one of the first levels' (its value share is kept), else 0.
        std::vector<std::uint16_t> endNodes;
        // Counts the records alive.
        struct Counted {
            Counted();
            ~Counted();
            Counted(const Counted&) = delete;
            Counted& operator=(const Counted&) = delete;
        } counted;
    };
    // Where a bisection ends: its last parameter and node.
    struct End {
        double t;
        std::size_t node;
    };
    // By station from firstStation: the share; NaN until needed.
    using Shares = std::vector<double>;

    [[gnu::always_inline]] inline void holdFor(const QuarterArc& arc, double tolerance, int maxEvaluations,
                                               double tStart);
    // holdFor where the readings hold other inputs now.
    [[gnu::noinline]] void holdAnew(const QuarterArc& arc, const Bisection& wanted);
    // Where the bisection for the station ends.
    End endOf(const QuarterArc& arc, int station, double tolerance, int maxEvaluations, double tStart);
    // The station of a node of the bisection at parameter t, kept where the
    // node is one of the first levels'.
    double stationAtNode(const QuarterArc& arc, std::size_t node, double t);
    // The bisections of the kept stations from first up to (not including)
    // last, all of which reached `node` between lo and hi after
    // `evaluations` evaluations: where each ends.
    struct TreeWalk {
        const QuarterArc& arc;
        double tolerance;
        int maxEvaluations;
    };
    void walkDown(const TreeWalk& walk, std::size_t node, double lo, double hi, int evaluations, long long first,
                  long long last);
    // The stations from first up to last end at t, on node.
    void endAt(long long first, long long last, double t, std::size_t node);
    // The share of the way to the extreme value at the end of a bisection.
    double valueShareAt(const End& end);
    // What is kept for the bisection, or a fresh record of it.
    static std::shared_ptr<Stations> stationsFor(const Bisection& bisection, const QuarterArc& arc);
    // What is kept for the factor and start, or fresh level
    // shares: of the way to the end station, or to the extreme value.
    enum class Share { Station, Value };
    static std::shared_ptr<LevelShares> levelSharesFor(Share share, int factor, std::uint64_t tStart);
    // What is kept for the bisection and the value factor, or
    // fresh shares for count stations.
    static std::shared_ptr<Shares> sharesFor(const Bisection& bisection, int valueFactor, std::size_t count);

    // The twins, one for each seat of the pool's threads that read through
    // them; made by the first worker that reads, each twin by its own seat's.
    struct Twins;
    std::atomic<Twins*> twins{nullptr};

    // The records held for one set of inputs.
    struct Held {
        bool holding = false;
        Bisection bisection{};
        int valueFactor = 0;
        std::shared_ptr<Stations> stations;
        std::shared_ptr<Shares> shares;
        std::shared_ptr<LevelShares> valueLevelShares;
        void lendTo(ReadingRecords& records) const;
    };
    // Those of the inputs read now; those of the inputs held before them.
    Held now;
    Held before;
};
