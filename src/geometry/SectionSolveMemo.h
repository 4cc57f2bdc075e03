#pragma once

#include <atomic>
#include <cstddef>

class CrossSection;

// The bottom solves of this thread's sections done last, two for each
// station, each kept with every number and mark its section held before the
// solve but the three the solve neither reads nor writes: the deck height,
// the seam height and the seam half-breadth. A solve of a section whose
// other values are those of a kept one, bit for bit, would give its outcome
// bit for bit, and the kept outcome is taken in its place. An edit of the
// seam or the deck leaves every bottom as it was, and the judgement of an
// edit solves every section of a fresh copy of the design. The too-big
// bottom's note names a corner beyond the seam half-breadth: its outcome is
// taken only for the same half-breadth. A solve that failed or told anything
// is not kept, so that a solve of it again tells the same.
//
// Memory: two sections and their keys for each station solved on the
// thread, 1.2 KB a station: under 1 MB for Create's longest hull (801
// stations), 1.2 MB for a hull of the longest a design file holds; stations
// beyond 4,096 are not kept.
class SectionSolveMemo {
public:
    // section.SolveFromHexPoints(), or the outcome a kept solve of the same
    // section gave.
    static void solve(CrossSection& section);
    // How many solves this thread ran so far, for want of a kept one (those
    // of the stations it lent its kept solves to among them).
    static int solvesRun();

    // While it lives, the calling thread's kept solves are lent to the
    // stations of one pass spread over the pool's threads: each station's
    // work borrows them (Borrowed) and solves as the lending thread would,
    // touching only its own station's slot, so no two threads touch one
    // slot. Room is made now for the sections 0 to `sections` - 1; slots
    // lent on from inside a station's work keep the room they were lent
    // with.
    //
    // Where the slots lie is read by every station, the count of solves
    // written by some: each has a cache line of its own, so that neither
    // the stations' solves nor the lending thread's own writes beside them
    // make the other threads read the line again.
    class Lent {
    public:
        explicit Lent(int sections);
        ~Lent();
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;

        // The lending thread's slots, the first of them, their room and the
        // solves its stations ran, for the memo's own use.
        alignas(64) void* const lentSlots;
        void* const first;
        const std::size_t room;
        alignas(64) std::atomic<int> solves{0};
    };
    // While it lives, the calling thread solves with the lent slots.
    class Borrowed {
    public:
        explicit Borrowed(Lent& lent);
        ~Borrowed();
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;

    private:
        Lent* previous;
    };

private:
    // The kept outcome taken by the section: what the solve does not write
    // stays the section's own.
    static void take(CrossSection& section, const CrossSection& after);
};
