#pragma once

#include <cstddef>

// Whether a program may stand in for the C library's malloc, calloc and
// realloc, handing each on to the library's own under its other names: with
// glibc, and not in a sanitizer's build, whose runtime owns the C library's
// allocations (it hands out and takes back every block and asks for memory
// before the program starts), so that a stand-in would give it blocks it
// never made.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
#define HALVOREN_C_ALLOCATIONS_STAND_IN 0
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
#define HALVOREN_C_ALLOCATIONS_STAND_IN 0
#endif
#endif
#ifndef HALVOREN_C_ALLOCATIONS_STAND_IN
#if defined(__GLIBC__)
#define HALVOREN_C_ALLOCATIONS_STAND_IN 1
#else
#define HALVOREN_C_ALLOCATIONS_STAND_IN 0
#endif
#endif

// Memory the program keeps back for the moment the machine's runs out. Qt's
// own code does not survive every allocation that fails (some of its
// containers and connections write through the null pointer they are given),
// so the first allocation that finds no memory gives the reserve back and is
// tried again: it succeeds, the toolkit goes on whole, and the program, once
// the event under way is delivered, either takes the reserve again and tells
// the user in the machine's words, or, finding no memory for it, keeps the
// design aside and closes in its closing words.
//
// A smaller part is kept for the closing alone: whatever the work took of the
// first, the design can still be written as the program closes.
//
// The reserve is address space mapped apart from the allocator (giving it
// back neither moves the allocator's thresholds nor leaves it a block it
// keeps), never written, so it costs no memory in use while kept.
class MemoryReserve {
public:
    static constexpr std::size_t size = std::size_t(16) << 20;
    static constexpr std::size_t closingSize = std::size_t(4) << 20;

    // Takes the reserve (again, after it was given back); true when it is
    // held. Allocates nothing from the allocator.
    static bool keep() noexcept;
    // Gives the reserve back to the machine, but for the closing's part;
    // true when there was one to give (the caller may try its allocation
    // again). Allocates nothing.
    static bool giveBack() noexcept;
    // Gives back the closing's part too: the program is closing.
    static void giveBackForClosing() noexcept;
    // Whether the reserve was kept and has been given back since: the
    // program runs on it.
    static bool spent() noexcept;
    // A box in the machine's words has been shown: the want of memory that
    // spent the reserve is told.
    static void noteTold() noexcept;
    // Whether such a box was shown since the reserve was given back; the
    // note is cleared.
    static bool takeTold() noexcept;
};
