#pragma once

#include <cstdint>
#include <source_location>
#include <string_view>

class DesignDoor;
class DesignGate;
class WritableDesign;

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
// A write is made for one design and changes no other: every writer names
// the design it belongs to and fails at once for a write made for another.
// The fixtures' write is made for every design.
//
// A write is live from its making to its end, which is the end of its
// command, but dead while what waits for the judgement of a command
// (DesignDoor::whenKept, afterKept) runs: every write made before then is,
// so that nothing changes a design unjudged after its judgement. The
// writers ask for the write at every call and fail at once when it is dead,
// so a writer kept past its command changes nothing. A writer keeps the
// write's number, which no later write takes: it stays refused for good. A
// reference to a write kept past its command does too: every write stands
// in a place of its own, which no later write takes, and is known there by
// its number alone, so the reference finds it ended in whatever command
// uses it. A place is an address that holds nothing, taken from a span of
// address space reserved for the places, whose pages are never touched: a
// session holds no memory for the writes it made, however many.
// Writes are made and ended on the one thread that changes designs, as the
// door runs; a station's work, on whichever thread, is refused a write, its
// making and its use alike.
class DesignWrite {
    // Where a write is made. Only the design door's and the design gate's own
    // sources make one: a source elsewhere that names a write into being does
    // not compile, whatever classes it declares.
    //
    // The language cannot seal this: the compiler names the file as the
    // source says, so a #line directive (or a line marker, "# 1 \"...\"")
    // naming the door's file, a source of one of these names in another
    // folder, or a compiler option that maps a folder to design/, passes.
    // The build's tests refuse them instead: no_write_maker_looks_alike
    // (cmake/CheckWriteMakers.cmake) fails on any line directive in the
    // project's sources, on any DesignDoor.cpp or DesignGate.cpp outside
    // src/design, and on a folder map in its build files.
    class MadeIn {
    public:
        consteval MadeIn(std::source_location where = std::source_location::current())
        {
            const std::string_view file = where.file_name();
            if (!isSource(file, "design/DesignDoor.cpp") && !isSource(file, "design/DesignGate.cpp"))
                aWriteIsMadeOnlyInTheDesignDoorOrTheDesignGate();
        }

    private:
        // The file is that source, whichever folder the build names it from.
        static consteval bool isSource(std::string_view file, std::string_view source)
        {
            if (file.size() < source.size())
                return false;
            const std::size_t start = file.size() - source.size();
            if (start > 0 && file[start - 1] != '/' && file[start - 1] != '\\')
                return false;
            for (std::size_t i = 0; i < source.size(); ++i) {
                const char c = file[start + i];
                if (c != source[i] && !(c == '\\' && source[i] == '/'))
                    return false;
            }
            return true;
        }
        // Not to be evaluated at compile time: naming it is the refusal.
        static void aWriteIsMadeOnlyInTheDesignDoorOrTheDesignGate();
    };

public:
    class Held;
    class Judged;

    DesignWrite(const DesignWrite&) = delete;
    DesignWrite& operator=(const DesignWrite&) = delete;
    ~DesignWrite();

    // Throws a CheckedFailure (told in the debug log too) unless this write
    // is live and made for that design. A part that belongs to no design
    // (nullptr) is changed only by the fixtures' write.
    void mustWrite(const WritableDesign* design) const;
    // This write's number, which no other write takes, once mustWrite found
    // it may change that design: a writer keeps it to ask whether its write
    // is still live.
    std::uint64_t serialFor(const WritableDesign* design) const;
    // Throws as mustWrite unless the write of that number is live.
    static void mustBeLive(std::uint64_t serial);

private:
    // The fixtures' write, made for every design.
    DesignWrite();
    DesignWrite(const WritableDesign& design, MadeIn made);

    // A new live write for the design, with a number no write had before,
    // in a place no write stood in before.
    static const DesignWrite& make(const WritableDesign& design, MadeIn made);
    void end() const;
    // Refuses unless the write of that number is live and not yet judged.
    static void mustBeLiveIn(std::uint64_t number, const char* method);

    // A write holds nothing: its number and the design it changes are with
    // the live writes while it lives, found by its place, which is its own.

#ifdef HALVOREN_TEST_FIXTURES
    friend struct DesignWriteFixture;
#endif
};

// The write of one command on a design, made by the design door (or by the
// design gate for its scratch designs) as the command begins and ended as
// this goes. The change is handed the write itself, never this.
class DesignWrite::Held {
public:
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { write.end(); }

    operator const DesignWrite&() const { return write; }

private:
    explicit Held(const WritableDesign& design, MadeIn made = {})
        : write(make(design, made))
    {
    }

    const DesignWrite& write;

    friend class ::DesignDoor;
    friend class ::DesignGate;
};

// While it lives, every write made before it is dead, as an ended one is:
// the design door holds one while what waited for a command it has judged
// runs, so that no action changes a design with the write of that command,
// or of one around it. A command that an action following the keeping runs
// through the door is handed a write of its own, made after, and judged
// itself.
class DesignWrite::Judged {
public:
    Judged(const Judged&) = delete;
    Judged& operator=(const Judged&) = delete;
    ~Judged();

private:
    Judged();

    std::uint64_t outerDeadUpTo;

    friend class ::DesignDoor;
};
