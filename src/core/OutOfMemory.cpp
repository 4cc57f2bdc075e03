#include "core/OutOfMemory.h"

#include "core/DialogService.h"
#include "core/MemoryReserve.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <unistd.h>
#include <utility>

namespace {

thread_local bool handled = false;
std::atomic<void (*)()> savingAside{nullptr};
std::atomic<bool> ending{false};
// Whether this thread is the one closing the program: its allocations that
// find no memory while it keeps the design are handed back failed.
constinit thread_local bool closingHere = false;
// The seconds the design's writing is given as the program closes.
constexpr unsigned savingBound = 30;

const QString tail = QStringLiteral(": the computer has no memory left for it. Close other programs and try again.");

}  // namespace

QString OutOfMemory::told(const QString& what)
{
    return what + tail;
}

bool OutOfMemory::isTold(const QString& text)
{
    return text.endsWith(tail);
}

QString OutOfMemory::commandTold()
{
    return told(QStringLiteral("This cannot be done"));
}

QString OutOfMemory::windowTold()
{
    return told(QStringLiteral("The window cannot be opened"));
}

QString OutOfMemory::reserveTold()
{
    return told(QStringLiteral("This was done with the memory the program keeps in reserve"));
}

void OutOfMemory::saveAsideWith(void (*save)())
{
    savingAside.store(save);
}

bool OutOfMemory::handlingOne() noexcept
{
    const std::exception_ptr handled = std::current_exception();
    if (!handled)
        return false;
    try {
        std::rethrow_exception(handled);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
    }
    return false;
}

OutOfMemory::Handled::Handled(bool taken) noexcept
    : outer(std::exchange(handled, taken))
{
}

OutOfMemory::Handled::~Handled()
{
    handled = outer;
}

bool OutOfMemory::handledAbove() noexcept
{
    return handled;
}

void OutOfMemory::passOn()
{
    if (handled && handlingOne())
        throw;
}

bool OutOfMemory::noMemoryFor(std::size_t size, std::size_t count) noexcept
{
    if (MemoryReserve::giveBack())
        return true;
    const bool large = count > 0 && size >= (largeRequest + count - 1) / count;
    if (MemoryReserve::spent() && !large && !closingHere)
        endProgram();
    return false;
}

int OutOfMemory::alignedBlock(void* (*memalign)(std::size_t, std::size_t), void** made, std::size_t alignment,
                              std::size_t size) noexcept
{
    if (alignment == 0 || alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* block = memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *made = block;
    return 0;
}

bool OutOfMemory::noThreadFor(int failure) noexcept
{
    if (failure != EAGAIN && failure != ENOMEM)
        return false;
    if (MemoryReserve::giveBack())
        return true;
    if (MemoryReserve::spent() && !closingHere)
        endProgram();
    return false;
}

void OutOfMemory::endProgram() noexcept
{
    // One thread closes. Another that finds no memory meanwhile waits for it
    // to end the process (it does not end it under the design being written),
    // and gives up waiting only if the writing never ends.
    if (closingHere)
        std::_Exit(EXIT_FAILURE);
    if (ending.exchange(true)) {
        for (int waited = 0; waited < 60; ++waited)
            ::sleep(1);
        std::_Exit(EXIT_FAILURE);
    }
    closingHere = true;
    // The words first, a plain write: a stream or a box would allocate.
    const char* left = closing;
    std::size_t size = sizeof(closing) - 1;
    while (size > 0) {
        const ssize_t written = ::write(STDERR_FILENO, left, size);
        if (written <= 0)
            break;
        left += written;
        size -= static_cast<std::size_t>(written);
    }
    // Then the design, with the reserve's room to write it; the toolkit's
    // windows, perhaps half made, are asked to show nothing. The work that
    // found no memory may hold a lock the writing waits on: past a bound the
    // program ends without it rather than never.
    std::signal(SIGALRM, [](int) { std::_Exit(EXIT_FAILURE); });
    ::alarm(savingBound);
    MemoryReserve::giveBackForClosing();
    if (void (*save)() = savingAside.load()) {
        DialogService::installForThisThread(nullptr);
        DialogService::install(nullptr);
        try {
            save();
        } catch (...) {
        }
    }
    std::_Exit(EXIT_FAILURE);
}
