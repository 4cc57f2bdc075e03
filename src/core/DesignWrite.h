#pragma once

#include <cstdint>

// Test and benchmark sources are built with HALVOREN_TEST_FIXTURES, the
// program's own sources with HALVOREN_PROGRAM_SOURCES: the right of the
// fixtures below is theirs alone.
#if defined(HALVOREN_PROGRAM_SOURCES) && defined(HALVOREN_TEST_FIXTURES)
#error "The program's own sources make no fixture write: HALVOREN_TEST_FIXTURES belongs to tests and benchmarks"
#endif

// The right to change a design: its store of numbers, texts and deck points
// and its tweak points change only through functions that ask for one. The
// design door makes one for each command it runs and hands it to the change
// of that command, so a change of the open design made anywhere else does not
// compile. Two places build designs aside and hold a write of their own: the
// design gate, for the scratch designs it computes before one may enter, and
// the fixtures of tests and benchmarks, which lay out a design to measure.
//
// A write is live from its making to its end, which is the end of its
// command. The writers ask for the write at every call and fail at once when
// it has ended, so a writer kept past its command changes nothing. Writes are
// made and ended on the one thread that changes designs, as the door runs.
class DesignWrite {
public:
    DesignWrite(const DesignWrite&) = delete;
    DesignWrite& operator=(const DesignWrite&) = delete;
    ~DesignWrite();

    // Throws a CheckedFailure (told in the debug log too) unless this write
    // is live.
    void mustBeLive() const;
    // This live write's number, which no later write takes: a writer keeps
    // it to ask whether its write is live without reaching the write, which
    // may have ended and left its place to another.
    std::uint64_t serial() const;
    // Throws as mustBeLive unless the write of that number is live.
    static void mustBeLive(std::uint64_t serial);

private:
    DesignWrite();

    const std::uint64_t number;

    friend class DesignDoor;
    friend class DesignGate;
#ifdef HALVOREN_TEST_FIXTURES
    friend struct DesignWriteFixture;
#endif
};
