#pragma once

#include <QString>

#include <cstddef>

// The machine, neither the design nor the program, at fault: the memory ran
// out. Every place that tells it tells it in these words.
class OutOfMemory {
public:
    // "WHAT: the computer has no memory left for it. Close other programs and
    // try again."
    static QString told(const QString& what);
    // Whether the text tells it so.
    static bool isTold(const QString& text);
    // What a window's handler that ran out of memory tells ("This cannot be
    // done: ..."), the change it made undone, and a window that could not
    // be made ("The window cannot be opened: ...").
    static QString commandTold();
    static QString windowTold();
    // What the program tells when the work under way found no memory and
    // was done with the memory it keeps in reserve (MemoryReserve).
    static QString reserveTold();

    // Whether the failure being handled (inside a catch) is the machine's
    // want of memory.
    static bool handlingOne() noexcept;

    // While one that takes it lives on a thread, a handler above tells the
    // machine's want of memory itself, having put back what its work
    // changed: the window's handler, the application's command, the design
    // door, the design gate. One that does not take it (the toolkit
    // delivering an event, a box's own event loop) stands for code no such
    // handler is above.
    class Handled {
    public:
        explicit Handled(bool taken = true) noexcept;
        ~Handled();
        Handled(const Handled&) = delete;
        Handled& operator=(const Handled&) = delete;

    private:
        bool outer;
    };
    // Whether a handler above takes a want of memory on this thread.
    static bool handledAbove() noexcept;
    // Inside a catch: a want of memory being handled goes on to the handler
    // above that takes it, so that the work it met stops there and nothing of
    // it is kept; any other failure, or one no handler above takes, stays
    // with the catch, which goes on as it always has.
    static void passOn();

    // What the program says as it closes for want of memory.
    static constexpr char closing[] =
        "HalvorenLT ran out of memory and has to close. Close other programs and start it again.\n";
    // A failure out of Qt's own code (the toolkit runs on where it failed, its
    // state half made) leaves the program nothing it can safely go on with:
    // this says so on the error output, allocating nothing, then gives the
    // memory reserve back and keeps the design aside (the function given to
    // saveAsideWith, its failures swallowed, no box shown), and ends the
    // process.
    [[noreturn]] static void endProgram() noexcept;
    // What endProgram runs to keep the open design before the program ends;
    // none by default.
    static void saveAsideWith(void (*save)());

    // An allocation of count blocks of the size the machine found no memory
    // for, as the C library's stand-ins and operator new see it: true when
    // the memory reserve was given back for it, and it may be tried again.
    // Where the reserve is spent already (the work under way used up its
    // room), the toolkit's everyday objects cannot go on without the memory
    // (it writes through the null pointer it is handed), so an allocation
    // smaller than largeRequest ends the program here (endProgram), while it
    // still can keep the design. A larger one is a bulk block (an image, a
    // file's bytes) whose caller sees the failure, as does an allocation of
    // the closing's own or one with no reserve ever kept: false. Allocates
    // nothing.
    static bool noMemoryFor(std::size_t size, std::size_t count = 1) noexcept;
    static constexpr std::size_t largeRequest = std::size_t(1) << 20;
    // A thread the machine could not make for want of memory, as the
    // stand-in for pthread_create sees it (`failure` is what the system's
    // returned): its stack is mapped apart from the allocator, so no
    // allocation meets the reserve for it. True when the memory reserve was
    // given back for it, and it may be made again. Where the reserve is
    // spent already, the code that asked for the thread (the toolkit's
    // image work among it) would wait for ever on the work it meant to give
    // it, so the program ends here (endProgram), keeping the design. False
    // for any other failure, within the closing, or with no reserve ever
    // kept. Allocates nothing.
    static bool noThreadFor(int failure) noexcept;
    // posix_memalign's answer with its block asked of `memalign` (the
    // stand-in that meets the reserve): EINVAL for an alignment that is no
    // power of two times a pointer's size, ENOMEM where no block came.
    static int alignedBlock(void* (*memalign)(std::size_t, std::size_t), void** made, std::size_t alignment,
                            std::size_t size) noexcept;
};
